/*
 * Tests the daily to-do list: how tasks are drawn and swapped, how play moves their progress, and
 * how the tower page, popups and tab badge show it. The fixture writes to the save record and
 * config directly, so a test can start from exact tasks instead of a random draw. Menu tests call
 * EnterWithNoTasks, add tasks, report progress, then show the tower's tab and run time forward.
 * Initialize stands for a launch and fills the list up to its daily limit.
 */
#include "engine/time/wall_clock.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/boxtower/todo/to_do_list_controller.h"
#include "events/boxtower/todo/to_do_list_screens.h"
#include "events/boxtower/todo/to_do_list_view.h"
#include "events/boxtower/todo/to_do_view.h"
#include "gameplay/generator/level_generator_controller.h"
#include "gameplay/items/item.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "localization/tessiv.h"
#include "localization/tessiv_text.h"
#include "support/menu_test.h"

namespace Pellmar::Testing {
namespace {

using BoxTower::BoxTowerController;
using BoxTower::BoxTowerToDoConfig;
using BoxTower::ToDoListController;
using BoxTower::ToDoListModel;
using Gameplay::LevelController;

class ToDoListTest : public MenuTest {
 protected:
  static ToDoListController& List() { return *ToDoListController::Instance(); }
  static BoxTowerSaveData& Record() { return ToDoListModel::SaveData(); }
  // Writes a task straight into the record, past the draw and its limit. The ID and action come
  // from the config entry of the same type, which must exist because the result is dereferenced
  // unchecked. The actor names the item, item group or power-up for types that need one.
  static void Add(ToDoType type, int target, const std::string& actor = {}) {
    const auto& task = *FindEntry(ToDoListModel::Config().ToDoTasks, &BoxTower::ToDoTask::ToDoType, type);
    Record().CreateTask(task.ID, target, type, task.ToDoAction, WallClock::LocalNow(), actor);
  }
  /// On the Home page, with the tower in play and the list empty.
  static void EnterWithNoTasks() {
    // Both are set before the menu is entered, so that it opens with the tower in play. Clearing
    // comes last, after anything that entering the menu may have put on the list.
    Config<BoxTower::BoxTowerConfigs>().UnlockLevel = 1;
    Record().BoxTowerFTUE = true;
    EnterMenu();
    for (const Ref<PopUp>& popup : Scenes::FindAll<PopUp>()) popup->Closed();
    BoxTowerController::Instance()->JustStartedContest = false;
    List().ClearToDoList();
  }
  static void ShowTab(TabType tab, double seconds) {
    TabController::Instance()->ShowTab(tab, true);
    RunSeconds(seconds);
  }
};

TEST_F(ToDoListTest, EveryDayGetsItsTasksWithOneLevelTaskAtMost) {
  for (const bool endless : {false, true}) {
    // The plain pass has to come first, since the wins are not undone within the test. Sixty days
    // of three tasks give 180 draws, enough to expect the whole pool in the set.
    if (endless) WinLevels(Gameplay::LevelPacksModel::Instance()->TotalLevels());
    std::set<ToDoType> drawn;
    for (int day = 0; day < 60; ++day) {
      WallClock::Skip(TimeSpan::FromDays(1));
      List().Initialize();
      ASSERT_EQ(Record().ActiveTaskCount(), 3) << "day " << day;
      int level_tasks = 0;
      for (const ToDoSaveData* task : List().TodaysTasks()) {
        drawn.insert(task->ToDoType);
        level_tasks += task->ID.ends_with("_LEVELS") ? 1 : 0;
      }
      EXPECT_LE(level_tasks, 1);
    }
    EXPECT_EQ(drawn.size(), endless ? 14U : 11U);
  }
}

TEST_F(ToDoListTest, FinishedTasksCountTowardsTheLimitAndASmallPoolEndsTheDraw) {
  // A target of 0 is met by a progress of 0, so this task is finished from the start. It still
  // takes a place: with the chapter task that makes two, and Initialize draws one more.
  Add(ToDoType::Coins, 0);
  Add(ToDoType::Chapter, 1);
  List().Initialize();
  EXPECT_EQ(Record().TodaysTaskCount(), 3);
  Config<BoxTowerToDoConfig>().ToDoTasks.resize(1);
  List().ReplaceAllTasks();
  EXPECT_EQ(Record().TodaysTaskCount(), 1);
  EXPECT_EQ(List().TryReplaceTask("ANY_ITEMS"), nullptr);
}

TEST_F(ToDoListTest, AFailedSwapLosesNothing) {
  WinLevels(Gameplay::LevelPacksModel::Instance()->TotalLevels());
  // These three tasks already fill the day's limit, so Initialize adds nothing and the list is
  // known exactly when the swaps are tried.
  Add(ToDoType::Chapter, 2);
  Add(ToDoType::Milestone, 1);
  Add(ToDoType::EasyLevel, 2);
  List().Initialize();
  // The only hard tasks left are level tasks, and one of those is active.
  EXPECT_EQ(List().TryReplaceTask("CHAPTER"), nullptr);
  EXPECT_EQ(List().TryReplaceTask("GONE"), nullptr);
  EXPECT_EQ(Record().TodaysTaskCount(), 3);
  EXPECT_EQ(Record().TotalDailyTasksReplaced, 0);
}

TEST_F(ToDoListTest, PowerUpsCountOnlyWhenNoFailureComesBeforeTheWin) {
  EnterWithNoTasks();
  Add(ToDoType::PowerUp, 2, "Magnet");
  const auto use = [](PowerUpType type) { Gameplay::PowerUpsController::OnPowerUpUsed(type); };
  // Uses wait for the win before they count. The first Magnet is lost with the failure and Undo
  // does not match the task's actor, so the win turns 0 into 1.
  use(PowerUpType::Magnet);
  LevelController::OnLevelFail({});
  use(PowerUpType::Undo);
  use(PowerUpType::Magnet);
  EXPECT_EQ(Record().Tasks[0].Progress, 0);
  LevelController::OnLevelComplete();
  EXPECT_EQ(Record().Tasks[0].Progress, 1);
  // Three more uses give 1 + 3 = 4, as progress is not cut off at the target of 2.
  for (int i = 0; i < 3; ++i) use(PowerUpType::Magnet);
  LevelController::OnLevelComplete();
  EXPECT_EQ(Record().Tasks[0].Progress, 4);
  EXPECT_EQ(BoxTowerController::Height(), 1);
}

TEST_F(ToDoListTest, AGeneratedRoundHoldsTheItemsThatATaskStillNeeds) {
  const auto generate = [] {
    return BoxTower::LevelGeneratorController::Instance()->GenerateLevel(1, PlayerSkill::Average);
  };
  const auto plain = generate().Items.size();
  Add(ToDoType::ItemGroup, 12, "Toys");
  Add(ToDoType::Item, 9, "AU_Teapot.Blue");
  // The group task has 12 - 9 = 3 to go and the teapot task its full 9. These remainders become
  // the counts of two items added after the round's own, the named item ahead of the group.
  Record().Tasks[0].Progress = 9;
  const auto items = generate().Items;
  ASSERT_EQ(items.size(), plain + 2);
  EXPECT_EQ(items[plain].ID, "AU_Teapot.Blue");
  EXPECT_EQ(items[plain].Count, 9);
  EXPECT_THAT(items.back().ItemGroups, testing::Contains(ItemGroup::Toys));
  EXPECT_EQ(items.back().Count, 3);
}

TEST_F(ToDoListTest, CardsThatFinishTogetherShootABoxEachAndPayTheListOnce) {
  EnterWithNoTasks();
  Add(ToDoType::Item, 3, "AU_Teapot.Blue");
  Add(ToDoType::Chapter, 1);
  ShowTab(TabType::BoxTower, 2);
  List().UpdateTaskProgress(ToDoType::Item, 1);
  EXPECT_EQ(Scenes::Find<BoxTower::ToDoView>()->GetAllInChildren<Gameplay::Item>().size(), 1U);

  int popups = 0;
  // The handler holds a reference to a local counter, so it must be unsubscribed before the test
  // returns. The checks in between are EXPECT, which carry on after a failure.
  PopUpsManager::OnPopupShow.Subscribe(&List(), [&] { ++popups; });
  List().UpdateTaskProgress(ToDoType::Chapter, 1);
  List().UpdateTaskProgress(ToDoType::Item, 2);
  RunSeconds(3);
  EXPECT_THAT(Record().ToDoBoxesIndex, testing::ElementsAre(0, 1));
  EXPECT_TRUE(PopUpsManager::IsOpen<ToDoListCompletePopUp>());
  EXPECT_EQ(popups, 1);
  PopUpsManager::OnPopupShow.Unsubscribe(&List());
}

TEST_F(ToDoListTest, TheTabsCountComesWithAFinishedTaskGoesOnceSeenAndEndsWithTheDayWithNothingElseHappening) {
  EnterWithNoTasks();
  const auto tower = [] { return BadgeCount("BoxTowerNotificationView"); };
  Add(ToDoType::Chapter, 1);
  Add(ToDoType::Coins, 1000);
  List().Initialize();
  RunFrames(1);
  EXPECT_EQ(tower(), "");
  List().UpdateTaskProgress(ToDoType::Chapter, 1);
  RunFrames(1);
  EXPECT_EQ(tower(), "1");
  ShowTab(TabType::BoxTower, 3);
  EXPECT_EQ(tower(), "") << "not on its own tab";
  for (const Ref<PopUp>& popup : Scenes::FindAll<PopUp>()) popup->Closed();
  ShowTab(TabType::Home, 1);
  EXPECT_EQ(tower(), "") << "the page has shown it finish";

  List().UpdateTaskProgress(ToDoType::Coins, 1000);
  RunFrames(1);
  EXPECT_EQ(tower(), "1");
  // Moves the clock to half a second before midnight. After 0.4 s the day has 0.1 s left and the
  // badge stays; 0.2 s later the day is over and it goes, without a call to the list.
  WallClock::Skip(WallClock::LocalToday().AddDays(1) - WallClock::LocalNow() - TimeSpan::FromSeconds(0.5));
  RunSeconds(0.4);
  EXPECT_EQ(tower(), "1");
  RunSeconds(0.2);
  EXPECT_EQ(tower(), "") << "a new day, whose tasks come with the next launch";
}

TEST_F(ToDoListTest, ARestartBeforeTheLastAnimationStillPaysTheList) {
  EnterWithNoTasks();
  Config<BoxTowerToDoConfig>().DailyTaskLimit = 1;
  Add(ToDoType::Chapter, 1);
  List().UpdateTaskProgress(ToDoType::Chapter, 1);
  // Stands for the relaunch: the task is done, but the tower's page has not been shown yet, so the
  // record alone has to lead to the popup.
  List().Initialize();
  ShowTab(TabType::BoxTower, 1);
  ASSERT_TRUE(PopUpsManager::IsOpen<ToDoListCompletePopUp>());
  // One task done, one tick.
  const Ref<Node> ticks = Scenes::Find<ToDoListCompletePopUp>()->GetNode().Find("Frame/Trim/Ticks");
  std::vector<bool> shown;
  for (const char* tick : {"Tick1", "Tick2", "Tick3"}) shown.push_back(ticks->Find(tick)->IsActive());
  EXPECT_THAT(shown, testing::ElementsAre(true, false, false));
}

TEST_F(ToDoListTest, AShorterListShowsAsManyCardsAndChecklistSlotsAsItHasTasks) {
  EnterWithNoTasks();
  Config<BoxTowerToDoConfig>().DailyTaskLimit = 2;
  Add(ToDoType::Chapter, 1);
  Add(ToDoType::Coins, 500);
  List().UpdateTaskProgress(ToDoType::Chapter, 1);
  ShowTab(TabType::BoxTower, 3);
  Scenes::Find<BoxTower::ToDoListView>()->InfoButtonClicked();
  RunSeconds(0.5);

  const Ref<Node> panel = Scenes::Find<BoxTower::ToDoInfoDropDownView>(Search::All)->GetNode().Find("Panel");
  std::vector<bool> slots;
  std::vector<bool> ticks;
  for (const char* mark : {"Marks/Mark1", "Marks/Mark2", "Marks/Mark3"}) {
    slots.push_back(panel->Find(mark)->IsActive());
    ticks.push_back(panel->Find(mark)->Find("Tick")->IsActive());
  }
  EXPECT_THAT(slots, testing::ElementsAre(true, true, false));
  EXPECT_THAT(ticks, testing::ElementsAre(true, false, false));
  int cards = 0;
  for (const Ref<BoxTower::ToDoView>& card : Scenes::FindAll<BoxTower::ToDoView>()) cards += card->GetNode().IsActive();
  EXPECT_EQ(cards, 2);
}

TEST_F(ToDoListTest, ACardsNounTakesTheFormThatTheCountLeftAsksFor) {
  EnterWithNoTasks();
  Add(ToDoType::AnyItem, 249);
  Add(ToDoType::EasyLevel, 3);
  Add(ToDoType::Coins, 150);
  // Leaves 3 - 2 = 1 easy level. The other counts, 249 and 150, end in 49 and 50, and Arabic puts
  // endings from 11 to 99 in one plural class.
  List().UpdateTaskProgress(ToDoType::EasyLevel, 2);
  Tessiv::ChangeSelectedLanguageId("ar");
  ShowTab(TabType::BoxTower, 3);

  std::vector<std::string> texts;
  for (const Ref<BoxTower::ToDoView>& card : Scenes::FindAll<BoxTower::ToDoView>())
    for (const Ref<TessivTmpUiText>& text : card->GetNode().GetAllInChildren<TessivTmpUiText>())
      texts.push_back(text->Text());
  Tessiv::ChangeSelectedLanguageId("en");
  EXPECT_THAT(texts, testing::IsSupersetOf({"غرضًا", "مستوى سهل", "عملة"})) << "249 غرضًا, 1 مستوى سهل, 150 عملة";
}

}  // namespace
}  // namespace Pellmar::Testing
