/*
 * Shows a contestant's icon, name and frame by handing each to a small view that may be absent.
 * PlayerDataView stores every value before passing it on, so its fields can be read back even when
 * no view draws them. Each part has its own refresh method, which lets a preview change one and
 * leave the others.
 */
#include "contests/views/player_data_view.h"

#include "contests/players/player_data_system_controller.h"
#include "contests/views/player_profile_pop_up.h"

namespace Pellmar::Player {

PELLMAR_REGISTER(PlayerFrameView)
PELLMAR_REGISTER(PlayerIconView)
PELLMAR_REGISTER(PlayerNameView)
PELLMAR_REGISTER(PlayerDataView)

void PlayerFrameView::Initialize(const std::string& player_frame_id, bool is_premium) {
  // Kept even when the premium frame is drawn instead or there is no image.
  IconID = player_frame_id;
  if (!PlayerFrame) return;
  PlayerFrame->Sprite =
      is_premium ? PlayerDataSystemController::GetPremiumFrame() : PlayerDataSystemController::GetFrame(IconID);
}

void PlayerIconView::Initialize(const std::string& player_icon_id) {
  IconID = player_icon_id;
  if (PlayerIcon) PlayerIcon->Sprite = PlayerDataSystemController::GetIcon(IconID);
}

void PlayerNameView::Initialize(const std::string& player_tag, const std::string& player_display_name) {
  if (PlayerName) PlayerName->SetText(player_display_name);
  if (PlayerTag) PlayerTag->SetText(player_tag);
}

void PlayerDataView::Initialize(const PlayerData& player_data) {
  // The tag and the premium flag come first, because the name and frame refreshes below read them
  // and would otherwise show the previous contestant's.
  PlayerTag = player_data.PlayerTag;
  Premium = player_data.PlayerPremium;
  RefreshPlayerIcon(player_data.PlayerIconID);
  RefreshPlayerName(player_data.PlayerDisplayName);
  RefreshPlayerFrame(player_data.PlayerFrameID);
}

void PlayerDataView::ShowSelf() {
  Initialize(PlayerDataSystemController::Instance()->Self());
}

void PlayerDataView::RefreshPlayerIcon(const std::string& icon_id) {
  PlayerIcon = icon_id;
  if (PlayerIconView) PlayerIconView->Initialize(PlayerIcon);
}

void PlayerDataView::RefreshPlayerName(const std::string& name) {
  PlayerName = name;
  if (PlayerNameView) PlayerNameView->Initialize(PlayerTag, PlayerName);
}

void PlayerDataView::RefreshPlayerFrame(const std::string& frame_id) {
  PlayerFrame = frame_id;
  if (PlayerFrameView) PlayerFrameView->Initialize(PlayerFrame, Premium);
}

void PlayerDataView::OnButtonClick() {
  Base::OnButtonClick();
  PlayerProfilePopUp::Open();
}

}  // namespace Pellmar::Player
