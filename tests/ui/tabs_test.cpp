/*
 * Switches between pages through the bottom bar and the tab controller, and checks the order of
 * the events, the places of the pages and when input is accepted again. A switch slides, swaps
 * under a cover, toggles or scrolls, depending on the container's setting and its list of page
 * pairs. The controller and the bar are reached through their static Instance functions, so a test
 * that builds a second screen must destroy the first before it.
 */
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/menu_bottom_bar.h"
#include "ui/tabs/tab_controller.h"
#include "ui/ui_test.h"

namespace Pellmar::Testing {
namespace {

class TabsTest : public UiTest {
 protected:
  // The swap argument sets the container's transition type, but the pair from Home to Game is
  // listed and goes under the cover. The bar is built inactive and has to be shown before it can
  // take taps.
  void Start(const std::string& swap = "Animation") {
    WriteAsset("Popups/0Quit.yaml", "{extends: UI/PopUp, PopUp: {Type: Quit}}");
    Build(R"(
Canvas:
/Middle: {size: 0}
/Pages:
  TabController:
  TabScroll: {Center: Middle}
  TabContainer: {TabTransitionType: )" +
          swap + R"(, TabScroll: ., TabTransitions: [{From: Home, To: Game}]}
  /GamePage: {extends: UI/Page, TabView: {TabType: Game}}
  /StorePage: {extends: UI/Page, TabView: {TabType: Store}}
  /HomePage: {extends: UI/Page, TabView: {TabType: Home}}
  /TowerPage: {extends: UI/Page, TabView: {TabType: BoxTower}}
/Bar: {extends: UI/BottomBar, active: false}
/Dots: {extends: UI/Dots, /Dot: {extends: UI/Dot}}
/PopUps: {PopUpsCanvas: }
)");
    tabs_ = TabController::Instance();
    tabs_->Initialize(TabType::Home);
    MenuBottomBar::Instance()->Show(true);
    // Lets the first page settle before subscribing, so the events of the start are not among
    // those noted.
    RunSeconds(0.5);
    // The events are static members, so their plain addresses fit in one list.
    for (auto [event, label] : {std::pair{&TabController::TabShowing, "showing"},
                                {&TabController::OnTabTransition, "swap"},
                                {&TabController::TabShown, "shown"}}) {
      event->Subscribe(root_,
                       [this, name = label](TabType type) { heard_.push_back(fmt::format("{}:{}", name, type)); });
    }
  }

  // Relies on the search leaving out inactive nodes, so a page that was switched off does not
  // count.
  std::size_t ActivePages() const { return root_->GetAllInChildren<TabView>().size(); }

  Ref<TabController> tabs_;
};

TEST_F(TabsTest, ATappedPageSlidesInAndTheBarTakesTapsAgainOnceItHasArrived) {
  Start();
  Tap(PointOf("Buttons/BoxTower"));
  RunSeconds(0.1);
  EXPECT_GT(PointOf("TowerPage").x, Middle.x);
  EXPECT_FALSE(tabs_->IsTabShown(TabType::BoxTower));
  // Both this tap and the back key arrive during the slide and must be dropped rather than kept
  // for later: Store does not follow, and no quit popup opens.
  Tap(PointOf("Buttons/Store"));
  PressBack();
  EXPECT_FALSE(PopUpsManager::PopUpOpen());
  RunSeconds(0.5);
  EXPECT_EQ(PointOf("TowerPage"), Middle);
  EXPECT_EQ(ActivePages(), 1);
  EXPECT_EQ(On<Engine::CanvasGroup>("Dots")->Alpha, 0);
  EXPECT_EQ(Heard(), "swap:BoxTower showing:BoxTower shown:BoxTower") << "the bar takes nothing while a page slides";

  Tap(PointOf("Buttons/Store"));
  RunSeconds(0.1);
  // Store comes before BoxTower among the pages, so it enters from the left, whereas BoxTower came
  // from the right.
  EXPECT_LT(PointOf("StorePage").x, Middle.x);
  RunSeconds(1);
  PressBack();
  EXPECT_TRUE(PopUpsManager::IsOpen(PopUpType::Quit));
  // With the quit popup open, the same key now closes it.
  PressBack();
  RunSeconds(0.5);
  EXPECT_FALSE(PopUpsManager::PopUpOpen());
}

TEST_F(TabsTest, AListedPairSwapsUnderTheCoverWhichLiftsHalfASecondLater) {
  Start();
  tabs_->ShowTab(TabType::Game);
  PressBack();
  RunSeconds(0.1);
  // Under a cover the showing event comes first and the swap waits until the page is hidden; a
  // slide reports its swap first.
  EXPECT_EQ(Heard(), "showing:Game");
  EXPECT_FALSE(tabs_->IsTabShown(TabType::Game));
  RunSeconds(0.5);
  EXPECT_EQ(Heard(), "swap:Game shown:Game");
  // The page already counts as shown while the cover is still lifting, so the two states must not
  // be used for each other.
  EXPECT_FALSE(tabs_->IsDoneTrasition());
  RunSeconds(0.15);
  EXPECT_TRUE(tabs_->IsDoneTrasition());
  RunSeconds(0.5);
  EXPECT_FALSE(PopUpsManager::PopUpOpen());
  // The bar leaves Home selected while Game is shown.
  EXPECT_TRUE(On<MenuBottomBarButton>("Buttons/Home")->IsSelected());
}

TEST_F(TabsTest, ARefusedCoverSwapsAtOnceAndCancelsThePendingSwap) {
  Start();
  tabs_->ShowTab(TabType::Game);
  // This call swaps at once. Only one swap is heard in the two seconds that follow, so the one
  // still waiting from the first call must have been cancelled.
  tabs_->ShowTab(TabType::Game, false, TabDirection::Auto, true);
  RunSeconds(2);
  EXPECT_EQ(Heard(), "showing:Game swap:Game showing:Game shown:Game");
}

TEST_F(TabsTest, SwitchesInQuickSuccessionEndOnTheLastPageAlone) {
  Start();
  for (const TabType type : {TabType::Store, TabType::BoxTower, TabType::Home}) {
    tabs_->ShowTab(type);
    RunFrames(3);
  }
  // Throws away what was noted during the quick switches; from here on only the last page may
  // report that it is shown.
  Heard();
  RunSeconds(1);
  EXPECT_EQ(Heard(), "shown:Home");
  EXPECT_EQ(ActivePages(), 1);
  EXPECT_EQ(PointOf("HomePage"), Middle);
  EXPECT_TRUE(MenuBottomBar::Instance()->InputEnabled);
  EXPECT_TRUE(On<MenuBottomBarButton>("Buttons/Home")->IsSelected());
}

TEST_F(TabsTest, RefusedRequestsChangeNothing) {
  Start();
  tabs_->ShowTab(TabType::Home);
  // There is no page of this type, which is reported as one fault, while the page already shown
  // and the gift lock are refused silently.
  tabs_->ShowTab(TabType::Awards);
  EXPECT_EQ(TakeFaults(), 1);
  tabs_->IsCollectingGift = true;
  tabs_->ShowTab(TabType::Store);
  EXPECT_EQ(Heard(), "");
  EXPECT_TRUE(tabs_->IsTabShown(TabType::Home));

  tabs_->IsCollectingGift = false;
  // Clears the current type without a fault and without raising any event.
  tabs_->Initialize(TabType::None);
  EXPECT_EQ(TakeFaults(), 0);
  EXPECT_EQ(tabs_->CurrentTabType(), TabType::None);
  EXPECT_EQ(Heard(), "");
}

TEST_F(TabsTest, TheBarReportsOnceEachTimeItSlidesOutOrIn) {
  Start();
  const Ref<MenuBottomBar> bar = MenuBottomBar::Instance();
  std::string told;
  bar->OnShown.Subscribe(root_, [&] { told += "shown "; });
  bar->OnHidden.Subscribe(root_, [&] { told += "hidden "; });
  // The bar is already shown, so nothing is told, and the same holds for hiding it again further
  // down.
  bar->Show(true);
  bar->Hide(false);
  RunSeconds(0.5);
  EXPECT_FALSE(bar->IsShown);
  EXPECT_FALSE(bar->GetNode().IsActiveSelf());
  bar->Hide(true);
  bar->SetInput(false);
  bar->Show(false);
  // Showing the bar does not give input back at once; that happens only when it has arrived.
  EXPECT_FALSE(bar->InputEnabled);
  RunSeconds(0.5);
  EXPECT_EQ(told, "hidden shown ");
  EXPECT_TRUE(bar->IsShown);
  EXPECT_TRUE(bar->InputEnabled);
}

TEST_F(TabsTest, TheOtherSwapsReportTheRequestedPage) {
  for (const char* swap : {"Toggle", "Scroll"}) {
    Start(swap);
    tabs_->ShowTab(TabType::Store);
    RunSeconds(1.5);
    EXPECT_EQ(Heard(), "swap:Store showing:Store shown:Store") << swap;
    EXPECT_EQ(ActivePages(), 1);
    // The next round builds a new controller and bar, so the old ones have to be gone by then.
    root_->DestroyNow();
  }
}

}  // namespace
}  // namespace Pellmar::Testing
