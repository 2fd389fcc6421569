/*
 * Fills the popups about neighbours and keepsakes, and announces their closing. Callers hand over
 * a `CharacterData`; the base sets the name, colours and figure, then each derived popup adds its
 * own texts. `Closed` raises a static event for each kind, so listeners need no popup instance.
 * Popups closed by a tap first play a hide state that derived classes can replace.
 */
#include "characters/character_pop_ups.h"

#include "audio/audio_manager.h"
#include "config/config_controller.h"
#include "localization/tessiv_keys.h"
#include "menus/overlay/main_menu_play_button.h"

namespace Pellmar {
namespace {

// The heading is a key that is localized here, while the value must already be finished text. Rich
// text tags make the value smaller and tinted.
std::string InfoLine(const std::string& heading_key, const std::string& value) {
  return fmt::format("<size=100%>{0} <size=80%><color=#A98874>{1}</color>", Tessiv::GetLocal(heading_key), value);
}

}  // namespace

PELLMAR_REGISTER(CharacterPopUp)
PELLMAR_REGISTER(TapAwayPopUp)
PELLMAR_REGISTER(CharacterStartPopUp)
PELLMAR_REGISTER(CharacterNewPopUp)
PELLMAR_REGISTER(CharacterEndPopUp)
PELLMAR_REGISTER(CharacterItemView)
PELLMAR_REGISTER(CharacterViewPopUp)
PELLMAR_REGISTER(CharacterItemDescription)

void CharacterPopUp::SetCharacterData(const CharacterData& data) {
  Title->SetText(data.Name());
  TitleLabel->Color = data.GetColor();
  JournalColor->Color = data.GetColor();
  // This also sets the figure's alpha, to 0 while the endless pack is current, so the override
  // below has to come after it.
  Figure->SetCharacter(data.CharacterID);
  // The last farewell comes when the endless pack is already the current one.
  Figure->SetAlpha(1);
}

void CharacterStartPopUp::SetCharacterData(const CharacterData& data) {
  Base::SetCharacterData(data);
  StoryText->SetTextByKey(data.StartKey);
  Age->SetText(data.AgeAndSign());
  Likes->SetTextByKey(data.LikesKey);
  Dislikes->SetTextByKey(data.DislikesKey);
}

void CharacterStartPopUp::AppearSound() {
  AudioManager::PlaySFX(AudioConsts::UI_CHARACTER_POPUP);
}

void CharacterStartPopUp::Closed() {
  // Unlike the other two neighbour popups, this one raises its event and tries to open the level
  // popup before the base closes.
  CharacterStartClosed();
  UI::MainMenuPlayButton::TryShowLevelBeginPopUp();
  Base::Closed();
}

void CharacterNewPopUp::SetCharacterData(const CharacterData& data) {
  Base::SetCharacterData(data);
  // Set by value, not by key, because the three lines are assembled from texts that are already
  // localized.
  CharacterInfo->SetTextByValue(fmt::format("{}\n{}\n{}", InfoLine(TessivKeys::AGE, data.AgeAndSign()),
                                            InfoLine(TessivKeys::LIKES, Tessiv::GetLocal(data.LikesKey)),
                                            InfoLine(TessivKeys::DISLIKES, Tessiv::GetLocal(data.DislikesKey))));
}

void CharacterNewPopUp::AppearSound() {
  AudioManager::PlaySFX(AudioConsts::NEW_CHARACTER_UNLOCK_POPUP);
}

void CharacterNewPopUp::Closed() {
  Base::Closed();
  CharacterNewClosed();
}

void CharacterEndPopUp::SetCharacterData(const CharacterData& data) {
  Base::SetCharacterData(data);
  for (const auto& text : ButtonTexts) text->SetTextByKey(TessivKeys::THANKS, {{"{X}", data.Name()}});
  StoryText->SetTextByKey(data.EndKey);
}

void CharacterEndPopUp::Closed() {
  Base::Closed();
  CharacterEndClosed();
}

// Does nothing while input is disabled. Otherwise input is locked before the hide animation
// starts, and the background, which is optional, fades out alongside it.
void TapAwayPopUp::Close() {
  if (!InputEnabled) return;
  InputLocked(true);
  PopUpAnimator->Play(HideState());
  if (BackgroundAnimator) BackgroundAnimator->Play("BGFadeOut");
}

void CharacterItemDescription::SetCharacterItemsDescription(const std::string& pack_id, const std::string& item_id) {
  for (const Ref<Image>& icon : Icons) icon->Sprite = CharacterItemIconHelper::GetCharacterItemSprite(pack_id, item_id);
  // When there are no texts the title and description keep what they had; the look-up has already
  // logged the error. The backdrop likewise keeps its colour if no neighbour has this id.
  if (const auto* texts = Config<CharacterItemsConfigs>().GetItemData(pack_id, item_id)) {
    Title->SetTextByKey(texts->TitleKey);
    Text->SetTextByKey(texts->DescriptionKey);
  }
  if (const auto* owner = Config<CharacterConfigs>().GetCharacterData(pack_id)) Backdrop->Color = owner->GetColor();
  CharacterView->SetCharacter(pack_id);
}

void CharacterItemDescription::Closed() {
  Base::Closed();
  ItemDescriptionPopUpClosed();
}

}  // namespace Pellmar
