// The debug panel's tools for the tower, events, offers and notifications.
#include "contests/pigs/combo_pig_controller.h"
#include "debug/debug_action.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/boxtower/todo/to_do_list_controller.h"
#include "events/recurring/pass/season_pass_controller.h"
#include "events/recurring/scheduler/event_views.h"
#include "offers/chains/chain_offer_pop_ups.h"
#include "services/notifications/local_notification_controller.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::Services {

using BoxTower::BoxTowerController;

// Like its neighbours, this tool only forwards to a controller. `DebugActionController` has
// checked `Enabled` by the time it calls `Execute`, and it sends `ActionTriggered` afterwards,
// which closes the panel.
class AddBoardsAction : public MenuDebugAction {
  PELLMAR_CLASS(AddBoardsAction, MenuDebugAction)
  void Execute() override { BoxTowerController::Instance()->TestAddBoards(); }
};

class AddBoxesAction : public MenuDebugAction {
  PELLMAR_CLASS(AddBoxesAction, MenuDebugAction)
  void Execute() override { BoxTowerController::Instance()->TestAddBoxes(); }
};

class TowerFallAction : public MenuDebugAction {
  PELLMAR_CLASS(TowerFallAction, MenuDebugAction)
  void Execute() override { BoxTowerController::Instance()->TestTowerFall(); }
};

// Goes to the same controller as the board and box tools above, since `BoxTowerController` is what
// ends this contest.
class EndWeeklyContestAction : public MenuDebugAction {
  PELLMAR_CLASS(EndWeeklyContestAction, MenuDebugAction)
  void Execute() override { BoxTowerController::Instance()->TestEventEnd(); }
};

class AddGoldenPigCoinsAction : public MenuDebugAction {
  PELLMAR_CLASS(AddGoldenPigCoinsAction, MenuDebugAction)
  void Execute() override { ComboPigController::Instance()->TestAddGoldenPigCoins(); }
};

class ReplaceAllTasksAction : public MenuDebugAction {
  PELLMAR_CLASS(ReplaceAllTasksAction, MenuDebugAction)
  void Execute() override { BoxTower::ToDoListController::Instance()->ReplaceAllTasks(); }
};

// Narrower than its base: `Enabled` replaces the menu test, so the tool is refused on every tab
// but Home.
class ClearToDoAction : public MenuDebugAction {
  PELLMAR_CLASS(ClearToDoAction, MenuDebugAction)
  bool Enabled() const override { return TabController::Instance()->CurrentTabType() == TabType::Home; }
  void Execute() override {
    // Asked again so that the list is kept on any other tab, even when something other than
    // `DebugActionController` calls `Execute`.
    if (Enabled()) BoxTower::ToDoListController::ClearToDoList();
  }
};

// The popup is shown first and named second, because `Initialize` is called on the object that
// `ShowPopUp` returns.
class MusicLessonsAction : public MenuDebugAction {
  PELLMAR_CLASS(MusicLessonsAction, MenuDebugAction)
  void Execute() override { PopUpsManager::ShowPopUp<ChainOffers::MusicLessonsPopUp>()->Initialize("Music Lessons"); }
};

class MemoryLaneAction : public MenuDebugAction {
  PELLMAR_CLASS(MemoryLaneAction, MenuDebugAction)
  void Execute() override { PopUpsManager::ShowPopUp<ChainOffers::MemoryLanePopUp>()->Initialize("Memory Lane"); }
};

/// Each event's button knows how to collect one of its objects for testers.
void CollectAnObjectOnEach(std::string_view button_class) {
  // `Search::All` widens the search beyond the active nodes that a plain `FindAll` returns, so a
  // button need not be on the screen.
  for (const Ref<RecurringEvents::EventFloatingButtonView>& button :
       Scenes::FindAll<RecurringEvents::EventFloatingButtonView>(Search::All)) {
    // The names must be equal, so a button of any other class is passed over. With two matching
    // buttons, one call collects on both.
    if (button->ClassName() != button_class) continue;
    // The operation is looked up by its text name, so renaming it in a button class makes the tool
    // do nothing there, with no error from here.
    if (const Action collect = FindOperation(*button, "TestCollectObject")) collect();
  }
}

class AddGarageSaleAction : public MenuDebugAction {
  PELLMAR_CLASS(AddGarageSaleAction, MenuDebugAction)
  void Execute() override { CollectAnObjectOnEach("GarageSaleFloatingButtonView"); }
};

class AddSeasonalEventsAction : public MenuDebugAction {
  PELLMAR_CLASS(AddSeasonalEventsAction, MenuDebugAction)
  void Execute() override { CollectAnObjectOnEach("SeasonalFloatingEventButtonView"); }
};

class AddKeysAction : public MenuDebugAction {
  PELLMAR_CLASS(AddKeysAction, MenuDebugAction)
  void Execute() override { RecurringEvents::SeasonPassController::Instance()->TestAddKeys(); }
};

// Derived from `DebugAction` itself, whose `Enabled` is true, so this works on every tab, in a
// level as well as in the menus.
class CancelPendingNotificationAction : public DebugAction {
  PELLMAR_CLASS(CancelPendingNotificationAction, DebugAction)
  void Execute() override { LocalNotificationController::Instance()->CancelAllNotifications(); }
};

class ShowPendingNotificationAction : public DebugAction {
  PELLMAR_CLASS(ShowPendingNotificationAction, DebugAction)
  void Execute() override { LocalNotificationController::Instance()->LogScheduledNotificationsFromService(); }
};

PELLMAR_REGISTER(AddBoardsAction)
PELLMAR_REGISTER(AddBoxesAction)
PELLMAR_REGISTER(TowerFallAction)
PELLMAR_REGISTER(EndWeeklyContestAction)
PELLMAR_REGISTER(AddGoldenPigCoinsAction)
PELLMAR_REGISTER(ReplaceAllTasksAction)
PELLMAR_REGISTER(ClearToDoAction)
PELLMAR_REGISTER(MusicLessonsAction)
PELLMAR_REGISTER(MemoryLaneAction)
PELLMAR_REGISTER(AddKeysAction)
PELLMAR_REGISTER(AddGarageSaleAction)
PELLMAR_REGISTER(AddSeasonalEventsAction)
PELLMAR_REGISTER(CancelPendingNotificationAction)
PELLMAR_REGISTER(ShowPendingNotificationAction)

}  // namespace Pellmar::Services
