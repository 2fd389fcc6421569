#pragma once

#include <optional>

#include "config/abstract_config.h"
#include "types/reward.h"

namespace Pellmar {

PELLMAR_ENUM(ChapterState, Locked, Active, Completed)

/// A run of levels within a pack, with its piece of the story and the reward at its end.
struct ChapterData {
  /// Filled in by the look-ups.
  std::string PackID;
  /// From 1; a prologue is 0.
  int ChapterNo = 0;
  bool Prologue = false;
  /// Both included.
  int StartLevel = 0;
  int EndLevel = 0;
  std::string TextKey;
  bool RandomTierReward = false;
  int RewardTier = 0;
  Pellmar::Reward Reward;

  void SetData(int chapter_no, int start_level, int end_level);
  int TotalLevelsInChapter() const { return EndLevel - StartLevel + 1; }
  /// The same every time. Of the type `None` when the tier has nothing to give.
  Pellmar::Reward GetReward() const { return RandomTierReward ? GetRandomReward(ChapterNo) : Reward; }
  Pellmar::Reward GetRandomReward(int seed) const;
  /// The levels won, and all of them. A level before the chapter is taken for one of the next pack.
  std::pair<int, int> GetChapterProgress(int level) const;
  bool IsPrologue() const { return Prologue; }
  bool IsChapterStart(int level) const { return level == StartLevel; }
  bool IsChapterEnd(int level) const { return level == EndLevel; }
  ChapterState GetChapterState(int level) const;
  bool operator==(const ChapterData&) const = default;

  PELLMAR_FIELDS(PackID, ChapterNo, Prologue, StartLevel, EndLevel, TextKey, RandomTierReward, RewardTier, Reward)
};

/// The chapters of one level pack. Past the last they repeat in laps, with levels and numbers that go on rising.
struct ChapterPackData {
  std::string PackID;
  Engine::Color Color;
  Engine::Color PrologueColor;
  std::vector<ChapterData> ChapterDatas;

  int NumOfChapters() const { return static_cast<int>(ChapterDatas.size()); }
  int NumOfLevels() const { return ChapterDatas.empty() ? 0 : ChapterDatas.back().EndLevel; }
  std::optional<ChapterData> GetChapterDataByLevel(int level) const;
  /// By its place in the list, from 1: a prologue takes up a place.
  std::optional<ChapterData> GetChapterDataByNumber(int number) const;
  ChapterData GetChapterData(int laps, ChapterData data) const;

  PELLMAR_FIELDS(PackID, Color, PrologueColor, ChapterDatas)
};

/// In the order of the level packs, with the endless pack last. What is missing is logged, and gives null or -1.
struct ChapterConfig : AbstractConfig {
  PELLMAR_CLASS(ChapterConfig, AbstractConfig)

  std::vector<ChapterPackData> Data;

  const ChapterPackData* GetPackData(const std::string& pack_id) const;
  int GetPackIndex(const std::string& pack_id) const;
  const ChapterPackData* GetPackByIndex(int index) const;

  PELLMAR_FIELDS(Data)
};

}  // namespace Pellmar
