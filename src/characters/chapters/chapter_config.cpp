/*
 * Finds the chapter of a level or a number, and works out its state, progress and reward. A pack
 * lists its chapters for one lap; the look-ups fold the request back into that lap, then return a
 * copy shifted forward by the laps passed. Callers therefore get real level numbers and can
 * compare them with the player's level.
 */
#include "characters/chapters/chapter_config.h"

#include "economy/rewards/tier_reward_controller.h"

namespace Pellmar {

PELLMAR_REGISTER(ChapterConfig)

void ChapterData::SetData(int chapter_no, int start_level, int end_level) {
  ChapterNo = chapter_no;
  StartLevel = start_level;
  EndLevel = end_level;
}

Reward ChapterData::GetRandomReward(int seed) const {
  const Pellmar::Reward nothing(RewardType::None, RewardCategory::Quantity, 0);
  return Rewards::TierRewardController::GetRandomRewardAtTier(RewardTier, {}, seed).value_or(nothing);
}

// For levels 11 to 20, level 14 gives 3 of 10, as level 14 itself is not yet won. Level 8 gives 10
// of 10.
std::pair<int, int> ChapterData::GetChapterProgress(int level) const {
  const int total = TotalLevelsInChapter();
  return {level < StartLevel ? total : level - StartLevel, total};
}

ChapterState ChapterData::GetChapterState(int level) const {
  if (level < StartLevel) return ChapterState::Locked;
  return level > EndLevel ? ChapterState::Completed : ChapterState::Active;
}

std::optional<ChapterData> ChapterPackData::GetChapterDataByLevel(int level) const {
  // At least 1, since an empty pack would otherwise divide by zero; it ends in the error below.
  const int lap_length = std::max(NumOfLevels(), 1);
  // Levels count from 1, hence the shift before the remainder. In a pack of 20, level 45 folds to
  // 5 after 2 laps, and level 20 stays in the first lap.
  const int wrapped = (level - 1) % lap_length + 1;
  for (const ChapterData& chapter : ChapterDatas) {
    if (chapter.GetChapterState(wrapped) == ChapterState::Active)
      return GetChapterData((level - 1) / lap_length, chapter);
  }
  Log::Error("NO CHAPTER DATA: {}", wrapped);
  return std::nullopt;
}

std::optional<ChapterData> ChapterPackData::GetChapterDataByNumber(int number) const {
  if (number >= 1 && !ChapterDatas.empty())
    return GetChapterData((number - 1) / NumOfChapters(), ChapterDatas[(number - 1) % NumOfChapters()]);
  Log::Error("NO CHAPTER DATA WITH NUMBER: {}", number);
  return std::nullopt;
}

// `data` is a copy, so the configuration keeps its first-lap numbers. After 2 laps of 20 levels,
// levels 1 to 10 become 41 to 50.
ChapterData ChapterPackData::GetChapterData(int laps, ChapterData data) const {
  const int levels = laps * NumOfLevels();
  data.PackID = PackID;
  data.SetData(data.ChapterNo + laps * NumOfChapters(), data.StartLevel + levels, data.EndLevel + levels);
  return data;
}

const ChapterPackData* ChapterConfig::GetPackData(const std::string& pack_id) const {
  const int index = GetPackIndex(pack_id);
  return index >= 0 ? &Data[index] : nullptr;
}

int ChapterConfig::GetPackIndex(const std::string& pack_id) const {
  const auto pack = std::ranges::find(Data, pack_id, &ChapterPackData::PackID);
  if (pack != Data.end()) return static_cast<int>(pack - Data.begin());
  Log::Error("NO PACK DATA: {}", pack_id);
  return -1;
}

const ChapterPackData* ChapterConfig::GetPackByIndex(int index) const {
  if (index >= 0 && index < std::ssize(Data)) return &Data[index];
  Log::Error("NO PACK DATA at index {0}", index);
  return nullptr;
}

}  // namespace Pellmar
