#pragma once

#include "engine/text/text.h"
#include "save/records/contest_records.h"
#include "ui/buttons/corvane_button.h"

namespace Pellmar::Player {

class PlayerFrameView : public Component {
  PELLMAR_CLASS(PlayerFrameView, Component)

 public:
  std::string IconID;

  void Initialize(const std::string& player_frame_id, bool is_premium);

 private:
  Ref<Image> PlayerFrame;

  PELLMAR_FIELDS(PlayerFrame)
};

class PlayerIconView : public Component {
  PELLMAR_CLASS(PlayerIconView, Component)

 public:
  std::string IconID;

  void Initialize(const std::string& player_icon_id);

 private:
  Ref<Image> PlayerIcon;

  PELLMAR_FIELDS(PlayerIcon)
};

class PlayerNameView : public Component {
  PELLMAR_CLASS(PlayerNameView, Component)

 public:
  void Initialize(const std::string& player_tag, const std::string& player_display_name);

 private:
  Ref<Text> PlayerName;
  Ref<Text> PlayerTag;

  PELLMAR_FIELDS(PlayerName, PlayerTag)
};

/// A contestant's avatar, frame and name, each optional. With a `Button` beside it, a tap opens the own profile.
class PlayerDataView : public CorvaneButton {
  PELLMAR_CLASS(PlayerDataView, CorvaneButton)

 public:
  /// What is shown.
  std::string PlayerTag;
  std::string PlayerName;
  std::string PlayerFrame;
  std::string PlayerIcon;
  bool Premium = false;

  void Initialize(const PlayerData& player_data);
  /// Shows the own profile as it is now.
  void ShowSelf();
  void RefreshPlayerIcon(const std::string& icon_id);
  void RefreshPlayerName(const std::string& name);
  void RefreshPlayerFrame(const std::string& frame_id);

  void OnButtonClick() override;
  /// As a mere picture it leaves taps to the row that holds it.
  bool Handles(PointerAction action) const override { return Button() && Base::Handles(action); }

 private:
  Ref<Player::PlayerIconView> PlayerIconView;
  Ref<Player::PlayerNameView> PlayerNameView;
  Ref<Player::PlayerFrameView> PlayerFrameView;

  PELLMAR_FIELDS(PlayerIconView, PlayerNameView, PlayerFrameView)
};

}  // namespace Pellmar::Player
