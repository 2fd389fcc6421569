/*
 * Plays the ad flow from request to answer against the house ad service, whose supply a test sets
 * to fill, fail or none. The fixture fixes the pacing and starts levels to feed its counters.
 * `continued_` counts the interstitials that let the game go on, and `answers_` collects the
 * results of reward videos. The controller answers a moment after an ad closes, so time has to run
 * before a test looks.
 */
#include "config/config_controller.h"
#include "core/dispatcher_helper.h"
#include "engine/canvas/canvas.h"
#include "engine/time/wall_clock.h"
#include "platform/ads/house_ad_service.h"
#include "services/ads/ad_controller.h"
#include "services/ads/pitchly.h"
#include "services/ads/video_button_look.h"
#include "support/analytics_sinks.h"

namespace Pellmar::Testing {
namespace {

using ::testing::ElementsAre;

class AdsTest : public EngineTest {
 protected:
  AdsTest() {
    InstantiateYaml("{DispatcherHelper: , AnalyticsManager: }");
    Pace(R"("_Mode": 2, "_StartLevel": 10, "_LevelDelay": 3, "_TimeDelay": 60, "_RewardedLevelsDelay": 2)");
    ads_->OnRewardedAdClosed.Subscribe(ads_, [this](const Ads::RewardedAdInfo& info) { answers_.push_back(info); });
    RunFrames();
  }

  static void Pace(const std::string& fields) {
    Config<AdsConfig>().ApplyJson(R"({"_InterstitialData": {)" + fields + "}}");
  }
  void StartLevels(int count, int level = 12) const {
    for (int i = 0; i < count; ++i) {
      ads_->OnLevelBeginLoad(level);
      RunFrames(3);
    }
  }
  bool TryInterstitial() {
    return ads_->TryShowInterstitial([this] { ++continued_; }, "LevelComplete");
  }
  // A close during the countdown is ignored for an interstitial, but ends a reward video unearned.
  // The 0.2 seconds afterwards give the controller time to answer.
  void CloseAfter(double seconds) const {
    RunSeconds(seconds);
    house_->Close();
    RunSeconds(0.2);
  }
  void AskForVideo() const { ads_->ShowRewardVideo({.RewardedAdType = RewardedAdType::PigMax, .Amount = 40}); }

  Ref<HouseAdService> house_ = HouseAdService::InUse();
  Ref<Ads::AdController> ads_ = Ads::AdController::Instance();
  std::vector<Ads::RewardedAdInfo> answers_;
  int continued_ = 0;
};

TEST_F(AdsTest, InterstitialsArePacedByLevels) {
  // Three starts meet the delay of 3, but level 9 lies below the start level of 10. One start at
  // level 12 is then enough, so starts below that level count towards the delay.
  StartLevels(3, 9);
  EXPECT_FALSE(TryInterstitial());
  StartLevels(1);
  ASSERT_TRUE(TryInterstitial());
  CloseAfter(1);
  EXPECT_EQ(continued_, 0) << "it cannot be closed during its countdown";
  CloseAfter(HouseAdService::InterstitialSeconds);
  EXPECT_EQ(continued_, 1);
  EXPECT_EQ(AnalyticsEvents(DataFolder(), "ad_interstitial").size(), 2);

  StartLevels(2);
  EXPECT_FALSE(TryInterstitial());
  EXPECT_EQ(continued_, 1);
  StartLevels(1);
  EXPECT_TRUE(TryInterstitial());
}

TEST_F(AdsTest, EachModeAppliesItsOwnTests) {
  const auto allowed_modes = [this] {
    std::vector<int> modes;
    for (const int mode : {0, 1, 2, 3}) {
      Pace(fmt::format(R"("_Mode": {})", mode));
      if (ads_->CanShowInterstitial()) modes.push_back(mode);
    }
    return modes;
  };
  StartLevels(3);
  // Three levels have passed but not 60 seconds, so mode 2 looks at levels alone. Mode 1 needs
  // only the time, mode 3 needs both, and mode 0 shows nothing in these cases.
  EXPECT_THAT(allowed_modes(), ElementsAre(2));
  WallClock::Skip(TimeSpan::FromSeconds(60));
  EXPECT_THAT(allowed_modes(), ElementsAre(1, 2, 3));
  Pace(R"("_LevelDelay": 4)");
  EXPECT_THAT(allowed_modes(), ElementsAre(1));
}

TEST_F(AdsTest, OnlyAVideoWatchedToItsEndEarnsAndBothHoldOffInterstitials) {
  StartLevels(3);
  AskForVideo();
  EXPECT_FALSE(ads_->IsRewardAdLoaded());
  CloseAfter(1);
  AskForVideo();
  CloseAfter(HouseAdService::RewardedSeconds + 0.1);
  AskForVideo();
  CloseAfter(1);

  ASSERT_EQ(answers_.size(), 3);
  EXPECT_FALSE(answers_[0].WatchedCompletely);
  EXPECT_TRUE(answers_[1].Earned(RewardedAdType::PigMax));
  EXPECT_EQ(answers_[1].Amount, 40);
  EXPECT_FALSE(answers_[2].WatchedCompletely);
  // Counts videos shown, not finished: three here with one earned, while one that fails to display
  // adds nothing.
  EXPECT_EQ(ads_->AdsWatched(RewardedAdType::PigMax), 3);
  EXPECT_EQ(AnalyticsEvents(DataFolder(), "ad_rewarded").back()["TotalAdsWatched"].AsDouble(), 3);

  // `_RewardedLevelsDelay` is 2, so one start after the videos is too few. Two suffice, fewer than
  // `_LevelDelay`, which the three starts before the videos had already met.
  StartLevels(1);
  EXPECT_FALSE(ads_->CanShowInterstitial());
  StartLevels(1);
  EXPECT_TRUE(ads_->CanShowInterstitial());
}

TEST_F(AdsTest, ARewardReportedJustAfterTheCloseCounts) {
  StartLevels(1);
  AskForVideo();
  RunFrames(2);
  house_->Close();
  RunFrames(2);
  // `answers_` holds copies, so a result that says watched must have been sent after this late
  // reward: the controller waits a little after the close.
  house_->Callbacks(AdFormat::Rewarded).OnRewardReceived();
  RunSeconds(0.2);
  EXPECT_TRUE(answers_.at(0).WatchedCompletely);
}

TEST_F(AdsTest, AnAdThatFailsToDisplayStillAnswersOnce) {
  house_->SetSupply(AdSupply::Fail);
  StartLevels(3);
  ASSERT_TRUE(TryInterstitial());
  RunSeconds(0.2);
  EXPECT_EQ(continued_, 1);
  EXPECT_TRUE(ads_->CanShowInterstitial()) << "the pacing is not reset";

  AskForVideo();
  RunSeconds(0.2);
  EXPECT_FALSE(TryInterstitial());
  EXPECT_EQ(continued_, 1);
  ASSERT_EQ(answers_.size(), 1);
  EXPECT_FALSE(answers_[0].WatchedCompletely);
  EXPECT_EQ(ads_->AdsWatched(RewardedAdType::PigMax), 0);
}

TEST_F(AdsTest, WithNoAdsRequestsEndAtOnceAndLoadsBackOff) {
  house_->SetSupply(AdSupply::None);
  std::vector<int> failed_at;
  const double start = Clock::Time();
  house_->Callbacks(AdFormat::Rewarded).OnLoadFailed.Subscribe(ads_, [&] {
    failed_at.push_back(static_cast<int>(Clock::Time() - start));
  });
  ads_->LoadFirstRewardedAd();
  ads_->Initialize();
  RunSeconds(200);
  // The wait doubles from 2 seconds up to 64 and stays there: 62 + 64 = 126, 126 + 64 = 190. The
  // single 0 shows that the two calls above start one load between them.
  EXPECT_THAT(failed_at, ElementsAre(0, 2, 6, 14, 30, 62, 126, 190));

  AskForVideo();
  EXPECT_FALSE(answers_.at(0).WatchedCompletely);

  int loaded = 0;
  ads_->OnRewardedAdLoaded.Subscribe(ads_, [&] { ++loaded; });
  house_->SetSupply(AdSupply::Fill);
  RunSeconds(64);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(ads_->IsRewardAdLoaded());
}

TEST_F(AdsTest, AVideoButtonGreysAndSaysWhyWhileThereIsNoVideo) {
  Tessiv::Init();
  house_->SetSupply(AdSupply::None);
  ads_->Initialize();
  const Ref<Node> button = InstantiateYaml("{VideoButtonLook: {Caption: Wait}, /Wait: {Text: , TessivTmpUiText: }}");
  const Ref<TessivTmpUiText> caption = button->Find("Wait")->Get<TessivTmpUiText>();
  const auto greyed = [&] { return button->Get<CanvasGroup>()->Greyed; };
  const auto words = [&] { return button->Find("Wait")->Get<Text>()->GetText(); };
  RunFrames();
  EXPECT_TRUE(greyed());
  EXPECT_EQ(words(), Tessiv::GetLocal("LOADING"));
  // The words change from loading to no video once the controller's waiting time has passed, hence
  // the extra second.
  RunSeconds(Ads::AdController::RewardedAdWaitSeconds + 1);
  EXPECT_TRUE(caption->GetNode().IsActiveSelf());
  EXPECT_EQ(words(), Tessiv::GetLocal("NO_VIDEO"));

  house_->SetSupply(AdSupply::Fill);
  ads_->RequestRewardedAd();
  RunSeconds(3);
  ASSERT_TRUE(ads_->IsRewardAdLoaded());
  EXPECT_FALSE(greyed());
  EXPECT_FALSE(caption->GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace Pellmar::Testing
