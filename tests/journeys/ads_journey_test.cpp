/*
 * Launches the game with a chosen ad supply, asks for ads through the driver and checks when the
 * ad panel covers the game and how many reports are written. The panel counts as up when it is the
 * last popup in the list.
 */
#include "platform/ads/house_ad_service.h"
#include "support/analytics_sinks.h"
#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

class AdsJourney : public Journey {
 protected:
  void Enter(const std::string& supply) {
    Launch({.Arguments = {"--ads", supply}});
    WaitFor("scene", "Main");
    Wait(2);
  }
  // The half second gives a panel time to open or close before the list is read.
  bool PanelIsUp() {
    Wait(0.5);
    const Data popups = State()["popups"];
    return popups.Size() > 0 && popups.Items().back() == Data("HouseAdPanel");
  }
  size_t Reports(const std::string& event) const { return AnalyticsEvents(DataFolder(), event).size(); }
};

TEST_F(AdsJourney, AnInterstitialHoldsTheScreenUntilItsCountdownEnds) {
  Enter("fill");
  const Data popups_before = State()["popups"];
  Send("ad interstitial");
  Send("back");
  EXPECT_TRUE(PanelIsUp());
  EXPECT_FALSE(CanTap("InterstitialAd/Close"));

  Wait(Platform::HouseAdService::InterstitialSeconds);
  Send("back");
  EXPECT_FALSE(PanelIsUp());
  EXPECT_EQ(State()["popups"], popups_before) << "the game did not hear the back key";
}

TEST_F(AdsJourney, AVideoCanBeLeftEarlyOrWatchedToItsReward) {
  Enter("fill");
  Send("ad rewarded");
  Tap("RewardedAd/Close");
  EXPECT_FALSE(PanelIsUp());

  Send("ad rewarded");
  EXPECT_TRUE(PanelIsUp());
  EXPECT_FALSE(CanTap("Collect"));
  // The reward cannot be tapped at first, so this tap has to wait for the video to run its course.
  Tap("Collect");
  EXPECT_FALSE(PanelIsUp());
  EXPECT_EQ(Reports("ad_rewarded"), 4);
}

TEST_F(AdsJourney, NothingIsBlockedWhenThereIsNoAdOrItFails) {
  // With no ad nothing is reported; a failed ad is reported once.
  for (const auto& [supply, reports] : {std::pair("none", 0), {"fail", 1}}) {
    Enter(supply);
    Send("ad rewarded");
    EXPECT_FALSE(PanelIsUp()) << supply;
    EXPECT_EQ(Reports("ad_rewarded"), reports) << supply;
  }
}

}  // namespace
}  // namespace Pellmar::Testing
