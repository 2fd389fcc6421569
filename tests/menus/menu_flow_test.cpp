/*
 * Runs the home menu from entry and checks what may appear on it and when: the chain of due
 * popups, floating buttons, tab titles, banners and the top bar. A chain entry pairs a step with a
 * condition and an action, and it takes part simply by being constructed. Tests therefore create
 * their entries, and write any button assets, before EnterMenu builds the menu. After that they
 * advance time by frames or seconds and look at what is open, visible or tappable. Popups, levels
 * and tutorials hold banners back, so several tests open one and then remove it again.
 */
#include "menus/home/main_menu_tab.h"
#include "menus/home/menu_chain.h"
#include "menus/home/menu_flow_controller.h"
#include "menus/overlay/main_menu_play_button.h"
#include "menus/overlay/menu_overlay_controller.h"
#include "services/system/system_banner.h"
#include "support/menu_test.h"
#include "ui/popups/pop_up_type.h"
#include "ui/tabs/menu_bottom_bar_button.h"
#include "ui/tabs/tab_view.h"

namespace Pellmar::Testing {
namespace {

using MenuFlowTest = MenuTest;

/// A step that opens a popup once.
struct OneOff {
  // Both lambdas capture this, so a OneOff has to stay where it was constructed. The tests keep
  // each one as a named local for that reason.
  OneOff(MenuChainStep step, PopUpType type)
      : Entry(
            step, [this] { return Due; },
            [this, type] {
              // Cleared before the popup is asked for, so the step is spent even if nothing opens.
              // A test can read Due afterwards to tell whether the step was taken.
              Due = false;
              return static_cast<bool>(PopUpsManager::ShowPopUp(type));
            }) {}

  // Declared ahead of Entry because members are initialised in declaration order, and Entry's
  // condition reads this value.
  bool Due = true;
  MenuChainEntry Entry;
};

TEST_F(MenuFlowTest, DuePopUpsComeOneAtATimeInTheirOrderAndInputReturnsAfterTheLast) {
  // The later step is constructed first, so the Survey can come first only if the chain goes by
  // step and not by construction.
  const OneOff late(MenuChainStep::ProfileIntroduction, PopUpType::Settings);
  // Stays due throughout but reports that it showed nothing. The chain has to get past it, and the
  // play button must still become tappable at the end.
  const MenuChainEntry never_shows(MenuChainStep::GoldenPigFull, [] { return true; }, [] { return false; });
  const OneOff early(MenuChainStep::DailyPackage, PopUpType::Survey);
  EnterMenu();
  EXPECT_TRUE(IsOpen(PopUpType::Survey));
  EXPECT_FALSE(IsOpen(PopUpType::Settings));

  // Opened on top of the Survey, so that closing the Survey alone doesn't leave the screen free
  // for the next step.
  PopUpsManager::ShowPopUp(PopUpType::Quit);
  PopUpsManager::IsOpen(PopUpType::Survey)->Close();
  RunSeconds(1);
  EXPECT_FALSE(IsOpen(PopUpType::Settings)) << "what the first popup opened is still there";
  Back();
  EXPECT_TRUE(IsOpen(PopUpType::Settings));
  EXPECT_FALSE(CanTap("PlayButton")) << "the popup covers the menu";
  Back();
  EXPECT_TRUE(CanTap("PlayButton"));
}

TEST_F(MenuFlowTest, AStepThatStaysDueAndOpensNothingIsTakenOnceAFrame) {
  int taken = 0;
  // The action claims success each time, since the count is above 0 once incremented, yet it opens
  // nothing and its condition stays true.
  const MenuChainEntry stubborn(MenuChainStep::TowerMilestone, [] { return true; }, [&] { return ++taken > 0; });
  EnterMenu();
  // Entering the menu may already have run the step, so the count restarts here. Ten frames must
  // then give exactly 10: more would mean repeats within a frame, fewer a skipped frame.
  taken = 0;
  RunFrames(10);
  EXPECT_EQ(taken, 10);
}

TEST_F(MenuFlowTest, APackOpenedJustBeforeADuePopUpCanStillBeClosed) {
  OneOff offer(MenuChainStep::DailyPackage, PopUpType::Survey);
  // Held back during entry, so that the step falls due only once the menu is up and just before
  // the pack is tapped.
  offer.Due = false;
  EnterMenu();
  offer.Due = true;
  TabController::Instance()->GetTab<MainMenuTab>()->OnAnimationFinished(false);
  Click("ClosedPack", 3);
  // Taking the step would have cleared Due, so this shows that the chain waits while the pack is
  // open.
  EXPECT_TRUE(offer.Due);
  Click("OpenPack", 2);
  EXPECT_TRUE(IsOpen(PopUpType::Survey));
}

TEST_F(MenuFlowTest, StartingALevelFromTheChainDropsTheRestAndLeavesThePauseButtonWorking) {
  bool offered = false;
  const MenuChainEntry offer(
      MenuChainStep::StoryStart, [&] { return !offered; },
      [&] {
        UI::MainMenuPlayButton::TryShowLevelBeginPopUp();
        // The one assignment ends the step's condition and also returns true, which reports the
        // step as shown.
        return offered = true;
      });
  const OneOff next(MenuChainStep::ProfileIntroduction, PopUpType::Survey);
  EnterMenu();
  Click("Buttons/Play", 5);
  EXPECT_EQ(CurrentTab(), TabType::Game);
  // Still being due shows that the step after the level start was never taken.
  EXPECT_TRUE(next.Due);
  EXPECT_TRUE(CanTap("Pause"));
}

TEST_F(MenuFlowTest, FloatingButtonsStandInTheirOrderAndShrinkToStayClearOfThePlayButton) {
  constexpr int Count = 8;
  // Orders fall from 1000 for Extra0 to 993 for Extra7. A lower order stands higher in the column,
  // so Extra0 is nearest the play button.
  for (int i = 0; i < Count; ++i) {
    WriteAsset(fmt::format("Menus/FloatingButtons/Extra{}.yaml", i),
               fmt::format("extends: Menus/FloatingButton\nFloatingButtonPlace: {{Side: Right, Order: {}}}", 1000 - i));
  }
  EnterMenu();
  // The first limit is 100 above the play button's centre, with y growing upwards. Each button
  // then becomes the limit for the next.
  float below = ScreenRectOf(UI::MainMenuPlayButton::Instance()->GetNode()).Center().y + 100;
  for (int i = 0; i < Count; ++i) {
    const std::optional<Vec2> point = PointOf(fmt::format("Extra{}", i));
    ASSERT_TRUE(point) << i;
    EXPECT_GT(point->x, 900);
    // The exchange returns the previous height and stores this one, so one line checks both the
    // order and that no two buttons share a height.
    EXPECT_GT(point->y, std::exchange(below, point->y));
  }
}

TEST_F(MenuFlowTest, EachTabIsLabelledWithTheTitleOfItsPage) {
  EnterMenu();
  int titled = 0;
  for (const Ref<MenuBottomBarTabButton>& button : Scenes::FindAll<MenuBottomBarTabButton>(Search::All)) {
    const auto pages = Scenes::FindAll<TabView>(Search::All);
    const auto page = std::ranges::find(pages, button->TabType, [](const Ref<TabView>& view) { return view->TabType; });
    ASSERT_NE(page, pages.end()) << EnumName(button->TabType);
    const Ref<Node> title = (*page)->GetNode().FindDeep("Ribbon/Title");
    // Pages without a ribbon title have nothing to compare. The count checked after the loop keeps
    // the test from passing when nearly all are skipped.
    if (!title) continue;
    TabController::Instance()->ShowTab(button->TabType, true);
    RunSeconds(0.5);
    ++titled;
    EXPECT_EQ(button->GetNode().Find("Label")->Get<Text>()->PlainText(), title->Get<Text>()->PlainText())
        << EnumName(button->TabType);
  }
  EXPECT_GE(titled, 3);

  // The awards tab opens no page of its own but the leaderboards.
  const std::string awards = Scenes::World().FindDeep("Buttons/Awards/Label")->Get<Text>()->PlainText();
  Click("Buttons/Awards", 1);
  EXPECT_TRUE(std::ranges::any_of(Scenes::FindAll<Text>(), [&](const Ref<Text>& text) {
    return text->GetNode().Path().ends_with("Ribbon/Title") && IsOnScreen(text->GetNode()) &&
           text->PlainText() == awards;
  })) << awards;
}

TEST_F(MenuFlowTest, ABannerComesInBetweenTheSideButtonsAndCoversNone) {
  // At the top of both columns, where the banner comes in.
  constexpr int PerSide = 3;
  for (const char* side : {"Left", "Right"}) {
    // Orders run from -1000 to -998 on each side, low enough to put these buttons first.
    for (int i = 0; i < PerSide; ++i) {
      WriteAsset(
          fmt::format("Menus/FloatingButtons/{}{}.yaml", side, i),
          fmt::format("extends: Menus/FloatingButton\nFloatingButtonPlace: {{Side: {}, Order: {}}}", side, i - 1000));
    }
  }
  EnterMenu();
  SystemUI::SystemBanners::Post({{}, "A long enough title for the banner", "And a line under it.", nullptr});
  RunSeconds(1);
  const std::vector<Ref<SystemUI::SystemBanner>> banners = Scenes::FindAll<SystemUI::SystemBanner>();
  ASSERT_EQ(banners.size(), 1U);
  const Rect banner = ScreenRectOf(*banners.front()->GetNode().Find("Banner"));
  for (const char* side : {"Left", "Right"}) {
    for (int i = 0; i < PerSide; ++i) {
      const std::string name = fmt::format("{}{}", side, i);
      // Asserted before the node is looked up by name and dereferenced on the next line.
      ASSERT_TRUE(CanTap(name)) << name;
      EXPECT_FALSE(ScreenRectOf(*Scenes::World().FindDeep(name)).Overlaps(banner)) << name;
    }
  }
}

// Banners come in where a popup has its title.
TEST_F(MenuFlowTest, ABannerWaitsWhileAPopUpIsOpenAndOneCutShortByItComesAgain) {
  const auto banners = [] { return Scenes::FindAll<SystemUI::SystemBanner>().size(); };
  EnterMenu();
  SystemUI::SystemBanners::Post({{}, "On Home", "Comes in at once.", nullptr});
  RunSeconds(1);
  ASSERT_EQ(banners(), 1U);
  const Ref<PopUp> settings = PopUpsManager::ShowPopUp(PopUpType::Settings);
  SystemUI::SystemBanners::Post({{}, "Over a popup", "Waits for it to close.", nullptr});
  RunSeconds(1);
  EXPECT_EQ(banners(), 0U) << "a banner over the popup";
  settings->Close();
  // Each pass lasts 4 seconds, so the banners are sampled 1 and 5 seconds after the popup closes.
  // By the second sample the first banner must have gone and the next one come in.
  for (const char* title : {"On Home", "Over a popup"}) {
    RunSeconds(1);
    ASSERT_EQ(banners(), 1U);
    const Ref<SystemUI::SystemBanner> banner = Scenes::FindAll<SystemUI::SystemBanner>().front();
    EXPECT_EQ(banner->GetNode().FindDeep("Title")->Get<Text>()->GetText(), title) << "the one cut short comes first";
    RunSeconds(3);
  }
}

// They would cover the goal cards, or a tutorial's bubble, and wait for the menu.
TEST_F(MenuFlowTest, ABannerWaitsWhileALevelIsOnTheScreenOrATutorialShows) {
  const auto banners = [] { return Scenes::FindAll<SystemUI::SystemBanner>().size(); };
  EnterMenu();
  TabController::Instance()->ShowTab(TabType::Game, true);
  RunSeconds(1);
  SystemUI::SystemBanners::Post({{}, "Unlocked in a level", "Waits for the menu.", nullptr});
  RunSeconds(2);
  EXPECT_EQ(banners(), 0U) << "a banner over the goal cards";
  TabController::Instance()->ShowTab(TabType::Home, true);
  RunSeconds(1);
  ASSERT_EQ(banners(), 1U);

  // The result is asserted because a tutorial that failed to show would make the missing banner
  // below meaningless.
  ASSERT_TRUE(FTUE::FTUEController::Instance()->ShowFTUE(FTUEType::StarProgress, FTUECanvasType::Overlay, true));
  RunSeconds(1);
  EXPECT_EQ(banners(), 0U) << "a banner over the tutorial";
  FTUE::FTUEController::Instance()->HideCurrentFTUE();
  RunSeconds(1.5);
  EXPECT_EQ(banners(), 1U) << "the banner cut short comes again";
}

TEST_F(MenuFlowTest, TransitionsLiftAndLowerTheTopBar) {
  using enum TopBarTransition;
  EnterMenu();
  const MenuOverlayController& overlay = *MenuOverlayController::Instance();
  const auto is_up = [&] { return overlay.CurrentTopBar()->Get<Canvas>()->OverrideSorting; };
  // The steps build on each other and can't be reordered freely. EndLevelHearts is listed twice:
  // it is up after PauseHearts and down after EndLevelHeartsGameplay, so its result depends on the
  // state before it.
  const std::pair<TopBarTransition, bool> steps[] = {
      {PauseHearts, true},       {EndLevelHearts, true},        {EndLevelHeartsGameplay, false},
      {EndLevelHearts, false},   {GameplayEndLevel, true},      {MainMenu, true},
      {EndLevelMainMenu, false}, {TopBarEndLevelPigHide, true}, {EndLevelHeartsMainMenu, true}};
  for (const auto& [transition, up] : steps) {
    overlay.TopBarTransition(transition);
    EXPECT_EQ(is_up(), up) << EnumName(transition);
  }
  // The last step in the table left the bar up, and that is the state the restoring call has to
  // bring back.
  overlay.BringTopBarUp(false);
  overlay.BringTopBarBackToPreviousState();
  EXPECT_TRUE(is_up());
}

}  // namespace
}  // namespace Pellmar::Testing
