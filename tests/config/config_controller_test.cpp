/*
 * Tests which asset is served for a config class and how remote values are laid over it. The tests
 * write assets and a remote-config.json, call Init() on the configs or Initialize() on the remote
 * controller, let the engine run and read the result back through Config<T>(). When the fetch
 * comes after Init(), the values reach the configs over later frames, so those tests run for some
 * seconds before they read.
 */
#include "config/config_controller.h"

#include "config/ads_config.h"
#include "config/remote_config_controller.h"
#include "contests/players/player_configs.h"
#include "contests/shopping_run/shopping_run_configs.h"
#include "economy/coins/economy_system_configs.h"
#include "economy/lives/lives_system_model.h"
#include "offers/prizes/daily_prize_model.h"
#include "offers/starter/starter_pack_controller.h"
#include "progression/combo/combo_system_configs.h"
#include "progression/skill/dynamic_difficulty_controller.h"
#include "progression/streak/streak_crown_controller.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace Pellmar::Testing {
namespace {

// A small config of the tests' own, so its assets and values can be chosen freely. It is
// registered under its class name, which the YAML gives as type and the remote JSON uses as key.
struct KettleConfig : AbstractConfig {
  PELLMAR_CLASS(KettleConfig, AbstractConfig)
  int Cups = 0;
  int Heat = 0;
  // Links to another asset of the same class by its path without the extension, as in
  // Configs/More/C.
  ConfigLink<KettleConfig> Spare;
  PELLMAR_FIELDS(Cups, Heat, Spare)
};
PELLMAR_REGISTER(KettleConfig)

class ConfigTest : public EngineTest {
 protected:
  // The file has to be there before Initialize() reads it. The few frames run here are not enough
  // for configs that are already loaded, so tests that fetch after Init() also run for some
  // seconds.
  void Fetch(const std::string& remote_json) {
    DataFolder().Write("remote-config.json", remote_json);
    RemoteConfigController::Instance()->Initialize();
    RunFrames();
  }

  // _IsRemote opens the asset to remote values. Call this before Init(), which picks up the
  // assets. Cups 1 and Heat 90 are the values the tests expect back when a remote value is not
  // taken.
  void WriteRemoteKettle() { WriteAsset("Configs/KettleConfig.config.yaml", "{_IsRemote: true, Cups: 1, Heat: 90}"); }

  const Ref<ConfigController> configs_ = ConfigController::Instance();
};

TEST_F(ConfigTest, TheFirstAssetThatIsNoPlaceholderIsServed) {
  WriteAsset("Configs/A.config.yaml", "{type: KettleConfig, Cups: 1, _IsPlaceholder: true}");
  WriteAsset("Configs/B.config.yaml", "{type: KettleConfig, Cups: 2, Spare: Configs/More/C}");
  WriteAsset("Configs/More/C.config.yaml", "{type: KettleConfig, Cups: 3}");
  // Until Init() runs, the placeholder A is what gets served. Afterwards it is B, the first asset
  // that is no placeholder, and C is reached only through B's link.
  EXPECT_EQ(Config<KettleConfig>().Cups, 1);
  configs_->Init();
  EXPECT_EQ(Config<KettleConfig>().Cups, 2);
  EXPECT_EQ(Config<KettleConfig>().Spare->Cups, 3);
}

TEST_F(ConfigTest, AMissingConfigIsLoggedAndOnlyUsingItThrows) {
  configs_->Init();
  // Created after Init(), so it holds only what the lookups below log.
  const LogCapture errors;
  EXPECT_FALSE(configs_->GetConfig<KettleConfig>());
  EXPECT_THAT(errors.Lines, testing::ElementsAre("Config of type: KettleConfig not found."));
  EXPECT_THROW(Config<KettleConfig>(), std::exception);
}

TEST_F(ConfigTest, ARemoteValueChangesOnlyTheFieldsItNames) {
  // A copy, not a reference, so it keeps the authored values when the remote ones are applied.
  const InterstitialData authored = Config<AdsConfig>().InterstitialData();
  // Of the three entries only _StartLevel may take effect. Text in place of a number and an
  // unknown name are passed over without spoiling the valid entry beside them.
  Fetch(R"({"AdsConfig": {"_InterstitialData": {"_StartLevel": 99, "_TimeDelay": "soon", "Unknown": 1}}})");
  configs_->Init();
  Data expected = ToData(authored);
  expected.Set("_StartLevel", 99);
  // Compares the data as a whole, so a change to any other field would fail too.
  EXPECT_EQ(ToJson(Config<AdsConfig>().InterstitialData()), expected.ToJson());
}

TEST_F(ConfigTest, BadRemoteValuesChangeNothing) {
  WriteRemoteKettle();
  configs_->Init();
  // In order: quoted JSON that lacks its closing brace, a list in place of the fields, a list as
  // the whole file, and a file cut off after one character. Even then the controller has to report
  // that it is initialized.
  for (const char* file : {R"({"KettleConfig": "{\"Cups\": 5"})", R"({"KettleConfig": [5]})", "[]", "{"}) {
    Fetch(file);
    RunSeconds(5);
    EXPECT_EQ(Config<KettleConfig>().Cups, 1) << file;
    EXPECT_TRUE(RemoteConfigController::Instance()->Initialized());
  }
}

TEST_F(ConfigTest, ARemoteNumberOutOfItsRangeIsRefusedAndTheOneBeforeStays) {
  WriteRemoteKettle();
  configs_->Init();
  // These references are taken once and read after each fetch, so the test relies on remote values
  // being written into the same config objects.
  const auto& lives = Config<LivesSystemConfigs>();
  const auto& economy = Config<EconomySystemConfigs>();
  const auto& kettle = Config<KettleConfig>();
  const auto keep_playing = [&] { return economy.GetPurchase(Purchase::KeepPlaying)->Price; };
  // In a format string a doubled brace prints a single one, so only the lone {} takes the price.
  const auto priced = [](int price) {
    return fmt::format(R"({{"PurchasesData": [{{"Type": "KeepPlaying", "Price": {}, "Ammount": 1}}]}})", price);
  };
  // In order: what a case takes stands for the cases after it.
  const struct {
    std::string Key;
    std::string Value;
    // Reads the value after the fetch. The kettle's case packs two fields into one number: Cups
    // stays 1 and Heat becomes 95, so 1 * 1000 + 95 = 1095 shows that the good field was taken and
    // the bad one was not.
    std::function<double()> Read;
    // For a refused value this is the one from before, which an earlier case may have set.
    // MaxLives 8 is taken although FreeLifeSeconds beside it is refused, so the next case expects
    // 8, not the authored 5.
    double Expected;
    // Tells whether a refusal must be logged for the key. A case with false also fails if one is
    // logged.
    bool Refused = true;
  } cases[] = {
      {"LivesSystemConfigs", R"({"MaxLives": -5})", [&] { return lives.MaxLives; }, 5},
      {"LivesSystemConfigs", R"({"MaxLives": 0})", [&] { return lives.MaxLives; }, 5},
      {"LivesSystemConfigs", R"({"MaxLives": 2147483647})", [&] { return lives.MaxLives; }, 5},
      {"LivesSystemConfigs", R"({"FreeLifeSeconds": 0, "MaxLives": 8})", [&] { return lives.FreeLifeSeconds; }, 1800},
      {"LivesSystemConfigs", R"({"DefaultLives": -1})", [&] { return lives.MaxLives; }, 8},
      {"EconomySystemConfigs", priced(-2'000'000), keep_playing, 120},
      {"EconomySystemConfigs", R"({"StartingCoins": 2000000})", [&] { return economy.StartingCoins; }, 200},
      {"EconomySystemConfigs", priced(90), keep_playing, 90, false},
      {"KettleConfig", R"({"Cups": -1, "Heat": 95})", [&] { return kettle.Cups * 1000 + kettle.Heat; }, 1095},
      {"DynamicDifficultyConfig", R"({"AvgLivesLost": {"BadThreshold": -1, "GoodThreshold": 2}})",
       [] { return Config<Progression::DynamicDifficultyConfig>().AvgLivesLost.GoodThreshold; }, 2, false},
      // A number that no range names may not be out of all bounds either.
      {"KettleConfig", R"({"Heat": 2000000})", [&] { return kettle.Heat; }, 95},
      {"StarterPackConfigs", R"({"Hours": 2147483647})", [] { return Config<Offers::StarterPackConfigs>().Hours; },
       168},
      // Nothing that would lock a player out: a round won as it begins, a pig full at once, a prize on every tap.
      {"ShoppingRunConfigs", R"({"ShoppingRunRounds": [{"Round": 1, "NumberOfLevels": 0, "RewardsTier": [0]}]})",
       [] { return Config<ShoppingRun::ShoppingRunConfigs>().ShoppingRunRounds.size(); }, 3},
      {"ComboSystemConfigs", R"({"PigConfigs": {"BaseCapacity": 0, "MinExtraCoinsThreshold": 20}})",
       [] { return Config<ComboSystemConfigs>().PigConfigs.BaseCapacity; }, 45},
      {"DailyPrizeConfigs", R"({"CoinsClaimSeconds": 0})",
       [] { return Config<Offers::DailyPrizeConfigs>().CoinsClaimSeconds; }, 21600},
      {"LivesSystemConfigs", R"({"DefaultLives": 0})", [&] { return lives.DefaultLives; }, 5},
      {"FakePlayerDataConfigs", R"({"NumberOfFakePlayersToCreate": 1000000})",
       [] { return Config<Player::FakePlayerDataConfigs>().NumberOfFakePlayersToCreate; }, 48},
      {"StreakCrownConfig", R"({"MaxStreak": 1000000})",
       [] { return Config<Progression::StreakCrownConfig>().MaxStreak; }, 3},
  };
  for (const auto& [key, value, read, expected, refused] : cases) {
    // Created anew for each case, so a refusal logged for an earlier one cannot count for this
    // one.
    const LogCapture warnings(Log::Level::Warning);
    Fetch(fmt::format(R"({{"{}": {}}})", key, value));
    RunSeconds(5);
    EXPECT_EQ(read(), expected) << key << " " << value;
    const auto refusal = std::ranges::find_if(warnings.Lines, [&](const std::string& line) {
      return line.starts_with(key + ": the remote") && line.find("refused") != std::string::npos;
    });
    EXPECT_EQ(refusal != warnings.Lines.end(), refused) << key << " " << value;
  }
}

TEST_F(ConfigTest, ALateFetchReappliesOneAssetAFrame) {
  WriteRemoteKettle();
  configs_->Init();
  // Here the config's value is a string that holds JSON, which has to work like a plain map. Heat
  // is not named and keeps its 90.
  DataFolder().Write("remote-config.json", R"({"KettleConfig": "{\"Cups\": 5}"})");
  RemoteConfigController::Instance()->Initialize();
  RunSeconds(5);
  EXPECT_EQ(Config<KettleConfig>().Cups, 5);
  EXPECT_EQ(Config<KettleConfig>().Heat, 90);

  std::vector<std::int64_t> frames;
  // Notes the frame of each applied config. Subscribed before the fetch is raised, so the first
  // one is not missed.
  configs_->OnRemoteConfigApplied.Subscribe(configs_, [&] { frames.push_back(Clock::FrameCount()); });
  RemoteConfigController::OnFetch.Raise();
  RunSeconds(5);
  // Expects one event for each config asset. Asserted because front() and back() below need a list
  // that is not empty.
  ASSERT_EQ(frames.size(), Assets::List("Configs", AbstractConfig::Extension).size());
  // One asset a frame without a pause: 40 assets from frame 100 would end at frame 139, and 139 -
  // 100 + 1 = 40. Two in one frame would make the span shorter, a skipped frame longer.
  EXPECT_EQ(frames.back() - frames.front() + 1, std::ssize(frames));
}

TEST_F(ConfigTest, PlainRemoteValues) {
  const Ref<RemoteConfigController> remote = RemoteConfigController::Instance();
  Fetch(R"({"Empty": "", "Word": "many", "Whole": 7, "Half": "0.5"})");
  // All providers must read alike: empty text counts as no value, a word read as a number gives 0,
  // and a number in quotes is converted.
  for (const RemoteConfigPlattform provider : EnumValues<RemoteConfigPlattform>()) {
    EXPECT_EQ(remote->GetValueString("Empty", provider), std::nullopt);
    EXPECT_EQ(remote->GetValueInt("Word", provider), 0);
    EXPECT_EQ(remote->GetValueInt("Whole", provider), 7);
    EXPECT_EQ(remote->GetValueDouble("Half", provider), 0.5);
  }
}

}  // namespace
}  // namespace Pellmar::Testing
