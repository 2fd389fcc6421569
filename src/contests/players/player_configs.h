#pragma once

#include "config/abstract_config.h"
#include "engine/sprite/sprite.h"
#include "types/contest_type.h"

namespace Pellmar::Player {

struct PlayerDataSystemConfigs : AbstractConfig {
  PELLMAR_CLASS(PlayerDataSystemConfigs, AbstractConfig)

  /// A new player's name is this and their tag.
  std::string DefaultName;
  /// The level from which the profile is shown and introduced.
  int FTUELevel = 0;

  PELLMAR_FIELDS(DefaultName, FTUELevel)
};

/// The avatars and frames. Saves hold their sprites' names, so those must stay.
struct PlayerDataSystemReferencesConfig : AbstractConfig {
  PELLMAR_CLASS(PlayerDataSystemReferencesConfig, AbstractConfig)

  std::vector<Asset<Sprite>> AvailableIcons;
  Asset<Sprite> DefaultIcon;
  std::vector<Asset<Sprite>> AvailableFrames;
  Asset<Sprite> DefaultFrame;
  Asset<Sprite> PremiumFrame;

  /// An unknown id gives the default.
  Asset<Sprite> GetIcon(const std::string& icon_id) const;
  Asset<Sprite> GetFrame(const std::string& frame_id) const;
  Asset<Sprite> GetPremiumFrame() const { return PremiumFrame; }
  std::string GetIconID(const Asset<Sprite>& sprite) const { return GetIcon(sprite.Name()).Name(); }
  std::string FirstIconID() const { return (AvailableIcons.empty() ? DefaultIcon : AvailableIcons.front()).Name(); }
  std::string DefaultFrameID() const { return DefaultFrame.Name(); }
  std::string RandomIconID(int seed) const;
  std::string RandomFrameID(int seed) const;

  PELLMAR_FIELDS(AvailableIcons, DefaultIcon, AvailableFrames, DefaultFrame, PremiumFrame)
};

PELLMAR_ENUM(ScoreCalculationMethod, Int, Float)

struct FakePlayerDistribution {
  FakePlayerLevel Level = FakePlayerLevel::Low;
  /// The band of fractions that get this level, both ends included.
  Vec2 Distribution{0};

  PELLMAR_FIELDS(Level, Distribution)
};

struct FakePlayerRoundDistribution {
  int Round = 1;
  std::vector<FakePlayerDistribution> FakePlayerDistributions;

  PELLMAR_FIELDS(Round, FakePlayerDistributions)
};

struct FakePlayerDistributionConfig {
  Pellmar::ContestType ContestType = Pellmar::ContestType::None;
  std::vector<FakePlayerRoundDistribution> FakePlayerRoundDistributions;

  PELLMAR_FIELDS(ContestType, FakePlayerRoundDistributions)
};

/// How an opponent's score moves. The chances are bands of one draw from 0 to 1.
struct FakePlayerConfig {
  FakePlayerLevel Level = FakePlayerLevel::Low;
  Vec2 StartingScoreRange{0};
  Vec2 IncreaseScoreRange{0};
  Vec2 IncreaseScoreChance{0};
  Vec2 ResetScoreChance{0};

  PELLMAR_FIELDS(Level, StartingScoreRange, IncreaseScoreRange, IncreaseScoreChance, ResetScoreChance)
};

struct FakePlayerContestConfig {
  /// The hours between two steps of a score.
  float UpdateCycle = 12;
  Pellmar::ContestType ContestType = Pellmar::ContestType::None;
  Player::ScoreCalculationMethod ScoreCalculationMethod = Player::ScoreCalculationMethod::Int;
  std::vector<FakePlayerConfig> FakePlayerConfigs;

  /// Null when there is none.
  const FakePlayerConfig* GetFakePlayerConfig(FakePlayerLevel level) const;

  PELLMAR_FIELDS(UpdateCycle, ContestType, ScoreCalculationMethod, FakePlayerConfigs)
};

struct FakePlayerDataConfigs : AbstractConfig {
  PELLMAR_CLASS(FakePlayerDataConfigs, AbstractConfig)

  int NumberOfFakePlayersToCreate = 0;
  /// One opponent for each.
  std::vector<std::string> AvailableUserNames;
  std::vector<FakePlayerDistribution> DefaultPlayerDistribution;
  std::vector<Player::FakePlayerDistributionConfig> FakePlayerDistributionConfig;
  std::vector<FakePlayerContestConfig> FakePlayerContestConfigs;

  FakePlayerLevel GetDefaultFakePlayerLevel(float fraction) const;
  FakePlayerLevel GetFakePlayerLevel(float fraction, ContestType type, int round) const;
  /// Null when there is none.
  const FakePlayerContestConfig* GetFakePlayerContestConfig(ContestType type) const;
  const FakePlayerConfig* GetFakePlayerConfig(FakePlayerLevel level, ContestType type) const;

  PELLMAR_FIELDS(NumberOfFakePlayersToCreate, AvailableUserNames, DefaultPlayerDistribution,
                 FakePlayerDistributionConfig, FakePlayerContestConfigs)
  // Each is made, stored and scored at the launch: many more than a board of results shows would stall it.
  // The bands of levels are fractions of one draw, and a step of a score is at most a month away.
  CONFIG_REMOTE_RANGES(
      {"NumberOfFakePlayersToCreate", 1, 1000}, {"DefaultPlayerDistribution.Distribution", 0, 1},
      {"FakePlayerDistributionConfig.FakePlayerRoundDistributions.FakePlayerDistributions.Distribution", 0, 1},
      {"FakePlayerContestConfigs.UpdateCycle", 1, HoursPerMonth})

 private:
  static constexpr double HoursPerMonth = 31 * 24;
};

}  // namespace Pellmar::Player
