/*
 * Fills and closes two popups: the scroll that opens a chapter or prologue, and the story
 * pictures. Enabling the scroll changes the menu's top bar, and its `Closed` restores the bar
 * before raising `ChapterViewClosed`, so the two calls belong together.
 */
#include "characters/chapters/chapter_view.h"

#include "audio/audio_manager.h"
#include "localization/tessiv_keys.h"
#include "menus/overlay/menu_overlay_controller.h"

namespace Pellmar {
namespace {

constexpr float StoryFadeSeconds = 1;

}  // namespace

PELLMAR_REGISTER(ChapterView)
PELLMAR_REGISTER(IntroStoryPopup)

void ChapterView::OnEnable() {
  Base::OnEnable();
  MenuOverlayController::Instance()->BringTopBarUp(false);
}

void ChapterView::SetChapterView(int chap_no, const std::string& text_key, bool is_prologue, Color color,
                                 int character_index) {
  Title->SetTextByKey(is_prologue ? TessivKeys::PROLOGUE : TessivKeys::CHAPTER_X, is_prologue ? 0 : chap_no);
  Text->SetTextByKey(text_key);
  ChapterPanel->Color = ChapterBG->Color = color;
  for (const Ref<Image>& ribbon : RollRibons) ribbon->Color = color;
  CharacterView->SetCharacter(character_index);
}

void ChapterView::AppearSound() {
  AudioManager::PlaySFX(AudioConsts::UI_CHAPTER_OVERLAY_SCROLL);
}

void ChapterView::HideSound() {
  AudioManager::PlaySFX(AudioConsts::UI_CHAPTER_OVERLAY_SCROLL_CLOSE);
}

void ChapterView::Closed() {
  MenuOverlayController::Instance()->BringTopBarBackToPreviousState();
  Base::Closed();
  ChapterViewClosed();
}

void IntroStoryPopup::PlayStorySlideSound() {
  AudioManager::PlaySFX(AudioConsts::UI_STORY_OBJECTIVE_SLIDE);
}

// Does its own closing steps instead of calling the base's `Closed`. Input is locked first and
// `OnClosed` listeners run while the node is still active; it is deactivated only after
// `StoryFadeSeconds`, counted as real seconds.
void IntroStoryPopup::Closed() {
  InputLocked(true);
  VirtualClosed();
  OnClosed(this);
  StartRoutine(Routines::After(RealSeconds(StoryFadeSeconds), [this] { SetActive(false); }));
}

}  // namespace Pellmar
