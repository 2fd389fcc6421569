/*
 * Merges one cloud record, or a single part of one, into another and checks what the live side
 * holds afterwards. Cases written as short YAML are read over a default record, so they name only
 * the fields they are about. The live side is changed in place, and the save times tell the merge
 * which copy is the older. An older copy can still add progress, but it must not bring back what
 * the live side has spent since.
 */
#include "save/cloud_save_data.h"
#include "save/records/events_save_data.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace Pellmar::Testing {
namespace {

using CloudMergeTest = EngineTest;

CloudSaveData RecordOf(const std::string& yaml) {
  CloudSaveData record;
  // Set before the YAML is read, so that a record counts as current unless its text says
  // otherwise. Without it the merge could take the dates for those of an old version and convert
  // them.
  record.SaveVersion = CloudSaveData::SAVE_VERSION;
  ReadData<Object>(Data::ParseYaml(yaml), record);
  return record;
}

struct MergeCase {
  std::string Live;
  std::string Other;
  std::string Merged;
};

// Gives each pair the same two save times, merges, and compares the whole record as JSON, so a
// change in a part that the case does not name fails as well.
void ExpectMerges(const std::string& live_time, const std::string& other_time, const std::vector<MergeCase>& cases) {
  for (const MergeCase& merge : cases) {
    CloudSaveData live = RecordOf(merge.Live);
    CloudSaveData other = RecordOf(merge.Other);
    CloudSaveData merged = RecordOf(merge.Merged);
    // The expected record carries the live time, since the merge must leave the live SaveTime as
    // it was.
    merged.SaveTime = live.SaveTime = live_time;
    other.SaveTime = other_time;
    // A merged record has a first day even where neither side names one, so the expected one needs
    // it too.
    if (merged.FirstDay.empty()) merged.FirstDay = "03/01/2027 00:00:00";
    live.Merge(other);
    EXPECT_EQ(live.Stored().ToJson(), merged.Stored().ToJson()) << merge.Live << " + " << merge.Other;
  }
}

TEST_F(CloudMergeTest, AnOlderCopyAddsProgressButKeepsWhatWasSpent) {
  Log::SetEnabled(false);
  // Variables hold the live texts that must come out unchanged, so they serve as both the input
  // and the expected result.
  const std::string coins = "EconomySaveData: {Currencies: [{Value: 5}]}";
  const std::string package = "DailyPackagesSaveData: {LastDailyPackTimestamp: 02/02/2027, Day: 1}";
  const std::string lives =
      "LivesSaveData: {LastLiveGainedTimestamp: 02/02/2027, LastLiveClaimedTimestamp: 01/01/2027}";
  // The live copy is a month newer. Its 5 coins stay although the older copy has 90, but a later
  // prize claim is taken from the older one. Power-ups split by field: inventories 9 and 2 give 2,
  // uses 4 and 1 give 4. Lists are joined with the live entries first, so [5, 7] and [3, 5] give
  // [5, 7, 3].
  ExpectMerges(
      "02/02/2027 00:00:00", "01/01/2027 00:00:00",
      {{coins, "EconomySaveData: {Currencies: [{Value: 90}]}", coins},
       {package, "DailyPackagesSaveData: {LastDailyPackTimestamp: 01/01/2027, Day: 6, ClaimedRewards: [{}]}", package},
       {lives, "LivesSaveData: {LastLiveGainedTimestamp: 01/05/2027, LastLiveClaimedTimestamp: 01/05/2027}", lives},
       {"DailyPrizeClaimStreak: 1", "DailyPrizeClaimStreak: 8", "DailyPrizeClaimStreak: 1"},
       {"SessionCount: 10", "SessionCount: 7", "SessionCount: 9"},
       {"BundlesTakenCount: 3", "BundlesTakenCount: 1", "BundlesTakenCount: 3"},
       {"PrizeSaveData: {LastPrizeClaimedTimestamp: 01/01/2027}",
        "PrizeSaveData: {LastPrizeClaimedTimestamp: 01/05/2027}",
        "PrizeSaveData: {LastPrizeClaimedTimestamp: 01/05/2027}"},
       {"FirstDay: 01/01/2026", "FirstDay: 05/05/2026", "FirstDay: 01/01/2026"},
       {"{}", "ComboPigSaveData: {GoldenPigCoins: 9, GoldenPigFTUE: true}", "ComboPigSaveData: {GoldenPigFTUE: true}"},
       {"{}", "ShoppingRunSaveData: {CurrentRound: 2, RoundStreak: 3}", "ShoppingRunSaveData: {RoundStreak: 3}"},
       {"PlayerStatSaveData: {Streak: 4, StreakAtHeart: {HeartNumber: 2}}",
        "PlayerStatSaveData: {Streak: 1, StreakAtHeart: {HeartNumber: 2, LevelsCompleted: 6}}",
        "PlayerStatSaveData: {Streak: 4, StreakAtHeart: {HeartNumber: 2, LevelsCompleted: 6}}"},
       {"PowerUpsSaveData: {PowerUpsData: [{Inventory: 9, Uses: 4}]}",
        "PowerUpsSaveData: {PowerUpsData: [{Inventory: 2, Uses: 1}]}",
        "PowerUpsSaveData: {PowerUpsData: [{Inventory: 2, Uses: 4}]}"},
       {"FTUESaveData: {FTUEDatas: [{Seen: true}]}", "FTUESaveData: {FTUEDatas: [{}]}",
        "FTUESaveData: {FTUEDatas: [{}]}"},
       {"NotificationsSaveData: {NotificationsClicked: [5, 7]}",
        "NotificationsSaveData: {NotificationsClicked: [3, 5]}",
        "NotificationsSaveData: {NotificationsClicked: [5, 7, 3]}"}});
}

TEST_F(CloudMergeTest, PacksKeepTheirOrderAndLevelsTheirAddresses) {
  CharacterLevelPacksSave live;
  live.GetPack("A");
  // This reference is held across the merge, which inserts levels 1 and 5 ahead of level 9. It
  // stays valid only if levels keep their addresses when others are added.
  LevelSaveData& ninth = live.GetPack("B").GetLevel(9);
  ninth.XPCollected = 80;
  CharacterLevelPacksSave other;
  other.GetPack("C");
  // Added out of order on purpose: the merged pack must list them by ID as 1, 5, 9, which puts
  // level 5 at index 1 and level 9 at index 2.
  for (const int id : {9, 1, 5}) other.GetPack("B").GetLevel(id) = {id, 120, true};

  live.Merge(other);
  EXPECT_EQ(live.GetPack(2)->PackID, "C");
  EXPECT_EQ(live.GetPack(1)->GetLevelAtIndex(1)->LevelID, 5);
  EXPECT_EQ(live.GetPack(1)->GetLevelAtIndex(2), &ninth);
  // The XP rises from 80 to 120 and the level becomes completed, both written into the object that
  // was already there.
  EXPECT_THAT(ninth, testing::FieldsAre(9, 120, true, false));
  EXPECT_EQ(live.GetPack(1)->GetLevelAtIndex(-1), nullptr);
  EXPECT_EQ(ToData(live)["NumPacks"].AsInt(), 3);
}

TEST_F(CloudMergeTest, AVersionZeroCopyHasItsDatesConverted) {
  // Dates of a version 0 record are read in the device's locale. In German order 02.01.2026 is the
  // second of January, so it must become 01/02/2026 and not 02/01/2026.
  App::Launch().Locale = "de_DE";
  // The word "never" is no date, and it must not keep the other dates from being converted.
  CloudSaveData old = RecordOf(R"({SaveVersion: 0, FirstDay: "31.12.2025 00:00:00",
      NeighborHelpData: {LastUsedTimeStamp: "02.01.2026 08:00:00"}, LivesSaveData: {LastLiveGainedTimestamp: never}})");
  CloudSaveData live;
  live.Merge(old);
  EXPECT_EQ(live.FirstDay, "12/31/2025 00:00:00");
  EXPECT_EQ(live.NeighborHelpData.LastUsedTimeStamp, "01/02/2026 08:00:00");
}

TEST_F(CloudMergeTest, EachPartOfTheMergeLogsInTurnWhetherAnythingHasChangedSoFar) {
  CloudSaveData live;
  // Only this one part brings anything new. The logged value is the running result, so it turns
  // True there and stays True for the parts after it, although they change nothing.
  CloudSaveData other = RecordOf("PickYourPackingBundleSaveData: {RecurringEventsData: [{EventID: Pack}]}");
  std::vector<std::string> lines;
  {
    const LogCapture log(Engine::Log::Level::Info);
    live.Merge(other);
    for (const std::string& line : log.Lines) {
      // Cuts the line behind "Merge is ", which is 9 characters long, and leaves the value and the
      // label.
      if (line.starts_with("[PlayerSaveData]")) lines.push_back(line.substr(line.find("Merge is ") + 9));
    }
  }
  // The labels are the logged words, which do not always match the member names, as
  // EconomySavedData shows. Their order is the order of the merge.
  const std::vector<std::string> unchanged = {"LevelPacks",
                                              "UaSource",
                                              "RateSaveData",
                                              "NotificationSaveData",
                                              "DeviceInfoSaveData",
                                              "MetaProgressSaveData",
                                              "UpgradeSaveData",
                                              "PowerUpsSaveData",
                                              "LivesSaveData",
                                              "PrizeSaveData",
                                              "StreakSaveData",
                                              "EconomySavedData",
                                              "ComboPigSaveData",
                                              "FTUESaveData",
                                              "StorySaveData",
                                              "StarterPackData",
                                              "DailyPackagesSaveData",
                                              "ProfileStatSaveData",
                                              "PlayerStatSaveData",
                                              "NeighborHelpData",
                                              "ChapterSave",
                                              "ShoppingRunSaveData",
                                              "BoxTowerSaveData",
                                              "SeasonalEventsSaveData"};
  const std::vector<std::string> changed = {"PickYourPackingBundleSaveData",
                                            "GarageSaleData",
                                            "TravelingSalesmanData",
                                            "SeasonPassData",
                                            "ContestSave",
                                            "LocalDataBase",
                                            "PlayerDataSave",
                                            "FakePlayersSave",
                                            "BannerOffersSave",
                                            "AdsSaveData",
                                            "ChainOffersSave"};
  std::vector<std::string> expected;
  for (const std::string& label : unchanged) expected.push_back("False at " + label);
  for (const std::string& label : changed) expected.push_back("True at " + label);
  EXPECT_EQ(lines, expected);
}

struct NamedEvent {
  std::string EventID;
};

struct CountedEvent : NamedEvent {
  int Count = 0;
  // Adding makes the number of merges visible: an event that was skipped or merged twice would
  // give another count.
  void Merge(const CountedEvent& other, bool /*cloud_newer*/) { Count += other.Count; }
};

TEST_F(CloudMergeTest, EventListsAreJoinedByID) {
  EventsSaveData<CountedEvent> live{{{{"Spring"}, 1}}};
  // Summer stands first here but is new to the live list, so it goes to the end. Spring stays at
  // index 0 with 1 + 2 = 3.
  live.Merge({{{{"Summer"}, 10}, {{"Spring"}, 2}}}, true);
  // Stops the test here on a wrong size, because the lines below index into the list.
  ASSERT_EQ(live.NumEvents(), 2);
  EXPECT_EQ(live.RecurringEventsData[0].Count, 3);
  EXPECT_EQ(live.RecurringEventsData[1].EventID, "Summer");
}

}  // namespace
}  // namespace Pellmar::Testing
