/*
 * Checks the tower page as the player sees it: boxes dropping, packing and falling, the camera,
 * flags, milestone bar, trophy button and pop-ups. The rules controller holds the numbers and the
 * page shows them when its tab opens, so tests change the rules while on Home, open the tab and
 * look after a chosen time. Many of those times are picked to catch an animation halfway, so
 * changing an animation's length can break a test whose logic still holds. Grow and Secure skip to
 * a tower at rest.
 */
#include "events/boxtower/world/box_tower_world.h"
#include "events/boxtower/world/box_tower_layout.h"

#include "core/extensions/int_extensions.h"
#include "engine/canvas/canvas.h"
#include "events/boxtower/popups/box_tower_pop_ups.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/boxtower/tab/box_tower_buttons.h"
#include "events/boxtower/tab/box_tower_milestone_progress_view.h"
#include "localization/tessiv.h"
#include "menus/overlay/menu_overlay_controller.h"
#include "offers/chains/chain_offers_configs.h"
#include "offers/chains/chain_offers_controller.h"
#include "support/log_capture.h"
#include "support/menu_test.h"
#include "tutorial/ftue_controller.h"
#include "tutorial/ftue_view.h"
#include "ui/popups/pop_up_type.h"

namespace Pellmar::Testing {
namespace {

using namespace BoxTower;
using testing::ElementsAre;

class TowerWorldTest : public MenuTest {
 protected:
  /// On Home, in a running contest whose first milestone is at 1000.
  TowerWorldTest() {
    EnterMenu();
    BoxTowerConfigs& configs = Config<BoxTowerConfigs>();
    configs.UnlockLevel = 1;
    // A first milestone at 1000 keeps small towers clear of reward pop-ups. Tests about milestones
    // lower it or build past it.
    configs.BoxTowerLevelsData = {{{1, 1}, {Milestone::Kind::Fixed, 1000}, {0}},
                                  {{2, 9}, {Milestone::Kind::Extra, 5}, {0}}};
    Saved().SetBoxTowerFTUE(true);
    Rules().SetSupportCraftingFTUE(true);
    Rules().CheckNewContest();
    Rules().UpdateContesTempVariables();
  }

  static BoxTowerController& Rules() { return *BoxTowerController::Instance(); }
  static TowerOfBoxes& Tower() { return *Scenes::Find<TowerOfBoxes>(Search::All); }
  static const std::vector<int>& Rows() { return Rules().SaveData().BoxTowerDistribution; }
  // The time run after the switch decides which moment of the page's opening animation a test
  // sees.
  static void Show(TabType type, double seconds) {
    TabController::Instance()->ShowTab(type, true);
    RunSeconds(seconds);
  }
  /// Leaves the page open and at rest on a tower with so many more boxes.
  static void Grow(int boxes) {
    Show(TabType::Home, 0.1);
    Rules().AddTowerHeight(boxes);
    // Without this the added boxes would count as newly won and drop in one by one when the page
    // opens.
    Rules().ResetLevelCollectedBoxes();
    Show(TabType::BoxTower, 2.5);
  }
  static void Secure() {
    Rules().TryBuildSupport(true);
    RunSeconds(1.5);
  }
  // Counts boxes whose mesh is switched on, so one that is held but still hidden does not count.
  static int ShownBoxes() {
    return static_cast<int>(
        std::ranges::count_if(Tower().Boxes, [](const auto& box) { return box->MeshRenderer()->IsEnabled(); }));
  }
};

TEST_F(TowerWorldTest, NewBoxesDropInTurnUnderACameraThatCanBeDraggedDown) {
  Grow(30);
  Show(TabType::Home, 0.1);
  Rules().AddTowerHeight(5);
  // At 0.65 seconds no new box has landed. After that one more shows every 0.3 seconds, so the
  // loop sees 30, 31 and so on up to 35.
  Show(TabType::BoxTower, 0.65);
  for (int shown = 30; shown <= 35; ++shown) {
    EXPECT_EQ(ShownBoxes(), shown);
    RunSeconds(0.3);
  }

  // At its highest the camera shows the top box just under the milestone bar.
  const Ref<BoxTowerCamera> viewer = Scenes::Find<BoxTowerCamera>();
  Node& camera = viewer->GetNode();
  const float top = camera.Position().y;
  EXPECT_NEAR(top, viewer->MinMaxY.y, 0.01);
  // Screen y grows upwards here, so a box under the bar has the smaller value.
  const float box = viewer->Camera()->WorldToScreen(Tower().TopBox()->GetNode().Position()).y;
  const float bar = ScreenRectOf(Scenes::Find<BoxTowerMilestoneProgressView>()->GetNode()).Y;
  EXPECT_LT(box, bar);
  EXPECT_GT(box, bar - 300);
  // The drop has to be over before the drag begins.
  RunSeconds(2);
  Input::Press(0, {540, 900});
  // The finger moves up in steps with a frame between them, so that the camera follows it as a
  // drag; pulling the view up lowers the camera.
  for (const float y : {1000.0F, 1100.0F, 1300.0F}) {
    RunFrames();
    Input::Move(0, {540, y});
  }
  RunFrames();
  EXPECT_LT(camera.Position().y, top - 2);
}

TEST_F(TowerWorldTest, ASupportPacksItsBoxesAndAFallLeavesOnlyThose) {
  Grow(5);
  Secure();
  EXPECT_THAT(Rows(), ElementsAre(3, 2));
  // In a bottom row of three the second box is the middle one and stands at the centre.
  EXPECT_NEAR(Tower().Boxes[1]->GetNode().LocalPosition().x, 0, 1e-4);
  // Indices count from 0, so 5 is the sixth box. Rows of 3 and 2 are full, which puts it first in
  // the third row.
  EXPECT_EQ(Tower().GetBoxDistribution(5), (TowerOfBoxes::Cell{0, 2}));

  Grow(14);
  Show(TabType::Home, 0.1);
  Rules().AddBonusBox(1);
  Rules().TowerFall();
  Show(TabType::BoxTower, 1);
  // 5 + 14 + 1 = 20 boxes are still there a second after opening, although the rules have already
  // counted the fall.
  EXPECT_EQ(Tower().GetNode().ChildCount(), 20);
  EXPECT_TRUE(Scenes::Find<FingerFlickView>());
  // The knocked boxes need time to reach the floor before they are removed, leaving the five that
  // were secured.
  RunSeconds(6);
  EXPECT_EQ(Tower().GetNode().ChildCount(), 5) << "every knocked box reaches the floor";
  EXPECT_THAT(Rows(), ElementsAre(3, 2));
}

TEST_F(TowerWorldTest, AWinOfHundredsOfBoxesMakesEachAsItDropsInAndTheFlagAtOnce) {
  Grow(300);
  Show(TabType::Home, 0.1);
  Rules().AddTowerHeight(200);
  Show(TabType::BoxTower, 0.65);
  EXPECT_EQ(Tower().Boxes.size(), 300) << "no new box is due yet";
  // 300 boxes and one flag.
  EXPECT_EQ(Tower().GetNode().ChildCount(), 301) << "the flag of the five hundredth box stands from the start";
  size_t most_in_a_frame = 0;
  for (int frame = 0; frame < 300; ++frame) {
    // The difference is unsigned and relies on the list not shrinking during a frame; a smaller
    // size would wrap to a huge number and fail the check below.
    const size_t before = Tower().Boxes.size();
    RunFrames();
    most_in_a_frame = std::max(most_in_a_frame, Tower().Boxes.size() - before);
  }
  EXPECT_EQ(most_in_a_frame, 1);
  // Long enough for the rest of the 200 boxes to drop, after which the page must give input back.
  RunSeconds(60);
  EXPECT_EQ(ShownBoxes(), 500);
  EXPECT_FALSE(Tower().Animating);
  EXPECT_TRUE(MenuOverlayController::InputEnabled());
}

TEST_F(TowerWorldTest, ABonusBoxIsShotOnceIntoItsSlot) {
  Grow(4);
  Rules().AddBonusBox(1);
  // The same bonus box is shot twice. The second shot finds it already placed, so the tower must
  // hold five boxes and list index 4 once.
  for (int shot = 0; shot < 2; ++shot) {
    Tower().ShootNewBox({0, -5, -3}, 0.5F, Ease::OutQuad, true);
    Rules().SeenBonusBox(1);
  }
  RunSeconds(1);
  ASSERT_EQ(Tower().Boxes.size(), 5);
  // Equal heights show that the new box landed in the same row as the fourth, not on top of it.
  EXPECT_NEAR(Tower().Boxes[4]->GetNode().Position().y, Tower().Boxes[3]->GetNode().Position().y, 0.01);
  EXPECT_THAT(Rules().SaveData().ToDoBoxesIndex, ElementsAre(4));
}

TEST_F(TowerWorldTest, LeavingInTheMiddleOfAnAnimationHoldsNothingUp) {
  Grow(0);
  // Securing an empty tower must pass without making a row.
  Secure();
  EXPECT_TRUE(Rows().empty());

  Grow(130);
  Rules().TryBuildSupport(true);
  EXPECT_EQ(Scenes::FindAll<BoxTowerSupportView>().size(), 4);
  EXPECT_TRUE(Rules().SupportCrafting());
  // Leaving cuts the crafting animation short. The flag has to be cleared then, since the
  // animation no longer reaches its end.
  Show(TabType::Home, 0.1);
  EXPECT_FALSE(Rules().SupportCrafting());

  Rules().AddTowerHeight(4);
  // At 0.9 seconds the four boxes are partly down. Going to another tab and back must still end
  // with all 134 shown and input on.
  Show(TabType::BoxTower, 0.9);
  Show(TabType::Store, 0.1);
  Show(TabType::BoxTower, 3);
  EXPECT_EQ(ShownBoxes(), 134);
  EXPECT_TRUE(MenuOverlayController::InputEnabled());
}

TEST_F(TowerWorldTest, WaitingMilestonesAreAnnouncedAndPresentedOneByOne) {
  // Milestones now stand at 3 and at 3 + 5 = 8.
  Config<BoxTowerConfigs>().BoxTowerLevelsData.front().Milestone.TargetHeight = 3;
  int reached = 0;
  // The callback writes to a local, so the subscription is tied to this object. Being declared
  // after the counter, it is destroyed before it.
  const Lifetime listening;
  BoxTowerMilestoneProgressView::OnReached.Subscribe(listening.Watch(), [&] { ++reached; });
  // Boxes are added in two lots of four because one addition gains a single level. Both milestones
  // are then waiting when the page opens.
  Rules().AddTowerHeight(4);
  Grow(4);
  for (int claimed = 0; claimed < 2; ++claimed) {
    EXPECT_EQ(Rules().MilestoneRewardsClaimed(), claimed);
    // Each announcement comes just before its own claim, so the second must wait until the first
    // reward is taken.
    EXPECT_EQ(reached, claimed + 1);
    Click("TapToClaim", 3.5);
  }
  EXPECT_EQ(Rules().MilestoneRewardsClaimed(), 2);
  EXPECT_FALSE(PopUpsManager::PopUpOpen());
}

TEST_F(TowerWorldTest, TheHeightIsCountedFromTheTowerAsItWasLastShown) {
  Grow(10);
  Show(TabType::Home, 0.1);
  Rules().AddTowerHeight(5);
  Rules().TowerFall();
  // The rules already count 0 boxes, but the page opens on the 10 + 5 that stood before the fall
  // and counts down as they drop.
  Show(TabType::BoxTower, 0.1);
  const Ref<Text> height = Scenes::Find<BoxTowerMilestoneProgressView>()->GetNode().FindDeep("Height")->Get<Text>();
  EXPECT_EQ(height->Value, "15") << "the boxes that are about to fall still stand";
  RunSeconds(6);
  EXPECT_EQ(height->Value, "0");
}

TEST_F(TowerWorldTest, AFlagBesideTheTopStandsForEachFiveHundredBoxesAndFallsWithThem) {
  // A flag is told from a box by lacking the box component; both are direct children of the tower.
  const auto flags = [] {
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& child : Tower().GetNode().Children())
      if (!child->Get<BoxTowerBox>()) found.push_back(child);
    return found;
  };
  Grow(499);
  EXPECT_TRUE(flags().empty());
  Grow(1);
  EXPECT_EQ(flags().size(), 1);
  // 499 + 1 + 1146 = 1646 boxes, which pass 500, 1000 and 1500.
  Grow(1146);
  ASSERT_EQ(flags().size(), 3);
  // Beside the tower's top rows, where the camera starts, and clear of the boxes.
  const Vec3 top = Tower().TopBox()->GetNode().LocalPosition();
  // Half the width of the longest row. A flag farther from the centre than this stands clear of
  // the boxes.
  const float half_row = Tower().Grid->CellSize.x * static_cast<float>(Tower().MaxRowLength) / 2;
  for (const Ref<Node>& flag : flags()) {
    EXPECT_GT(std::abs(flag->LocalPosition().x), half_row) << flag->Name();
    EXPECT_NEAR(flag->LocalPosition().y, top.y, 2) << flag->Name();
  }

  Show(TabType::Home, 0.1);
  Rules().TowerFall();
  Show(TabType::BoxTower, 6);
  EXPECT_TRUE(flags().empty()) << "nothing secured the tower";
}

TEST_F(TowerWorldTest, TheCountOnAFullBarLeavesThePrizeInSight) {
  Grow(1200);
  RunSeconds(1);
  Node& bar = Scenes::Find<BoxTowerMilestoneProgressView>()->GetNode();
  const Rect count = ScreenRectOf(*bar.FindDeep("Height"));
  const Rect prize = ScreenRectOf(*bar.FindDeep("Prize"));
  // Makes sure the label really shows a four-digit count, the wide case that could run into the
  // prize.
  EXPECT_GE(std::stoi(bar.FindDeep("Height")->Get<Text>()->Value), 1200) << "a full bar";
  EXPECT_FALSE(count.Overlaps(prize)) << count.X + count.Width << " reaches into " << prize.X;
}

TEST_F(TowerWorldTest, DecorationsThatFindNoRoomAreLeftOut) {
  Grow(0);
  BoxTowerLayout& layout = *Scenes::Find<BoxTowerLayout>();
  // Only the fields named are overwritten, so a value set by one call stays for the next.
  const auto decorate = [&](std::string_view fields) {
    OverwriteFromJson(fields, layout);
    layout.TesWallObjects();
    return layout.WallObjects.size();
  };
  EXPECT_GT(decorate("{}"), 1U);
  // No wall is a million units wide, so after the first object no other place is far enough away.
  EXPECT_EQ(decorate(R"({"MinObjectDistance": 1e6})"), 1U) << "each would stand on the first";
  const LogCapture errors;
  // The spacing goes back to 0 here, so the range alone leaves no room. The capture starts just
  // before this call and holds only what it logs.
  EXPECT_EQ(decorate(R"({"MinMaxX": [-40, 40], "MinObjectDistance": 0})"), 0U);
  EXPECT_FALSE(errors.Lines.empty());
}

TEST_F(TowerWorldTest, ThePlaceOfAPlayerWhoIsNotRankedReadsAsADash) {
  Show(TabType::BoxTower, 1);
  const Ref<BoxTowerContestButton> button = Scenes::Find<BoxTowerContestButton>();
  ASSERT_TRUE(button);
  const Ref<Text> rank = button->GetInChildren<Text>();
  EXPECT_TRUE(rank->Value.ends_with("th")) << rank->Value;
  for (const std::string& contest : {"", "BoxTower_gone"}) {
    // Initialising again with an id under which the player has no place rewrites the label in use.
    button->Initialize(contest);
    EXPECT_EQ(rank->Value, "-") << contest;
  }
}

// The English ordinal would be a foreign word on the trophy of every other language.
TEST_F(TowerWorldTest, ThePlaceOnTheTrophyReadsInThePlayersLanguage) {
  Show(TabType::BoxTower, 1);
  const Ref<BoxTowerContestButton> button = Scenes::Find<BoxTowerContestButton>();
  ASSERT_TRUE(button);
  const int place = button->Rank();
  ASSERT_GE(place, 1);
  const std::string number = std::to_string(place);
  // Only English has ordinal endings worked out from the number. For place 12 the others read 12.,
  // 12位, 12-е and #12.
  const std::pair<std::string, std::string> cases[] = {{"en", IntExtensions::ToPlacingString(place)},
                                                       {"de", number + "."},
                                                       {"ja", number + "位"},
                                                       {"ru", number + "-е"},
                                                       {"ar", "#" + number}};
  for (const auto& [language, shown] : cases) {
    Tessiv::ChangeSelectedLanguageId(language);
    // The label is written on initialising, so it is done again after each change of language.
    button->Initialize(BoxTowerController::CurrentContestID());
    EXPECT_EQ(button->GetInChildren<Text>()->Value, shown) << language;
  }
  // The language is chosen through a static call and would outlast this test; others here expect
  // English labels.
  Tessiv::ChangeSelectedLanguageId("en");
}

TEST_F(TowerWorldTest, TheTowerLevelLessonLaysTheBarDownAndSpotlightsAllOfIt) {
  Show(TabType::BoxTower, 2);
  BoxTowerMilestoneProgressView& bar = *Scenes::Find<BoxTowerMilestoneProgressView>();
  // The bar has to stand upright first, or the lesson would have nothing to lay down.
  bar.SetVertical(true);
  RunSeconds(0.5);
  bool laid_down = false;
  const Lifetime listening;
  bar.OnVerticalToggled.Subscribe(listening.Watch(), [&](bool vertical) { laid_down = !vertical; });
  Click("Level", 1);
  const Ref<FTUE::FTUEView> lesson = FTUE::FTUEController::Instance()->IsFTUEOpen(FTUEType::TowerLevel);
  ASSERT_TRUE(lesson);
  EXPECT_FALSE(bar.IsShowingVertical);
  EXPECT_TRUE(laid_down) << "the page takes its floating buttons back with the bar laid down";

  // Starts from an inverted box and widens it corner by corner, which also holds for parts that
  // are turned with the bar.
  const auto bounds = [](Node& node) {
    Vec2 low(1e9F);
    Vec2 high(-1e9F);
    for (const Vec3& corner : node.Box().WorldCorners()) {
      low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
      high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return std::pair(low, high);
  };
  const auto [window_low, window_high] = bounds(*lesson->GetNode().Find("Overlay/Window"));
  // Checked part by part, because a child may reach beyond the body that holds it.
  for (const char* part : {"Holder/Body", "Holder/Body/Level", "Holder/Body/Prize"}) {
    const auto [low, high] = bounds(*bar.GetNode().Find(part));
    EXPECT_TRUE(low.x >= window_low.x && low.y >= window_low.y && high.x <= window_high.x && high.y <= window_high.y)
        << part << " lies outside the spotlight";
  }
}

TEST_F(TowerWorldTest, ANewWeekOnThePageWaitsUntilTheOfferChainsHaveShown) {
  using ChainOffers::ChainOffersController;
  Show(TabType::BoxTower, 3);
  Config<ChainOffers::ChainOffersConfigs>().UnlockLevel = 1;
  ChainOffersController::Instance()->TryShowOffers();
  ASSERT_TRUE(ChainOffersController::Instance()->IsShowing());
  // Set by hand, with the event handler called directly, to act out a week that changes while the
  // page is open.
  Rules().JustStartedContest = true;
  Rules().OnContestChanged();
  RunSeconds(3);
  EXPECT_FALSE(PopUpsManager::IsOpen<NewChallengePopUp>());
  // At most five steps back, so the test fails rather than hangs if a chain will not close.
  for (int closed = 0; closed < 5 && ChainOffersController::Instance()->IsShowing(); ++closed) Back(1);
  RunSeconds(3);
  EXPECT_TRUE(PopUpsManager::IsOpen<NewChallengePopUp>());
}

// Has no fixture of its own set-up because TowerWorldTest enters the menu in its constructor,
// while this test must choose the level it enters with.
class EndlessTowerTest : public MenuTest {};

TEST_F(EndlessTowerTest, TheGameOpensOnTheTowerWhoseChapterBarLeadsToTheJournal) {
  Saved().SetBoxTowerFTUE(true);
  // Entering with the total number of levels stands for a player who has finished them all, and
  // that makes the game open on the tower instead of Home.
  EnterMenu(Gameplay::LevelPacksModel::Instance()->TotalLevels());
  EXPECT_EQ(CurrentTab(), TabType::BoxTower);
  // Pop-ups that open on arrival are closed second by second until the bar can be tapped, for at
  // most 20 seconds.
  for (int second = 0; second < 20 && !CanTap("Chapter"); ++second) {
    for (const Ref<PopUp>& popup : Scenes::FindAll<PopUp>()) popup->Closed();
    RunSeconds(1);
  }
  EXPECT_TRUE(Shows("Round 1"));
  Click("Chapter");
  EXPECT_TRUE(IsOpen(PopUpType::InfiniteChapterJournal));
}

}  // namespace
}  // namespace Pellmar::Testing
