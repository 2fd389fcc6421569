/*
 * Finds the looks, levels and score settings of players in the lists the configs hold. A sprite
 * that is not found gives way to a default, and a missing score config is a null pointer for the
 * caller to check. Both ways to a level end in the same walk over the bands, and the one by
 * contest and round falls back on the default bands.
 */
#include "contests/players/player_configs.h"

#include "core/extensions/float_extension.h"
#include "core/extensions/list_extensions.h"
#include "save/records/record.h"

namespace Pellmar::Player {
namespace {

Asset<Sprite> Named(const std::vector<Asset<Sprite>>& sprites, const std::string& name, const Asset<Sprite>& fallback) {
  const auto found = std::ranges::find(sprites, name, &Asset<Sprite>::Name);
  return found != sprites.end() ? *found : fallback;
}

// An empty list is caught before the draw, and the fallback's name is given instead.
std::string RandomName(const std::vector<Asset<Sprite>>& sprites, int seed, const Asset<Sprite>& fallback) {
  return (sprites.empty() ? fallback : ListExtensions::RandomItem(sprites, -1, -1, seed)).Name();
}

FakePlayerLevel LevelAt(const std::vector<FakePlayerDistribution>& bands, float fraction) {
  for (const FakePlayerDistribution& band : bands) {
    if (FloatExtension::Within(fraction, band.Distribution)) return band.Level;
  }
  // Reached when the fraction falls in a gap: with bands 0 to 0.4 and 0.6 to 1, a draw of 0.5 gets
  // the first band's level.
  return bands.empty() ? FakePlayerLevel::Low : bands.front().Level;
}

}  // namespace

PELLMAR_REGISTER(PlayerDataSystemConfigs)
PELLMAR_REGISTER(PlayerDataSystemReferencesConfig)
PELLMAR_REGISTER(FakePlayerDataConfigs)

Asset<Sprite> PlayerDataSystemReferencesConfig::GetIcon(const std::string& icon_id) const {
  return Named(AvailableIcons, icon_id, DefaultIcon);
}

Asset<Sprite> PlayerDataSystemReferencesConfig::GetFrame(const std::string& frame_id) const {
  return Named(AvailableFrames, frame_id, DefaultFrame);
}

std::string PlayerDataSystemReferencesConfig::RandomIconID(int seed) const {
  return RandomName(AvailableIcons, seed, DefaultIcon);
}

std::string PlayerDataSystemReferencesConfig::RandomFrameID(int seed) const {
  return RandomName(AvailableFrames, seed, DefaultFrame);
}

const FakePlayerConfig* FakePlayerContestConfig::GetFakePlayerConfig(FakePlayerLevel level) const {
  return FindEntry(FakePlayerConfigs, &FakePlayerConfig::Level, level);
}

FakePlayerLevel FakePlayerDataConfigs::GetDefaultFakePlayerLevel(float fraction) const {
  return LevelAt(DefaultPlayerDistribution, fraction);
}

FakePlayerLevel FakePlayerDataConfigs::GetFakePlayerLevel(float fraction, ContestType type, int round) const {
  const auto* contest =
      FindEntry(FakePlayerDistributionConfig, &Player::FakePlayerDistributionConfig::ContestType, type);
  const auto* bands = contest != nullptr
                          ? FindEntry(contest->FakePlayerRoundDistributions, &FakePlayerRoundDistribution::Round, round)
                          : nullptr;
  if (bands != nullptr) return LevelAt(bands->FakePlayerDistributions, fraction);
  // Either the contest type or just the round has no entry; both end here with the same message.
  Log(fmt::format("{} has no distribution for round {}", type, round));
  return GetDefaultFakePlayerLevel(fraction);
}

const FakePlayerContestConfig* FakePlayerDataConfigs::GetFakePlayerContestConfig(ContestType type) const {
  return FindEntry(FakePlayerContestConfigs, &FakePlayerContestConfig::ContestType, type);
}

// Null both for a contest type without an entry and for an entry without that level.
const FakePlayerConfig* FakePlayerDataConfigs::GetFakePlayerConfig(FakePlayerLevel level, ContestType type) const {
  const FakePlayerContestConfig* contest = GetFakePlayerContestConfig(type);
  return contest != nullptr ? contest->GetFakePlayerConfig(level) : nullptr;
}

}  // namespace Pellmar::Player
