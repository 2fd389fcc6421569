/*
 * Follows a level from the drop of its heap to its end. The heap tests seed the randomness where
 * results must repeat, load a level, wait for play to begin and then measure how the physics
 * bodies settle. The others drive the countdown, failures, wins, reloads and retries directly, and
 * compare what is reported with a list of endings that the fixture gathers from the level's
 * events.
 */
#include <map>

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/text/text.h"
#include "events/recurring/garage/garage_sale_controller.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/countdown/countdown_timer_view.h"
#include "gameplay/goals/goal_card_tray_controller.h"
#include "gameplay/items/item_settling.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "menus/level/pause_popup.h"
#include "progression/combo/combo_bar_controller.h"
#include "progression/meta/meta_progression_system_controller.h"
#include "support/main_scene_test.h"

namespace Pellmar::Gameplay {
namespace {

class LevelLifeCycle : public Testing::MainSceneTest {
 protected:
  LevelLifeCycle() {
    // Endings are appended in the order in which they are raised, so a test can see a second one
    // as well as a wrong one.
    LevelController::OnLevelFail.Subscribe(Level(),
                                           [this](LevelFailReason reason) { endings_.push_back(EnumName(reason)); });
    LevelController::OnLevelComplete.Subscribe(Level(), [this] { endings_.emplace_back("Won"); });
  }

  static CountdownTimerController& Timer() { return *CountdownTimerController::Instance(); }
  static std::string ShownTime() { return Timer().View()->CountdownText->Value; }
  static bool Warns() { return Timer().View()->Get<Animator>()->GetBool("Timer_Low"); }

  // Play begins before taps and the countdown do; a test that needs those has to run a little
  // longer.
  static void AwaitItems() {
    RunUntil([] { return Level().Phase() == LevelController::LevelPhase::Playing; });
  }

  std::vector<std::string> endings_;
};

TEST_F(LevelLifeCycle, TheLargestHeapSettlesQuicklyInsideTheWalls) {
  Load(380);
  AwaitItems();
  ASSERT_GT(Level().Model.SpawnedItemNames.size(), 150);
  RunSeconds(2.5);
  const auto is_rolling = [](const Ref<Item>& item) { return glm::length(item->Rigidbody()->Velocity()) > 1; };
  // Allows up to seven items that still move faster than 1 unit a second.
  EXPECT_LT(std::ranges::count_if(Items(), is_rolling), 8);

  // The room spans wall to wall, and from the floor to 7 above it.
  const Bounds room{
      {Level().LeftWall()->Position().x, Level().Floor()->Position().y, Level().BotomWall()->Position().z},
      {Level().RightWall()->Position().x, Level().Floor()->Position().y + 7, Level().TopWall()->Position().z}};
  for (const Ref<Item>& item : Items()) EXPECT_TRUE(room.Contains(item->GetNode().Position())) << item->ID;
  RunUntil([] { return Physics::AwakeCount() == 0; });
}

TEST_F(LevelLifeCycle, TheLargestHeapIsAsleepWithinSixSecondsOfTheDrop) {
  // Without their pile settling ever more readily, these heaps took 6.5, 7.8 and 5.8 s: a few bodies jittered in place
  // against one another and kept each other awake.
  for (const int seed : {4, 8, 14}) {
    // Must come before the load, which is what draws on the random numbers.
    Entropy::Replace(seed);
    Load(380);
    AwaitItems();
    int steps = 0;
    // Each frame is exactly one physics step, so the count gives simulated time. The cap of 1000
    // steps, 20 seconds at 1/50 s each, ends the loop if the heap never sleeps; passing takes
    // fewer than 300.
    for (; Physics::AwakeCount() > 0 && steps < 1000; ++steps) RunFrame(Clock::PhysicsDelta);
    EXPECT_LT(steps * Clock::PhysicsDelta, 6) << "seed " << seed;
  }
}

TEST_F(LevelLifeCycle, TheSameSeedDropsTheSameHeapWhateverCameBefore) {
  // Another level's heap before it, and frames of 1/60 s that leave the steps of 1/50 s at another phase.
  const auto play = [](int frames_before) {
    Load(20);
    AwaitItems();
    RunFrames(frames_before);
    Entropy::Replace(5);
    Load(380);
    AwaitItems();
    RunSeconds(1.5);
    std::vector<Vec3> poses;
    for (const Ref<Item>& item : Items()) {
      poses.push_back(item->GetNode().Position());
      // Every item adds two vectors, its position and its turned up direction, so tilts are
      // compared along with places.
      poses.push_back(item->GetNode().Rotation() * Direction::Up);
    }
    return poses;
  };
  const std::vector<Vec3> first = play(0);
  // More than 280 vectors means more than 140 items, so a nearly empty board cannot pass.
  ASSERT_GT(first.size(), 280);
  for (const int frames_before : {1, 2, 3}) {
    const std::vector<Vec3> again = play(frames_before);
    ASSERT_EQ(again.size(), first.size());
    float furthest = 0;
    for (std::size_t i = 0; i < first.size(); ++i) furthest = std::max(furthest, glm::distance(again[i], first[i]));
    // Exactly zero is meant: the smallest difference in one step would grow as the items collide.
    EXPECT_EQ(furthest, 0) << frames_before << " frames before";
  }
}

TEST_F(LevelLifeCycle, TheHeapComesToRestWithTheItemsShowingTheSidesThatTheirCardsShow) {
  Load(380);
  AwaitItems();
  RunUntil([] { return Physics::AwakeCount() == 0; });
  int facing = 0;
  int edge_on = 0;
  int common = 0;
  for (const Ref<Item>& item : Items()) {
    if (item->Category != ItemCategory::Common) continue;
    // The sign only tells which of the two faces is up, and either will do here.
    const float cosine = std::abs(item->Get<ItemSettling>()->Facing());
    // Adding a comparison counts one when it holds. Facing means a cosine of at least about 0.707,
    // on edge one below 0.5; items between 45 and 60 degrees enter neither count.
    facing += cosine >= std::cos(glm::radians(45.0F));
    edge_on += cosine < std::cos(glm::radians(60.0F));
    ++common;
  }
  // Left to fall as they come, not half would lie within 45 degrees of it, and a third would stand on edge.
  EXPECT_GT(facing, common * 3 / 5);
  // Of 150 common items, more than 90 must face up or down and fewer than 25 may stand on edge.
  EXPECT_LT(edge_on, common / 6);
}

TEST_F(LevelLifeCycle, ShapesWhoseUndersideReadsAsSomethingElseRestTheRightWayUp) {
  // A saucer on its back is a bowl, a ladybird on its back a black flower. Left to fall as they come, most ladybirds
  // lay on their backs; about one in ten still does, so one heap alone can be unlucky.
  const std::vector<std::string> shapes{"TO_Saucer.", "DA_Ladybird."};
  // Holds, for each shape, how many lay upside down and how many there were, summed over the three
  // heaps.
  std::map<std::string, std::pair<int, int>> upside_down_of;
  for (const int seed : {1, 2, 3}) {
    Entropy::Replace(seed);
    Load(380);
    AwaitItems();
    RunUntil([] { return Physics::AwakeCount() == 0; });
    for (const std::string& shape : shapes) {
      for (const Ref<Item>& item : Items()) {
        if (!item->ID.starts_with(shape)) continue;
        ++upside_down_of[shape].second;
        // Here the sign does matter: a negative value is an item on its back.
        upside_down_of[shape].first += item->Get<ItemSettling>()->Facing() < 0;
      }
    }
  }
  for (const std::string& shape : shapes) {
    const auto [upside_down, count] = upside_down_of[shape];
    ASSERT_GT(count, 18) << shape;
    // The division rounds down, so of 20 items at most 3 may lie upside down. The check above
    // ensures that there are enough to judge by.
    EXPECT_LE(upside_down, count / 6) << shape << " of " << count;
  }
}

TEST_F(LevelLifeCycle, TapsAndTheCountdownBeginHalfASecondAfterTheHeapFalls) {
  Load(28);
  AwaitItems();
  const auto begun = [] { return std::pair(Board().TakesTaps(), Timer().IsActive()); };
  EXPECT_EQ(begun(), std::pair(false, false));
  // Brackets the half second: at 0.45 s neither has begun, at 0.55 s both have.
  RunSeconds(0.45);
  EXPECT_EQ(begun(), std::pair(false, false));
  RunSeconds(0.1);
  EXPECT_EQ(begun(), std::pair(true, true));
}

TEST_F(LevelLifeCycle, ALoadThatInterruptsAnotherLeavesOneWholeBoard) {
  Load(380);
  // Leaves the first load only four frames, so the second one cuts into it.
  RunFrames(4);
  Load(28);
  // With the reveal over at once, only the wait for the construction keeps items from staying hidden.
  RunFrames(3);
  GoalCardTrayView::IsRevealAnimationFinished = true;
  AwaitItems();

  // Counts what the second level should spawn for the current skill. The world's child count must
  // match too, which shows that nothing of the first level is left.
  int expected = 0;
  for (const ItemsData::Item& record : Level().CurrentLevelData().Items) {
    if (LevelController::ShouldSpawnBasedOnPlayerSkill(record.SkillLevel, Level().CurrentPlayerSkill()))
      expected += record.Count;
  }
  EXPECT_EQ(Items().size(), expected);
  EXPECT_EQ(Level().GameWorld->ChildCount(), expected);
  // A body left kinematic would hang in place instead of falling.
  for (const Ref<Item>& item : Items()) EXPECT_FALSE(item->Rigidbody()->IsKinematic());
}

TEST_F(LevelLifeCycle, TheCountdownWarnsAndRunsOutOnce) {
  Play(28);
  Timer().SetTime(31);
  EXPECT_EQ(std::pair(ShownTime(), Warns()), std::pair(std::string("00:31"), false));
  RunFrames();
  // The display rounds down, so one frame after 31 it reads 00:30, and the warning is on.
  EXPECT_EQ(std::pair(ShownTime(), Warns()), std::pair(std::string("00:30"), true));
  Timer().AddTime(45);
  EXPECT_EQ(Timer().View()->ExtraTimeLabel->Value, "+0:45");
  // Just under 31 plus 45 leaves a little under 76 seconds, shown as 01:15, and the warning goes
  // off again.
  EXPECT_EQ(std::pair(ShownTime(), Warns()), std::pair(std::string("01:15"), false));

  Timer().RemoveTime(500);
  // Taking more time than is left ends nothing within the call itself. The ending comes with the
  // frames that follow, and only once although several run at zero.
  EXPECT_TRUE(endings_.empty());
  RunFrames(5);
  EXPECT_EQ(std::pair(ShownTime(), Warns()), std::pair(std::string("00:00"), false));
  EXPECT_THAT(endings_, testing::ElementsAre("OutOfTime"));
}

TEST_F(LevelLifeCycle, TheCountdownStartsOnlyWhileALevelCanBePlayed) {
  const auto starts = [] {
    // Stops the timer first, so that the answer reflects this start and not an earlier one.
    Timer().StopTimer();
    Timer().StartTimer();
    return Timer().IsActive();
  };
  Load(28);
  EXPECT_FALSE(starts());
  RunUntil([] { return Timer().IsActive(); });
  Timer().SetFrozen(true);
  EXPECT_FALSE(starts());
  Timer().SetFrozen(false);

  Level().OutOfTime();
  Timer().StopTimer();
  // After a failure, closing a pause must not set the clock going, while a direct start does, as
  // when the player keeps playing. Once the level is lost, that start is refused too.
  PausePopup::OnResume.Raise();
  EXPECT_FALSE(Timer().IsActive());
  EXPECT_TRUE(starts()) << "keep playing";
  Level().LevelLost();
  EXPECT_FALSE(starts());
}

TEST_F(LevelLifeCycle, ALevelEndsOnceAndAWinDuringAFailureWaitsForKeepPlaying) {
  Play(28);
  Level().LevelFail(LevelFailReason::OutOfSpace);
  // The level has already failed for lack of space, so neither running out of time nor a
  // completion check may add an ending or count a loss by time.
  Level().OutOfTime();
  Level().CheckLevelComplete({});
  RunFrames(3);
  EXPECT_THAT(endings_, testing::ElementsAre("OutOfSpace"));
  EXPECT_EQ(Level().LostByTimeCount(), 0);

  Level().Resume();
  // Quitting in between adds no ending of its own, as the list compared below shows.
  Level().QuitLevel();
  RunFrames(3);
  Level().TestCompleteLevel();
  EXPECT_THAT(endings_, testing::ElementsAre("OutOfSpace", "Won"));
  EXPECT_TRUE(LevelPacksModel::Instance()->IsLevelCompleted("Audrey", 28));
  EXPECT_EQ(Progression::MetaProgressionSystemController::Instance()->TotalCollectedStars(), 1);
}

TEST_F(LevelLifeCycle, ALossWithFewerThanSevenGoalItemsMissingIsANearMiss) {
  GoalCardTrayController& goals = *GoalCardTrayController::Instance();
  for (const auto [missing, near_misses] : {std::pair(7, 0), std::pair(6, 1)}) {
    Play(28);
    // Clears every other objective, so that the first one alone sets the number of missing items.
    for (ItemsData::Item& objective : goals.Model.Objectives) objective.Count = 0;
    goals.Model.Objectives.front().Count = missing;
    EXPECT_EQ(goals.IsNearMiss(), missing < 7);
    Level().LevelFail(LevelFailReason::OutOfTime);
    // The counter carries over from one pass to the next: seven missing leaves it at 0, six raises
    // it to 1.
    EXPECT_EQ(Level().LostWithFewGoalsCount(), near_misses) << missing << " missing";
  }
}

TEST_F(LevelLifeCycle, ARoundKeepsItsGoalsOnARetryAndEarnsNoStar) {
  Play(100001);
  const auto goals = GoalCardTrayController::Instance()->Objectives();
  // A retry must bring the same goals back instead of drawing new ones.
  Level().ReloadLevel();
  AwaitItems();
  EXPECT_TRUE(SameFields(GoalCardTrayController::Instance()->Objectives(), goals));

  Level().TestCompleteLevel();
  // The win moves the INFINITE pack on to its second level but adds nothing to the stars.
  EXPECT_EQ(LevelPacksModel::Instance()->CurrentLevel("INFINITE"), 2);
  EXPECT_EQ(Progression::MetaProgressionSystemController::Instance()->TotalCollectedStars(), 0);
}

TEST_F(LevelLifeCycle, ALoadForgetsWhatTheEventsGatheredBeforeTheComboBarStartsAgain) {
  Play(28);
  auto& seasonal = *RecurringEvents::SeasonalEventsController::Instance();
  auto& garage = *RecurringEvents::GarageSale::GarageSaleController::Instance();
  seasonal.CollectLevelObject("HarvestFair");
  garage.CollectLevelLamps("HarvestSale", 2);
  // Starts at a value other than zero, so the test also fails if the reset is never raised.
  std::size_t gathered_at_reset = 99;
  Progression::ComboBarController::Instance()->OnMultiplierReset.Subscribe(Level(), [&](bool) {
    // Reads both events at the very moment of the reset: they must have forgotten their finds
    // before the combo bar announces it, not merely by the end of the frame.
    gathered_at_reset = seasonal.LevelCollectedObjects().size() + garage.LevelCollectedLamps().size();
  });
  Level().ReloadLevel();
  RunFrames();
  EXPECT_EQ(gathered_at_reset, 0U);
  // The handler refers to local variables, so it has to be removed before they go out of scope.
  Progression::ComboBarController::Instance()->OnMultiplierReset.Unsubscribe(&Level());
}

}  // namespace
}  // namespace Pellmar::Gameplay
