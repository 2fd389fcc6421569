// What the shipped config assets must hold for the code that reads them to work.
#include <map>
#include <regex>
#include <set>
#include <typeindex>

#include "config/chapter_reward_configs.h"
#include "config/config_controller.h"
#include "core/time/rotune.h"
#include "core/time/time_extensions.h"
#include "gameplay/levels/character_levels_data.h"
#include "support/engine_test.h"
#include "types/level_difficulty.h"

namespace Pellmar::Testing {
namespace {

using CorvaneFramework::Rotune::CycleValue;
using ShippedConfigsTest = EngineTest;

/// Every value of `data` at every depth, with its path.
void EachValue(const Data& data, const std::string& path,
               const std::function<void(const Data&, const std::string&)>& visit) {
  visit(data, path);
  if (data.IsList()) {
    for (const Data& item : data.Items()) EachValue(item, path + "[]", visit);
  } else if (data.IsMap()) {
    for (const auto& [key, value] : data.Entries()) EachValue(value, path + "." + key, visit);
  }
}

/// A table of counts by level difficulty is asked for the difficulty of every level.
void ExpectEveryDifficultyCounted(const Data& table, const std::string& path) {
  std::set<std::string> keys;
  for (const Data& row : table.Items()) {
    if (row["Key"].IsString()) keys.insert(row["Key"].AsString());
    EXPECT_LE(row["MinCount"].AsInt(), row["MaxCount"].AsInt()) << path;
  }
  if (keys.empty() || !ParseEnum<LevelDifficulty>(*keys.begin())) return;
  for (const LevelDifficulty difficulty : EnumValues<LevelDifficulty>()) {
    EXPECT_TRUE(keys.contains(std::string(EnumName(difficulty)))) << path << " lacks " << EnumName(difficulty);
  }
}

TEST_F(ShippedConfigsTest, EachClassHasOneServedAssetWhoseDatesPeriodsAndCountsCanBeUsed) {
  const std::regex looks_like_a_date(R"(\d+[/.-]\d+[/.-]\d+.*)");
  const std::regex stored_date(R"(\d{2}/\d{2}/\d{4} \d{2}:\d{2}:\d{2})");
  const DateTime someday(2027, 3, 1);
  std::map<std::type_index, std::vector<std::string>> served;

  for (const auto& config : Assets::LoadAll<AbstractConfig>(ConfigController::CONFIG_FOLDER_PATH)) {
    const std::string name = SimpleNameOf(typeid(*config));
    if (!config->IsPlaceholder()) served[typeid(*config)].push_back(name);
    EachValue(ToData<Object>(*config), name, [&](const Data& value, const std::string& path) {
      if (value.IsString() && std::regex_match(value.AsString(), looks_like_a_date)) {
        EXPECT_TRUE(std::regex_match(value.AsString(), stored_date)) << path << " = " << value.AsString();
        EXPECT_TRUE(TimeExtensions::TryParseDateTime(value.AsString())) << path;
      }
      if (path.ends_with(".Cycle.Cycle")) EXPECT_TRUE(value.As<CycleValue>().Advances(someday)) << path;
      if (value.IsList() && value.Size() > 0 && value[0].IsMap() && value[0].Find("MinCount") != nullptr) {
        ExpectEveryDifficultyCounted(value, path);
      }
    });
  }
  // One for each pack, which the packs' data names; nothing asks for it by its class.
  served.erase(typeid(Gameplay::CharacterLevelsData));
  for (const auto& [type, assets] : served) EXPECT_EQ(assets.size(), 1) << assets.front() << " is served once";

  std::set<RewardType> types;
  for (const ChapterReward& reward : Config<ChapterRewardConfigs>().ChapterRewards) {
    EXPECT_TRUE(types.insert(reward.Type).second) << EnumName(reward.Type) << " has one icon";
  }
}

}  // namespace
}  // namespace Pellmar::Testing
