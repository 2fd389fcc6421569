#pragma once

#include "contests/views/player_data_view.h"
#include "effects/feedback_effects.h"
#include "engine/core/template.h"
#include "engine/text/text_field.h"
#include "ui/buttons/corvane_toggle.h"
#include "ui/popups/pop_up.h"

namespace Pellmar::Player {

/// One avatar to choose from.
class PlayerProfileIconToggle : public CorvaneToggleButton {
  PELLMAR_CLASS(PlayerProfileIconToggle, CorvaneToggleButton)

 public:
  Ref<PlayerIconView> IconView;

  void Initialize(const std::string& icon_id) const { IconView->Initialize(icon_id); }
  /// A second tap leaves it chosen.
  void OnButtonClick() override;

  PELLMAR_FIELDS(IconView)
};

/// Edits a preview of the own avatar and name, which only the select button saves.
class PlayerProfilePopUp : public PopUp {
  PELLMAR_CLASS(PlayerProfilePopUp, PopUp)

 public:
  /// At every close.
  static inline Event<> OnProfileCreated;
  /// At the end of a visit that changed the preview.
  static inline Event<> OnNameChanged;
  static inline Event<> OnAvatarChanged;

  /// Shows and initialises it; false when it could not be shown.
  static bool Open();

  void Initialize() override;
  void SelectButtonPressed();
  void ActivateInputField();
  void DeactivateInputField();
  void AppearSound() override;
  void Close() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnIconSelected(const Ref<CorvaneToggleButton>& toggle);
  void OnNameEdited(const std::string& text);

  Ref<Player::PlayerDataView> PlayerDataView;
  Ref<Node> PlayerIconsContainer;
  Template<PlayerProfileIconToggle> PlayerIconViewTemplate;
  Ref<TextField> PlayerNameInputField;
  Ref<CorvaneGames::UI::CorvaneToggleGroup> CorvaneToggleGroup;
  Ref<VFX::TessivTextFeedbackEffect> TextFeedbackcEffect;
  bool AvatarChanged = false;
  bool NameChanged = false;

  PELLMAR_FIELDS(PlayerDataView, PlayerIconsContainer, PlayerIconViewTemplate, PlayerNameInputField, CorvaneToggleGroup,
                 TextFeedbackcEffect)
  PELLMAR_OPERATIONS(SelectButtonPressed, ActivateInputField, DeactivateInputField)
};

}  // namespace Pellmar::Player
