// What the shipped config assets must hold for the code that reads them to work.
#include <map>
#include <regex>
#include <set>
#include <typeindex>

#include "characters/character_configs.h"
#include "config/chapter_reward_configs.h"
#include "config/config_controller.h"
#include "core/time/rotune.h"
#include "core/time/time_extensions.h"
#include "gameplay/levels/character_levels_data.h"
#include "services/rating/rate_screen_controller.h"
#include "support/engine_test.h"
#include "tutorial/ftue_configs.h"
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

TEST_F(ShippedConfigsTest, WhatIsShippedLiesWithinTheRangesOfRemoteValues) {
  for (const auto& config : Assets::LoadAll<AbstractConfig>(ConfigController::CONFIG_FOLDER_PATH)) {
    if (!config->IsRemote()) continue;
    const FieldList fields = FieldsOf(*config);
    for (const Field& field : fields.All()) {
      EXPECT_EQ(OutOfRange(field.Name, field.Write(), config->RemoteRanges()), "") << config->ConfigID();
    }
  }
}

/// Every level-valued setting that says when something first shows itself, by path; a list's entries are named by
/// their type, id or name.
std::map<std::string, int> UnlockLevels(const Data& data, const std::string& path) {
  static const std::regex names_a_level(R"(.*\.(\w*(Unlock|Start|Starting|Intro|FTUE|PopUp)Level|LevelToShow))");
  std::map<std::string, int> found;
  if (data.GetKind() == Data::Kind::Int && std::regex_match(path, names_a_level)) found.emplace(path, data.AsInt());
  const auto add = [&](const Data& value, const std::string& inner) { found.merge(UnlockLevels(value, inner)); };
  if (data.IsList()) {
    for (std::size_t index = 0; index < data.Size(); ++index) {
      const Data& item = data.Items()[index];
      std::string label = std::to_string(index);
      for (const char* key : {"PowerUpType", "CharacterID", "ID", "Name"}) {
        const Data* name = item.Find(key);
        // An enumerator writes its name in quotes.
        const std::string text = name != nullptr ? name->ToJson(Data::EnumStyle::Names) : "";
        if (text.starts_with('"')) {
          label = text.substr(1, text.size() - 2);
          break;
        }
      }
      add(item, path + "[" + label + "]");
    }
  } else if (data.IsMap()) {
    for (const auto& [key, value] : data.Entries()) add(value, path + "." + key);
  }
  return found;
}

// The timetable of the content guide. A board brings at most one new thing, and so does the way home after a win,
// besides the daily package, which comes on a day rather than at a level.
TEST_F(ShippedConfigsTest, EveryFeatureComesAtItsOwnLevelOfTheTimetable) {
  enum class Met { OnTheBoard, BetweenLevels };
  struct Introduction {
    std::string path;
    int level;
    Met met;
    int later = 0;  // the setting names the level after which it comes
  };
  using enum Met;
  const std::vector<Introduction> timetable{
      {"FTUEConfigs.ComboFTUEConfig.ComboFTUELevel", 2, OnTheBoard},
      {"PowerUpConfigs.PowerUpsData[Magnet].UnlockLevel", 3, OnTheBoard},
      {"PowerUpConfigs.PowerUpsData[Undo].UnlockLevel", 4, OnTheBoard},
      {"DailyPackageConfigs.StartLevel", 6, BetweenLevels},
      {"PowerUpConfigs.PowerUpsData[Shuffle].UnlockLevel", 7, OnTheBoard},
      {"NeighborHelpConfigs.StartLevel", 8, BetweenLevels, 1},
      {"PowerUpConfigs.PowerUpsData[Freeze].UnlockLevel", 9, OnTheBoard},
      {"LocalNotificationConfigs.NotificationPermissionPopUpLevel", 9, BetweenLevels},
      {"StarterPackConfigs.LevelToShow", 10, BetweenLevels},
      {"PowerUpConfigs.PowerUpsData[RemoveItems].UnlockLevel", 11, OnTheBoard},
      {"PowerUpConfigs.PowerUpsData[ExtraTime].UnlockLevel", 12, OnTheBoard},
      {"ComboSystemConfigs.PigConfigs.GoldenPigConfig.StartingLevel", 13, BetweenLevels},
      {"ShoppingRunConfigs.EventUnlockLevel", 15, BetweenLevels},
      {"ChainOffersConfigs.UnlockLevel", 16, BetweenLevels},
      {"BannerOffersConfigs.UnlockLevel", 17, BetweenLevels},
      {"SeasonalEventsConfigs.EventUnlockLevel", 18, BetweenLevels},
      {"PlayerDataSystemConfigs.FTUELevel", 19, BetweenLevels},
      {"BoxTowerConfigs.UnlockLevel", 20, BetweenLevels},
      {"SeasonPassConfigs.EventUnlockLevel", 22, BetweenLevels},
      {"GarageSaleConfigs.EventUnlockLevel", 27, BetweenLevels},
      {"TravelingSalesmanEventsConfigs.EventUnlockLevel", 29, BetweenLevels},
      {"PickYourPackingBundleConfigs.EventUnlockLevel", 33, BetweenLevels},
  };
  // These come beside a feature rather than being one; stories and chapters count the levels of their own pack.
  const std::set<std::string> beside{"AdsConfig._InterstitialData._StartLevel", "InfiniteConfigs.IntroLevel"};
  // The first win leads straight on to the second board, so the first neighbour is met after the second.
  constexpr int FirstWinAtHome = 2;

  std::map<std::string, int> found;
  for (const auto& config : Assets::LoadAll<AbstractConfig>(ConfigController::CONFIG_FOLDER_PATH)) {
    const std::string name = SimpleNameOf(typeid(*config));
    found.merge(UnlockLevels(ToData<Object>(*config), name));
  }
  std::set<int> boards;
  // What the way home after each win introduces, by the level won.
  std::map<int, std::vector<std::string>> after_win;
  for (const Introduction& entry : timetable) {
    SCOPED_TRACE(entry.path);
    if (entry.met == OnTheBoard)
      EXPECT_TRUE(boards.insert(entry.level).second) << "a second new thing at " << entry.level;
    if (entry.met == BetweenLevels && !entry.path.starts_with("DailyPackage"))
      after_win[entry.level - 1].push_back(entry.path);
    const auto setting = found.find(entry.path);
    if (setting == found.end()) {
      ADD_FAILURE() << "no such setting";
      continue;
    }
    EXPECT_EQ(setting->second + entry.later, entry.level);
    found.erase(setting);
  }
  for (const auto& [path, level] : found) {
    EXPECT_TRUE(beside.contains(path) || path.starts_with("CharacterConfigs.Datas[") ||
                path.starts_with("ChapterConfig."))
        << path << " = " << level << " is not in the timetable";
  }

  for (const int level : Config<RateScreenConfigs>().Levels) after_win[level].push_back("the rating screen");
  const CharacterData& first = Config<CharacterConfigs>().Datas.front();
  FTUE::StoryFTUEConfig story;
  Config<FTUE::FTUEConfigs>().TryGetStoryFTUEConfig(first.CharacterID, story);
  if (story.CharacterPopUpEnabled) after_win[FirstWinAtHome].push_back(first.CharacterID + "'s new neighbour card");
  if (story.StoryBeginPopUpEnabled) {
    after_win[std::max(first.IntroLevel - 1, FirstWinAtHome)].push_back(first.CharacterID + "'s story card");
  }
  // The crown is explained on the way home from the second pack's first board, the chain after the win before it
  // having led from the new neighbour's cards straight into that board.
  const int first_pack = Config<Gameplay::CharacterLevelPacksData>().GetCharacterLevelPack(0)->NumberOfLevels();
  after_win[first_pack + 1].push_back("the streak crown");
  for (const auto& [level, introductions] : after_win) {
    EXPECT_EQ(introductions.size(), 1U) << "the win of level " << level << " introduces "
                                        << fmt::format("{}", fmt::join(introductions, ", "));
  }
}

}  // namespace
}  // namespace Pellmar::Testing
