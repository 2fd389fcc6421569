/*
 * Shows one chapter with its title, numeral, reward and progress bar, and plays the steps that
 * follow a won level. WaitToAdd waits until the view can be seen, then triggers the animation for
 * the gained progress. UpdateChapter fills the bar and, if the chapter is complete, celebrates
 * before MoveOn. The menu is held back until ChapterController hears `ChapterUpdated`, so each way
 * through UpdateChapter has to lead to that call.
 */
#include "characters/chapters/chapter_progress_view.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "characters/chapters/chapter_controller.h"
#include "core/coroutine_manager.h"
#include "core/extensions/int_extensions.h"
#include "economy/rewards/tier_reward_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "localization/tessiv_keys.h"
#include "localization/tessiv_text.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar {
namespace {

constexpr float AddDelay = 1;
constexpr float UnlockDelay = 0.1F;
constexpr float FillSeconds = 0.5F;
constexpr float CompletedSeconds = 3;
constexpr int LargestRomanNumeral = 3999;
constexpr std::string_view NumeralFont = "Noto Serif";

LevelKey CurrentLevel() {
  return Gameplay::LevelPacksModel::Instance()->CurrentLevel();
}

// Standard Roman numerals end at 3999, and have no zero; outside that range the number is written
// in digits.
std::string Numeral(int chapter_no) {
  const bool fits = chapter_no >= 1 && chapter_no <= LargestRomanNumeral;
  return fits ? IntExtensions::ToRoman(chapter_no) : std::to_string(chapter_no);
}

}  // namespace

PELLMAR_REGISTER(ChapterProgressBar)
PELLMAR_REGISTER(ChapterRewardView)
PELLMAR_REGISTER(ChapterProgressView)

void ChapterProgressBar::AddAnimation() {
  Get<Animator>()->Play("Chapter_Progress_Bar_Add_Progress");
}

void ChapterRewardView::SetReward(const Reward& reward) {
  SetActive(reward.RewardType != RewardType::None);
  if (reward.RewardType == RewardType::None) return;
  SetChapterIcon(Rewards::TierRewardController::GetIcon(reward.RewardType, true));
  if (reward.Category == RewardCategory::Time) SetRewardText(TessivKeys::CHAPTER_REWARD_TEXT_MIN, reward.Count());
  if (reward.Category == RewardCategory::Quantity)
    SetRewardText(TessivKeys::CHAPTER_REWARD_TEXT_AMOUNT, reward.Count());
}

// Needed before SetChapterData, which reads the stored placement to decide whether the menu's
// reward view is filled.
void ChapterProgressView::SetPlacement(ChapterViewPlacement placement) {
  Placement = placement;
  Get<Animator>()->SetInteger("Placement", static_cast<int>(placement));
}

void ChapterProgressView::SetState(ChapterState state) {
  Get<Animator>()->SetInteger("State", static_cast<int>(state));
}

void ChapterProgressView::SetShowNext() {
  Get<Animator>()->SetTrigger("ShowNext");
}

void ChapterProgressView::SetChapterData(const Pellmar::ChapterData& data, bool update_progress) {
  // A prologue has no number or progress to show, so the view keeps what it had.
  if (data.ChapterNo == 0) return;
  // Stores the new chapter and compares it with the old in one step. The store must come before
  // the title, which may take its numeral from the stored chapter.
  const bool differs = std::exchange(ChapterData, data) != data;
  SetChapterReward(data.GetReward());
  SetChapterTitle(data.TextKey);
  SetChapterNumber(Numeral(data.ChapterNo));
  // Another chapter starts with an empty bar. For the same chapter the bar keeps its fill unless
  // `update_progress` is set, which leaves UpdateChapter a fill to move on from.
  if (differs) SetProgressBarFill(0, data.TotalLevelsInChapter());
  if (!update_progress) return;
  const auto [current, total] = data.GetChapterProgress(CurrentLevel().LevelID);
  SetProgressBarFill(current, total);
}

void ChapterProgressView::SetChapterReward(const Reward& reward) {
  if (RewardView && Placement == ChapterViewPlacement::MainMenu) RewardView->SetReward(reward);
  ChapterRewardView->SetReward(reward);
}

void ChapterProgressView::SetChapterTitle(const std::string& key) {
  // A chapter with its own text uses it; the others get the general title with their numeral.
  if (!key.empty()) return ChapterTitle->SetTextByKey(key);
  // Isolated, the numeral keeps its own direction in a title read from the right.
  const std::string numeral = Numeral(ChapterData ? ChapterData->ChapterNo : 0);
  ChapterTitle->SetTextByKey(TessivKeys::CHAPTER_X, {{"{X}", "\u2066" + numeral + "\u2069"}});
}

void ChapterProgressView::SetChapterNumber(const std::string& text) {
  // Beside Arabic letters a plain "I" reads as an alef; with serifs it stands apart as a numeral.
  const bool apart = IsRightToLeft(Tessiv::GetSelectedUserLanguage());
  for (const Ref<Text>& number : ChapterNumberTextMeshes) {
    number->SetText(text);
    number->Font = apart ? NumeralFont : "";
  }
}

void ChapterProgressView::AnimateProgressBarFill(int current, int total) {
  ProgressBar->AnimateProgressBarFill(current, total, FillSeconds);
}

// The fraction is cut off, not rounded: 2.9 shows as 2.
void ChapterProgressView::SetChapterRewardAmount(const std::string& key, float amount) {
  ChapterRewardView->SetRewardText(key, static_cast<int>(amount));
}

void ChapterProgressView::WaitToAdd() {
  // Ends a wait already under way, which would otherwise trigger the animation and its sound a
  // second time.
  adding_.Stop();
  adding_ = CoroutineManager::StartCoroutine(AddWhenSeen(), this);
}

bool ChapterProgressView::CanAdd() const {
  return !PopUpsManager::IsOpen(PopUpType::Character_New) && GetNode().IsActive();
}

// The conditions are checked after the first delay, so a popup that opens within that second still
// holds the animation back. A locked chapter is made active first, and gets a moment in that state
// before the trigger.
Routine ChapterProgressView::AddWhenSeen() {
  co_await Seconds(AddDelay);
  co_await Until([this] { return CanAdd(); });
  if (Get<Animator>()->GetInteger("State") == static_cast<int>(ChapterState::Locked)) {
    SetState(ChapterState::Active);
    co_await Seconds(UnlockDelay);
  }
  Added();
}

void ChapterProgressView::Added() {
  Get<Animator>()->SetTrigger("Added");
  AudioManager::PlaySFX(AudioConsts::GENERIC_PARTICLE_SPAWN);
}

void ChapterProgressView::UpdateChapter() {
  // With no chapter stored there is nothing to animate, so the menu is released at once.
  if (!ChapterData) return ChapterController::Instance()->ChapterUpdated();
  const LevelKey level = CurrentLevel();
  const auto [current, total] = ChapterData->GetChapterProgress(level.LevelID);
  AnimateProgressBarFill(current, total);
  AudioManager::PlaySFX(AudioConsts::GENERIC_PARTICLE_HIT);
  HapticsController::PlayVibration(HapticPreset::LightImpact);

  // With levels 11 to 20, winning 20 makes 21 the current level: the bar fills to 10 of 10 and the
  // state is Completed. At 15 the bar shows 4 of 10, and the menu is released without waiting for
  // the fill.
  if (ChapterData->GetChapterState(level.LevelID) != ChapterState::Completed)
    return ChapterController::Instance()->ChapterUpdated();
  Get<Animator>()->SetTrigger("Celebrate");
  // Worked out now, from the level the bar was filled for, and not when the delayed call runs.
  const bool same_pack = level.PackID == ChapterData->PackID;
  DelayedCallsManager::WaitForSeconds([this, same_pack] { MoveOn(same_pack); }, CompletedSeconds, this);
}

void ChapterProgressView::MoveOn(bool same_pack) {
  ChapterController::Instance()->ChapterUpdated();
  SetState(ChapterState::Completed);
  // Another pack's level has no next chapter in this one, so the view then stays at Completed.
  if (same_pack) SetShowNext();
}

// Takes the chapter of the current level with its progress, without animating the bar. If none is
// found the old contents stay, but the state still becomes Active.
void ChapterProgressView::NewChapter() {
  if (const auto chapter = ChapterController::GetChapterDataByLevel(CurrentLevel())) SetChapterData(*chapter, true);
  SetState(ChapterState::Active);
}

}  // namespace Pellmar
