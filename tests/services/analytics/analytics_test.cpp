/*
 * Sends events through AnalyticsManager and reads back the records that each service leaves in its
 * own file under `analytics`. One call can reach several services, and each writes the event in
 * its own form or not at all, as attribution does without a token. Launch links, settings and log
 * capture have to be in place before Start, since starting already writes records. The last two
 * tests turn to EventFile, which must keep to its cap and return even when the file system is
 * against it.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "platform/ads/ad_service.h"
#include "platform/analytics/event_file.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/tallyo.h"
#include "support/analytics_sinks.h"
#include "support/log_capture.h"

namespace Pellmar::Testing {
namespace {

using Analytics::AnalyticsManager;
using ::testing::HasSubstr;
using ::testing::Not;

class AnalyticsTest : public EngineTest {
 protected:
  static void Start() {
    InstantiateYaml(R"(
      AnalyticsManager:
        Settings:
          AttributionTallyoEventsData:
            - {EventName: level_20, AttributionToken: first}
            - {EventName: level_20, AttributionToken: second}
            - {EventName: deepSourceLinkOpen, AttributionToken: link})");
    RunFrames(2);
  }
  /// The service's newest record, as YAML would write it.
  void ExpectLast(const std::string& service, const std::string& yaml) const {
    const std::vector<Data> records = AnalyticsRecords(DataFolder(), service);
    ASSERT_FALSE(records.empty()) << service;
    // Compares the whole record as JSON text, so an extra field fails, and so does "7" where 7 is
    // due.
    EXPECT_EQ(records.back().ToJson(), Data::ParseYaml(yaml).ToJson()) << service;
  }
};

TEST_F(AnalyticsTest, EachServiceGetsAProgressionEventInItsOwnForm) {
  // Logged before the manager exists and lost: the app file holds one event afterwards, the level
  // start.
  AnalyticsManager::LogLevelEvent(50);
  Start();
  Tallyo::Init({});
  AnalyticsManager::LogLevelStart("0", "two", 7, 1, true, 250, {{"Undo", 3}}, false);

  EXPECT_EQ(AnalyticsRecords(DataFolder(), "app").size(), 1);
  // The app form is flat: the text "0" becomes a number, a flag becomes "True" and the map becomes
  // `Undo=3`. The game form takes backpack, chapter and level as its three parts, and the social
  // form keeps flags and nesting.
  ExpectLast("app", R"({type: event, name: level_start, params:
      {Backpack: 0.0, Chapter: two, Level: 7.0, Attempts: 1.0, UsedBooster: "True", TotalCoins: 250.0, Powers: Undo=3}})");
  ExpectLast("game", R"({type: progression, status: 1, first: "0", second: two, third: "7", params:
      {Attempts: 1, UsedBooster: "True", TotalCoins: 250, Powers: {Undo: 3}}})");
  ExpectLast("social", R"({type: event, name: level_start, params:
      {Backpack: "0", Chapter: two, Level: 7, Attempts: 1, UsedBooster: true, TotalCoins: 250, Powers: {Undo: 3}}})");
  EXPECT_EQ(AnalyticsRecords(DataFolder(), "attribution").back()["type"].AsString(), "start");
}

TEST_F(AnalyticsTest, ResourcesAndAdsKeepTheirKind) {
  Start();
  AnalyticsManager::LogPowerupUsed(4, Powerups::Undo, 1, true, "Gameplay");
  ExpectLast("game", R"({type: resource, flow: 2, currency: Powerups, amount: 1.0, item_type: Undo, item_id: Gameplay,
      params: {Level: 4, PurchasedWithCoins: "true"}})");
  AnalyticsManager::LogDailyPrize(PrizeType::Life, 4, 90, 2, 1, false);
  ExpectLast("social", R"({type: event, name: daily_prize_coins, params:
      {Amount: 1, Name: Reward, Reason: Daily_Prize, Level: 4, TotalCoins: 90, Day: 2, Rewarded: "false"}})");

  AnalyticsManager::LogRewardedEnd("PigMax", false, 5, 2);
  const Data ad = AnalyticsRecords(DataFolder(), "game").back();
  EXPECT_EQ(ad["action"].AsInt(), 3);
  EXPECT_NE(ad["params"].Find("is_online"), nullptr);
}

TEST_F(AnalyticsTest, NamesAreFormedWhenSent) {
  Start();
  // The endings come from the arguments: 37 is appended, Audrey is put in lower case, and the
  // second arguments 2 and 0 of the tower challenge give `2` and `rest`.
  AnalyticsManager::LogReviveEvent(37, 900);
  AnalyticsManager::LogBackpackComplete("Audrey");
  AnalyticsManager::LogTowerChallengeFinish(12, 2);
  AnalyticsManager::LogTowerChallengeFinish(12, 0);
  AnalyticsManager::LogLevelFailed("box_tower", "infinite", 1, "Quit", true);
  for (const char* name : {"revive_37", "backpack_complete_audrey", "tower_challenge_finish_2",
                           "tower_challenge_finish_rest", "round_fail"}) {
    EXPECT_EQ(AnalyticsEvents(DataFolder(), name).size(), 1) << name;
  }
}

TEST_F(AnalyticsTest, AttributionGetsOnlyEventsWithAToken) {
  // Set before Start, because the link event goes out during start-up.
  App::Launch().Link = "pellmar://open";
  Start();
  ExpectLast("attribution", "{type: event, token: link, params: {url: 'pellmar://open'}}");
  AnalyticsManager::LogLevelEvent(20);
  AnalyticsManager::LogLevelEvent(50);
  // Two tokens are listed for level_20 and the first one is used. Level 50 has none, so its call
  // leaves no later record.
  ExpectLast("attribution", "{type: event, token: first}");
}

TEST_F(AnalyticsTest, ImpressionsAreReportedAndSecretsNeverLogged) {
  DataFolder().Write("services.json", R"({"attribution_app_token": "secret-token", "attribution_secret_id": 7})");
  const LogCapture log(Log::Level::Info);
  Start();
  AnalyticsManager::SendRevenuePaidEvent("secret-unit", {.NetworkName = "net", .Placement = "spot", .Revenue = 0.0012});

  EXPECT_DOUBLE_EQ(AnalyticsEvents(DataFolder(), "ad_impression").at(0)["value"].AsDouble(), 0.0012);
  ExpectLast("attribution", R"({type: ad_revenue, source: mediation, amount: 0.0012, currency: USD, network: net,
      unit: secret-unit, placement: spot})");
  ExpectLast("game", "{type: start}");
  // The placement line proves that the event was logged at all; without it, the check for secrets
  // could pass on an empty log. The app token and the unit both contain the word looked for.
  EXPECT_THAT(log.Lines, AllOf(Contains(HasSubstr("( placement : spot )")), Each(Not(HasSubstr("secret")))));
}

TEST_F(AnalyticsTest, AFileStaysUnderItsCapAndAFullDiskIsHarmless) {
  const EventFile file("small", 1000);
  for (int i = 0; i < 100; ++i) file.Append("count", {{"n", i}});
  EXPECT_LE(DataFolder().Read("analytics/small.jsonl").size(), 1000);
  ExpectLast("small", "{type: count, n: 99}");

  // The disk is full for this file alone: no file may grow past the size that it has.
  const std::string lines(4096, '\n');
  DataFolder().Write("analytics/app.jsonl", lines);
  // Writing past the limit raises SIGXFSZ, which by default ends the process; when it is ignored,
  // the write just fails with an error. For the same reason the limit is restored before the
  // default action is.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // Only the soft limit is lowered, to the 4096 bytes that the app file already has. The hard one
  // stays, since a process without privileges could not raise it again.
  const rlimit full{lines.size(), before.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  Start();
  AnalyticsManager::LogGarageSaleBonus();
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(DataFolder().Read("analytics/app.jsonl"), lines);
  ExpectLast("social", "{type: event, name: garage_sale_bonus}");
}

TEST_F(AnalyticsTest, APipeOrAnOverlargeFileInTheFilesPlaceNeitherHoldsTheGameNorIsReadWholeAndNoLinkIsFollowed) {
  const std::string folder = DataFolder().Path() + "/analytics/";
  const EventFile piped("piped");
  ASSERT_EQ(mkfifo((folder + "piped.jsonl").c_str(), S_IRUSR | S_IWUSR), 0);
  // Opening a pipe for writing normally blocks until someone opens it to read, so returning from
  // this call is itself part of the test.
  piped.Append("count");
  EXPECT_TRUE(std::filesystem::is_fifo(folder + "piped.jsonl"));

  // Far past what a line could read in one go; sparse, so it costs no disk.
  const EventFile grown("grown", 1000);
  DataFolder().Write("analytics/grown.jsonl", "");
  std::filesystem::resize_file(folder + "grown.jsonl", std::uintmax_t{1} << 32U);
  grown.Append("count", {{"n", 1}});
  grown.Append("count", {{"n", 2}});
  EXPECT_LE(std::filesystem::file_size(folder + "grown.jsonl"), 1000);
  ExpectLast("grown", "{type: count, n: 2}");

  // A link to a file elsewhere that is over the cap, which would be cut, and then the folder a link to elsewhere.
  const TemporaryFolder elsewhere;
  const std::string lines(2000, '\n');
  elsewhere.Write("linked.jsonl", lines);
  std::filesystem::create_symlink(elsewhere.Path() + "/linked.jsonl", folder + "linked.jsonl");
  EventFile("linked", 1000).Append("count");
  // From the next line on `analytics` itself is a link, so the results are checked in its target,
  // which must gain no file.
  std::filesystem::rename(folder, DataFolder().Path() + "/moved");
  std::filesystem::create_directory_symlink(elsewhere.Path(), DataFolder().Path() + "/analytics");
  EventFile("new", 1000).Append("count");
  EXPECT_EQ(elsewhere.Read("linked.jsonl"), lines);
  EXPECT_FALSE(std::filesystem::exists(elsewhere.Path() + "/new.jsonl"));
}

}  // namespace
}  // namespace Pellmar::Testing
