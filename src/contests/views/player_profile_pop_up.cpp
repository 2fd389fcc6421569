/*
 * Lets the player choose an avatar and a name on a preview, and stores both when the select button
 * is pressed. Open shows the pop-up and fills the preview from the current profile; icon toggles
 * and the text field then change the preview, each setting its own changed flag.
 * SelectButtonPressed checks the name's length, stores the values and closes. OnDisable counts the
 * flagged changes, whether or not they were stored. The menu chain also opens the pop-up once,
 * from a given level on.
 */
#include "contests/views/player_profile_pop_up.h"

#include "audio/audio_manager.h"
#include "contests/players/player_data_system_controller.h"
#include "core/extensions/scene_object_extensions.h"
#include "core/extensions/string_extensions.h"
#include "engine/text/utf8.h"
#include "gameplay/levels/level_packs_model.h"
#include "menus/home/menu_chain.h"
#include "menus/overlay/main_menu_play_button.h"
#include "save/player_save.h"
#include "save/records/stat_records.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::Player {
namespace {

constexpr std::size_t ShortestName = 2;

std::string Trimmed(const std::string& text) {
  constexpr std::u32string_view Spaces = U" \t\u00A0\u3000";
  std::u32string characters = DecodeUtf8(text);
  // For a text of nothing but spaces the search gives npos, and npos + 1 wraps to 0, so everything
  // is erased. For two spaces, "Al" and one space, this cuts at 4 and the next line removes the
  // first 2.
  characters.erase(characters.find_last_not_of(Spaces) + 1);
  characters.erase(0, characters.find_first_not_of(Spaces));
  return EncodeUtf8(characters);
}

void CountChange(int& count, const Event<>& changed) {
  // Counted before the event is raised, so listeners find the new number.
  ++count;
  PlayerSave::Instance()->SaveToCloud();
  changed();
}

bool IsIntroductionDue() {
  return !PlayerDataSystemController::PlayerProfileFTUE() &&
         Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber() >= PlayerDataSystemController::FTUELevel();
}

const MenuChainEntry Introduction(MenuChainStep::ProfileIntroduction, IsIntroductionDue, [] {
  // Marked before opening, so the introduction does not come due again even if the pop-up could
  // not be shown.
  PlayerDataSystemController::SetPlayerProfileFTUE(true);
  return PlayerProfilePopUp::Open();
});

}  // namespace

PELLMAR_REGISTER(PlayerProfileIconToggle)
PELLMAR_REGISTER(PlayerProfilePopUp)

void PlayerProfileIconToggle::OnButtonClick() {
  Base::OnButtonClick();
  // Put back without notifying, so a tap on the chosen icon does not count as a new choice.
  if (!State()) SetIsOnWithoutNotify(true);
}

bool PlayerProfilePopUp::Open() {
  const auto popup = PopUpsManager::ShowPopUp<PlayerProfilePopUp>();
  if (popup) popup->Initialize();
  return static_cast<bool>(popup);
}

void PlayerProfilePopUp::OnEnable() {
  Base::OnEnable();
  Listen(CorvaneToggleGroup->OnToggle, &Self::OnIconSelected);
  Listen(PlayerNameInputField->EditEnded, &Self::OnNameEdited);
  AvatarChanged = NameChanged = false;
}

void PlayerProfilePopUp::OnDisable() {
  // The flag makes a visit add at most one, however often the name was edited.
  if (NameChanged) CountChange(PlayerSave::Instance()->ProfileStatSaveData().NameChangedCount, OnNameChanged);
  if (AvatarChanged) CountChange(PlayerSave::Instance()->ProfileStatSaveData().AvatarChangedCount, OnAvatarChanged);
}

void PlayerProfilePopUp::Initialize() {
  PlayerDataView->ShowSelf();
  // Reads the name that ShowSelf has just put into the preview, so the order matters.
  PlayerNameInputField->SetText(PlayerDataView->PlayerName, false);
  // The container may still hold the toggles of an earlier call, which would leave each icon there
  // twice.
  SceneObjectExtensions::ClearChildrenImmediate(*PlayerIconsContainer);
  for (const Asset<Sprite>& icon : PlayerDataSystemController::GetAvailableIcons()) {
    const auto toggle = PlayerIconViewTemplate.Instantiate(PlayerIconsContainer);
    toggle->GetNode().SetName(icon.Name());
    toggle->SetToggleGroup(CorvaneToggleGroup);
    toggle->Initialize(icon.Name());
    if (icon.Name() == PlayerDataView->PlayerIcon) toggle->SetIsOnWithoutNotify(true);
  }
}

void PlayerProfilePopUp::OnIconSelected(const Ref<CorvaneToggleButton>& toggle) {
  const std::string& icon_id = toggle.As<PlayerProfileIconToggle>()->IconView->IconID;
  if (icon_id == PlayerDataView->PlayerIcon) return;
  PlayerDataView->RefreshPlayerIcon(icon_id);
  AvatarChanged = true;
}

void PlayerProfilePopUp::OnNameEdited(const std::string& text) {
  PlayerDataView->RefreshPlayerName(Trimmed(text));
  DeactivateInputField();
  NameChanged = true;
}

void PlayerProfilePopUp::ActivateInputField() {
  PlayerNameInputField->Interactable = true;
  PlayerNameInputField->BeginEdit();
}

void PlayerProfilePopUp::DeactivateInputField() {
  PlayerNameInputField->EndEdit();
  PlayerNameInputField->Interactable = false;
}

void PlayerProfilePopUp::SelectButtonPressed() {
  // Decoded so that code points count instead of bytes: a lone "é" can take two bytes, yet is one
  // character and too short.
  if (DecodeUtf8(PlayerDataView->PlayerName).size() < ShortestName) {
    TextFeedbackcEffect->StartEffect();
    TextFeedbackcEffect->Restart();
    TextFeedbackcEffect->Init(Tessiv::GetLocalCount("TYPE_X_CHARACTERS", ShortestName));
    return;
  }
  AudioManager::PlaySFX(AudioConsts::UI_AVATAR_SELECT_BUTTON);
  PlayerDataSystemController::Instance()->EditPlayerIcon(PlayerDataView->PlayerIcon);
  PlayerDataSystemController::Instance()->EditPlayerName(PlayerDataView->PlayerName);
  Close();
}

void PlayerProfilePopUp::AppearSound() {
  AudioManager::PlaySFX(AudioConsts::UI_AVATAR_NAME_SELECTION_POPUP);
}

void PlayerProfilePopUp::Close() {
  // There may be no play button, hence the check.
  if (const auto play = Pellmar::UI::MainMenuPlayButton::Instance()) play->SetButtonEnabled(true, true);
  OnProfileCreated();
  Base::Close();
}

}  // namespace Pellmar::Player
