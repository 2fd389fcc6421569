/*
 * Drives the carousel of character packs in the running menu through taps, swipes and tab changes,
 * and checks where the view stands, what opens and what a star won in a level sets off. Saved
 * state that the menu should find is written before EnterMenu, and everything else comes after it.
 * The star tests win a level while another tab is showing, come back, and then close pop-ups as
 * they appear.
 */
#include "characters/collection/backpack_buttons.h"
#include "characters/collection/character_items_screen.h"
#include "characters/collection/character_pack.h"
#include "gameplay/levels/level_packs_model.h"
#include "support/menu_test.h"
#include "ui/popups/pop_up_type.h"

namespace Pellmar::CharacterItems {
namespace {

class Carousel : public Testing::MenuTest {
 protected:
  static CharacterItemsScreen& Screen() { return *CharacterItemsScreen::Instance(); }
  static void GoTo(TabType tab, double seconds) {
    TabController::Instance()->ShowTab(tab);
    RunSeconds(seconds);
  }
  // The level is won and the star feedback updated while the store is showing, so the star sets
  // out only on the return home. The seconds decide how much of it has run when the caller looks:
  // 0.7 cuts it short, and 0 leaves all the pop-ups to SitThrough.
  static void ComeHomeFromAWin(double seconds) {
    GoTo(TabType::Store, 1);
    WinLevels(1);
    Screen().UpdateStarFeedback();
    GoTo(TabType::Home, seconds);
  }
  // Calls the swipe handler directly instead of moving a pointer, then waits 0.6 seconds before
  // the caller reads the view.
  static void Swipe(SwipeDirection direction) {
    Screen().ClosedPackInteractionGameObject()->Get<CorvaneEventTrigger>()->OnSwiped(direction);
    RunSeconds(0.6);
  }
  /// Closes each popup as it comes, and names them.
  static std::vector<PopUpType> SitThrough(int seconds) {
    std::vector<PopUpType> seen;
    // The wait sits in the loop's step, so each pass looks first: with 3 seconds it looks at 0, 1
    // and 2. A pop-up that appears during the last wait is not listed, and one still there a
    // second after Closed() would be listed twice.
    for (int second = 0; second < seconds; ++second, RunSeconds(1)) {
      for (const Ref<PopUp>& popup : Scenes::FindAll<PopUp>()) {
        seen.push_back(popup->Type);
        popup->Closed();
      }
    }
    return seen;
  }
};

TEST_F(Carousel, OnlyReachedBackpacksOpenAndAQuickSecondTapIsIgnored) {
  EnterMenu(4);
  Swipe(SwipeDirection::Right);
  EXPECT_EQ(Screen().CurrentPack(), 0);
  // Six swipes for five steps: the sixth must stop at pack 5. That last view is left out of the
  // text check, but like the others it must not open.
  for (int view = 1; view <= 6; ++view) {
    Swipe(SwipeDirection::Left);
    EXPECT_EQ(Screen().CurrentPack(), std::min(view, 5));
    Click("ClosedPack");
    EXPECT_FALSE(Screen().IsCracterPackOpen());
    // A neighbour still to come says at which level they arrive.
    const int arrival = Gameplay::LevelPacksModel::Instance()->GetLevelNumber({Screen().CurrentPackID(), 1});
    if (view < 5) EXPECT_TRUE(Shows(fmt::format("Unlocks at level {}", arrival))) << view;
  }
  Click("Buttons/Home", 1);
  EXPECT_TRUE(Screen().IsCurrentPack());

  // The second tap comes 0.2 seconds after the first. It must not close the pack again, and the
  // opening must be counted once.
  Click("ClosedPack", 0.2);
  Click("OpenPack", 1);
  EXPECT_TRUE(Screen().IsCracterPackOpen());
  EXPECT_EQ(Saved().OpenedCharacterScreenCount(), 1);
  EXPECT_FALSE(CanTap("Open2"));
  Click("Open1");
  EXPECT_TRUE(IsOpen(PopUpType::CharacterItemDescription));
  Back();
  // The same tap as the ignored one, but made later: now it leads back to where PlayButton can be
  // tapped.
  Click("OpenPack", 1);
  EXPECT_TRUE(CanTap("PlayButton"));
}

// Read from the right, the first pack and its dot are the rightmost: the next pack comes in from the left, brought by a
// swipe to the right.
TEST_F(Carousel, PacksRunTheWayTheLanguageReads) {
  EnterMenu(4);
  for (const auto& [language, onward, back] : {std::tuple("en", SwipeDirection::Left, SwipeDirection::Right),
                                               {"ar", SwipeDirection::Right, SwipeDirection::Left}}) {
    SCOPED_TRACE(language);
    Tessiv::ChangeSelectedLanguageId(language);
    // At pack 0 a swipe back has nowhere to go. If the directions were not mirrored for Arabic,
    // this one would move on to pack 1.
    Swipe(back);
    EXPECT_EQ(Screen().CurrentPack(), 0);
    Swipe(onward);
    EXPECT_EQ(Screen().CurrentPack(), 1);
    // Direction must be positive only when the swipe onward is to the left, and the two dots must
    // stand in the matching order.
    const int from = Screen().GetCurrentPack()->Get<Animator>()->GetInteger("Direction");
    EXPECT_EQ(from > 0, onward == SwipeDirection::Left) << "slides in from the side it lies on";
    const float first = ScreenRectOf(*Screen().GetNode().FindDeep("Dot1")).X;
    const float second = ScreenRectOf(*Screen().GetNode().FindDeep("Dot2")).X;
    EXPECT_EQ(first < second, onward == SwipeDirection::Left) << "the first dot stands where the first pack lies";
    Swipe(back);
    EXPECT_EQ(Screen().CurrentPack(), 0);
  }
  // The loop ends in Arabic, so English is put back.
  Tessiv::ChangeSelectedLanguageId("en");
}

TEST_F(Carousel, APressThatOutlastsTheInputOpensNothing) {
  EnterMenu(4);
  const Ref<CorvaneEventTrigger> area = Screen().ClosedPackInteractionGameObject()->Get<CorvaneEventTrigger>();
  // Input goes off during the press itself, so the rest of the same click meets a screen that no
  // longer takes it.
  area->OnPressedDown.Subscribe(area, [] { Screen().SetInputEnabled(false); });
  Click("ClosedPack");
  EXPECT_FALSE(Screen().IsCracterPackOpen());
}

TEST_F(Carousel, AStarCutShortByLeavingFliesAgain) {
  EnterMenu(1);
  ComeHomeFromAWin(0.7);
  // ShootStar is down already though the star has not been counted, so the second visit cannot go
  // by that flag alone to bring 0/3 up to 1/3.
  EXPECT_FALSE(Screen().ShootStar);
  EXPECT_TRUE(Shows("0/3"));
  GoTo(TabType::Store, 1);
  GoTo(TabType::Home, 4);
  EXPECT_TRUE(Shows("1/3"));
  EXPECT_TRUE(CanTap("ClosedPack"));
}

TEST_F(Carousel, AStarWithNoPolaroidToFillLetsTheMenuGoOn) {
  EnterMenu(1);
  int finished = 0;
  // Subscribed before ShowCurrent, so that an end reported at once is counted too. No level is won
  // here, yet the end must be reported exactly once.
  Screen().OnAnimationFinished.Subscribe(&Screen(), [&] { ++finished; });
  Screen().UpdateStarFeedback();
  Screen().ShowCurrent(true);
  RunSeconds(1);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Screen().ShootStar);
}

TEST_F(Carousel, ASecondArrivalCollectsNothingTwice) {
  EnterMenu(3);
  ComeHomeFromAWin(2);
  // One win, but two forced arrivals. The first brings up a single item description, the second
  // nothing for seven seconds.
  Screen().GetCurrentPack()->ForceStarEntered();
  EXPECT_EQ(SitThrough(3), std::vector{PopUpType::CharacterItemDescription});
  Screen().GetCurrentPack()->ForceStarEntered();
  EXPECT_TRUE(SitThrough(7).empty());
  EXPECT_TRUE(Shows("1/5"));
}

TEST_F(Carousel, ANeighbourWhoIsKnownAlreadyStillGetsTheirBackpackUnlocked) {
  // Set before EnterMenu so that the menu starts with it. It keeps the new neighbour's card away
  // but must not keep the pack locked.
  Saved().SetStoryNewSeen("James", true);
  EnterMenu(29);
  ComeHomeFromAWin(0);
  const std::vector<PopUpType> seen = SitThrough(30);
  EXPECT_EQ(std::ranges::count(seen, PopUpType::Character_End), 1);
  EXPECT_EQ(std::ranges::count(seen, PopUpType::Character_New), 0);
  EXPECT_EQ(Screen().CurrentPackID(), "James");
  EXPECT_FALSE(Screen().GetCurrentPack()->Locked());
  EXPECT_TRUE(CanTap("PlayButton"));
}

TEST_F(Carousel, TheLastFarewellLeadsToTheTower) {
  // Starts one level short of the total, so the win below is the last one. The first SitThrough
  // clears whatever entering brings up and keeps it out of the later count.
  EnterMenu(Packs().TotalLevels() - 1);
  SitThrough(10);
  ComeHomeFromAWin(0);
  EXPECT_EQ(std::ranges::count(SitThrough(20), PopUpType::Character_End), 1);
  EXPECT_EQ(CurrentTab(), TabType::BoxTower);
  EXPECT_EQ(Screen().CurrentPack(), 5);
}

TEST_F(Carousel, TheNextNeighbourIsAnnouncedFromLevelTenUntilTheFirstPackIsDone) {
  // The wins add up over the rounds to 8, 9, 29 and 30, so the next level is 9, 10, 30 and 31.
  // That checks both sides of each end of the range.
  for (const auto& [more_won, shown] : {std::pair(8, false), {1, true}, {20, true}, {1, false}}) {
    EnterMenu(more_won);
    SitThrough(3);
    // Search::All also finds the button while it is hidden, which two of the four rounds expect.
    const auto button = Scenes::Find<NextCharacterFloatingButton>(Search::All);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->GetNode().IsActive() && Shows("Level 31"), shown)
        << "at level " << Packs().GetCurrentLevelNumber();
  }
}

}  // namespace
}  // namespace Pellmar::CharacterItems
