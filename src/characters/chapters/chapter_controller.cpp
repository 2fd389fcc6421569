/*
 * Connects the chapter configuration with play: it opens the card at a chapter's first level and
 * pays the reward at its last. A claim also leaves an update behind, which the menu's bar reads
 * and then clears with `ChapterUpdated`. Look-ups go from the level's pack to the chapter, and a
 * failure at either step gives an empty result.
 */
#include "characters/chapters/chapter_controller.h"

#include "characters/chapters/chapter_view.h"
#include "config/config_controller.h"
#include "economy/rewards/tier_reward_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "save/player_save.h"
#include "save/records/progression_records.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar {

PELLMAR_REGISTER(ChapterController)

const ChapterConfig& ChapterController::Config() {
  return Pellmar::Config<ChapterConfig>();
}

std::optional<ChapterData> ChapterController::GetChapterDataByLevel(const LevelKey& level) {
  const ChapterPackData* pack = GetChapterPackData(level.PackID);
  return pack != nullptr ? pack->GetChapterDataByLevel(level.LevelID) : std::nullopt;
}

std::optional<ChapterData> ChapterController::GetChapterDataByNumber(const std::string& pack_id, int chapter_number) {
  const ChapterPackData* pack = GetChapterPackData(pack_id);
  return pack != nullptr ? pack->GetChapterDataByNumber(chapter_number) : std::nullopt;
}

int ChapterController::GetCurrentChapterNumber(const LevelKey& level) {
  const std::optional<ChapterData> chapter = GetChapterDataByLevel(level);
  return chapter ? chapter->ChapterNo : 0;
}

// True only if a card was opened, so the caller can tell whether there is one to wait for.
bool ChapterController::TryShowChapter(const LevelKey& level) {
  if (level.PackID == Gameplay::LevelPacksModel::INFINITE_ID) return false;
  const std::optional<ChapterData> chapter = GetChapterDataByLevel(level);
  if (!chapter || !chapter->IsChapterStart(level.LevelID)) return false;

  const bool prologue = chapter->IsPrologue();
  const Ref<ChapterView> view =
      PopUpsManager::ShowPopUp(prologue ? PopUpType::ChpaterViewPrologue : PopUpType::ChapterView).As<ChapterView>();
  if (!view) return false;
  // Not null here, because the chapter above was found through this same pack.
  const ChapterPackData& pack = *GetChapterPackData(level.PackID);
  view->SetChapterView(chapter->ChapterNo, chapter->TextKey, prologue, prologue ? pack.PrologueColor : pack.Color,
                       Config().GetPackIndex(level.PackID));
  chapter_view_ = &view->GetNode();
  return true;
}

bool ChapterController::IsShowing() const {
  return chapter_view_ && chapter_view_->IsActiveSelf();
}

void ChapterController::TryClaimChapterEndReward(const LevelKey& level) {
  // Cleared first, so that a level without a numbered chapter does not leave the previous level's
  // update waiting.
  updated_chapter_ = {};
  const std::optional<ChapterData> chapter = GetChapterDataByLevel(level);
  if (!chapter || chapter->ChapterNo <= 0) return;
  PlayerSave& save = *PlayerSave::Instance();
  const int collected = save.ChapterSave().GetChapterPackSaveData(level.PackID).RewardsCollected;
  // Set before the check for the chapter's end, as the bar has to move after a level in
  // mid-chapter too.
  updated_chapter_.Chapter = chapter;
  // The count of collected rewards is compared with the chapter's number: chapter 3 pays while 2
  // are collected, and no longer at 3, so replaying its last level gives nothing.
  if (!chapter->IsChapterEnd(level.LevelID) || collected >= chapter->ChapterNo) return;

  save.ChapterSave().SetChapterPackRewardCollected(level.PackID);
  const Reward reward = chapter->GetReward();
  // A reward of type `None` grants nothing, yet the chapter is still marked, saved and announced
  // as ended.
  if (reward.RewardType != RewardType::None) Rewards::TierRewardController::EvaluateReward(reward, "Chapter End");
  save.SaveToCloud();
  // Set before the event, so that its listeners already find `IsChapterEnd` true.
  updated_chapter_.Ended = true;
  OnCompleted();
}

}  // namespace Pellmar
