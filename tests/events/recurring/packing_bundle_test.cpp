/*
 * Tests the weekly packing offer: when it opens by itself, what its bundles grant, how its menu
 * button behaves and how two save copies merge. The fixture enters the menu, unlocks the event and
 * initializes the controller, so the tests start with a live event. They then move the wall clock
 * or the unlock level and check the controller, the views and the coin balance against each other.
 * The merge test at the end works on plain records and needs no menu.
 */
#include "economy/coins/economy_system_controller.h"
#include "events/recurring/packing/pick_your_packing_bundle_views.h"
#include "events/recurring/scheduler/events_main_menu_view.h"
#include "offers/bundles/iap_controller.h"
#include "support/menu_test.h"

namespace Pellmar::Testing {
namespace {

using namespace RecurringEvents;
using Save::PickYourPackingBundleData;

const std::string Week = "PackingWeek";

class PackingBundleTest : public MenuTest {
 protected:
  PackingBundleTest() {
    EnterMenu();
    Packing().Configs().EventUnlockLevel = 1;
    Packing().Initialize();
  }

  static PickYourPackingBundleController& Packing() { return *PickYourPackingBundleController::Instance(); }
  static int Coins() { return Economy::EconomySystemController::Instance()->Model().GetCurrency(Currency::Coins); }
  // Despite the getter's name, this flag records that the offer has opened: the first test sees it
  // set without buying anything.
  static bool Flag() { return Packing().GetPackingBundlePurchased(Week); }
  static Ref<PickYourPackingBundleButtonView> Button() {
    // The menu view is initialized again before the search, so that the button reflects the event
    // as the fixture set it up.
    Scenes::Find<EventsMainMenuView>()->Initialize();
    return Scenes::Find<PickYourPackingBundleButtonView>(Search::All);
  }
};

TEST_F(PackingBundleTest, TheOfferOpensByItselfOnceARunAndOnceAnEventWithTheBundlesThatItGrants) {
  ASSERT_TRUE(Packing().CheckShowStart(Week));
  RunSeconds(1);
  EXPECT_TRUE(Flag());
  EXPECT_TRUE(Shows("Shoebox") && Shows("Picnic Basket") && Shows("Moving Box"));
  EXPECT_TRUE(std::ranges::any_of(Scenes::FindAll<Text>(), [](const Ref<Text>& text) {
    return text->PlainText().starts_with("Limited offer: 6d");
  }));
  // Each card shows what its bundle grants, line by line.
  const auto cards = Scenes::FindAll<PickYourPackingBundleOfferView>();
  ASSERT_EQ(cards.size(), PickYourPackingBundleController::GetBundles(Week).size());
  for (const Ref<PickYourPackingBundleOfferView>& card : cards) {
    SCOPED_TRACE(card->BundleID);
    std::vector<Reward> granted;
    for (const Offers::IAPReward& line : Offers::IAPController::GetRewards(card->BundleID))
      granted.push_back(*Offers::IAPControllerHelper::ToReward(line));
    EXPECT_EQ(granted, card->BundleData.BundleRewards);
  }
  Back();
  EXPECT_FALSE(Packing().CheckShowStart(Week));

  // The next week's occurrence waits for the next run.
  WallClock::Skip(TimeSpan::FromDays(7));
  // Dismissing and initializing again rolls the event on to its next occurrence, which clears the
  // flag. CheckShowStart still refuses, because the offer has already opened once in this run.
  Packing().DismissEvent(Week);
  Packing().Initialize();
  EXPECT_FALSE(Flag());
  EXPECT_FALSE(Packing().CheckShowStart(Week));
}

TEST_F(PackingBundleTest, EachBundleIsTakenOnceInAnEventAndOnlyWhileItIsLive) {
  const int coins = Coins();
  EXPECT_FALSE(Packing().TryTakeBundle(Week, "no_such_bundle"));
  EXPECT_TRUE(Packing().TryTakeBundle(Week, "packing_shoebox"));
  EXPECT_FALSE(Packing().TryTakeBundle(Week, "packing_shoebox"));
  EXPECT_EQ(Coins(), coins + 40);
  EXPECT_TRUE(Packing().IsBundleTaken(Week, "packing_shoebox"));

  WallClock::Skip(TimeSpan::FromDays(7));
  EXPECT_FALSE(Packing().TryTakeBundle(Week, "packing_moving_box"));
  EXPECT_EQ(Coins(), coins + 40);
}

TEST_F(PackingBundleTest, TheButtonLeadsToTheOfferUntilItHasOpenedAndNeverToAnExpiredOne) {
  const Ref<PickYourPackingBundleButtonView> button = Button();
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->IsActiveAndEnabled() && button->IsInteractable());

  Packing().Configs().EventUnlockLevel = 99;
  // The button takes up a changed level or clock when a tab shows, so this call follows each such
  // change. A level that is too low leaves it visible but not interactable, while an ended event
  // hides it.
  TabController::TabShowing(TabType::Home);
  EXPECT_TRUE(button->IsActiveAndEnabled());
  EXPECT_FALSE(button->IsInteractable());

  Packing().Configs().EventUnlockLevel = 1;
  WallClock::Skip(TimeSpan::FromDays(8));
  TabController::TabShowing(TabType::Home);
  EXPECT_FALSE(button->IsActiveAndEnabled()) << "the event is over";
  WallClock::Skip(TimeSpan::FromDays(-8));
  TabController::TabShowing(TabType::BoxTower);
  EXPECT_TRUE(button->IsActiveAndEnabled());
  Packing().CheckShowStart(Week);
  EXPECT_FALSE(button->IsActiveAndEnabled()) << "the offer has opened";
}

TEST_F(PackingBundleTest, TheButtonCountsDownOnEachSecondOfItsEvent) {
  const Ref<PickYourPackingBundleButtonView> button = Button();
  ASSERT_TRUE(button && button->IsActiveAndEnabled());
  // Leaves 61.5 s, shown as 1m 1s. Half a second later the time left drops below 61 s and the
  // label has to change to 1m 0s.
  WallClock::Skip(Packing().TimeUntilEventEnd(Week) - TimeSpan::FromSeconds(61.5));
  ExpectTicksOnItsSecond("1m 1s", "1m 0s");
}

TEST(PackingBundleRecordTest, TheShownFlagFollowsTheNewerCopyAndTakenBundlesAddUp) {
  struct Case {
    bool Live;
    bool Other;
    bool CloudNewer;
    bool Merged;
  };
  // The merged flag is the other copy's when that copy is newer, and the live one otherwise. The
  // third case shows why the two are not simply or-ed: a newer false must win over an older true.
  // Taken bundles are joined instead, with the shared "a" kept once.
  for (const Case& each : {Case{false, true, true, true}, Case{false, true, false, false},
                           Case{true, false, true, false}, Case{true, false, false, true}}) {
    PickYourPackingBundleData live;
    live.PurchasedPackingBundle = each.Live;
    live.TakenBundles = {"a"};
    PickYourPackingBundleData other;
    other.PurchasedPackingBundle = each.Other;
    other.TakenBundles = {"b", "a"};
    live.Merge(other, each.CloudNewer);
    EXPECT_EQ(live.PurchasedPackingBundle, each.Merged);
    EXPECT_EQ(live.TakenBundles, (std::vector<std::string>{"a", "b"}));
  }
}

}  // namespace
}  // namespace Pellmar::Testing
