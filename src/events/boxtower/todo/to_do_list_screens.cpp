#include "events/boxtower/todo/to_do_list_screens.h"

#include "audio/audio_manager.h"
#include "engine/time/alarm.h"
#include "engine/time/wall_clock.h"
#include "events/boxtower/todo/to_do_list_controller.h"
#include "events/boxtower/todo/to_do_list_view.h"
#include "menus/overlay/bottom_bar_notification_view.h"
#include "menus/overlay/menu_overlay_controller.h"
#include "offers/offer_checks.h"
#include "save/base_player_save.h"

namespace Pellmar {

/// The badge of the Box Tower's button: the finished tasks that the player has yet to see. They are counted when the
/// tasks or the save change and when a day begins, not each time the count is shown.
class BoxTowerNotificationView : public Menu::BottomBarNotificationView {
  PELLMAR_CLASS(BoxTowerNotificationView, Menu::BottomBarNotificationView)

 public:
  void Refresh() override { unseen_ > 0 ? Show(unseen_) : Hide(); }

 private:
  void OnEnable() override {
    Listen(BoxTower::ToDoListModel::OnTasksChanged, &Self::Count);
    Listen(BasePlayerSave::OnInitialized, &Self::Count);
    Listen(BasePlayerSave::OnCloudDataSync, &Self::Count);
    Offers::ListenForProgress(*this, [this] { Count(); });
    Count();
    Base::OnEnable();
  }
  void OnDisable() override { new_day_.Cancel(); }

  void Count() {
    unseen_ = static_cast<int>(
        std::ranges::count_if(BoxTower::ToDoListController::TodaysTasks(),
                              [](const ToDoSaveData* task) { return task->IsCompleted() && !task->SeenAnimation; }));
    // Today's tasks are those drawn on this local day, so the next begins with none of them.
    new_day_.Set(WallClock::LocalToday().AddDays(1).ToUniversalTime(), [this] { Count(); });
    Renew();
  }

  int unseen_ = 0;
  WallClock::Alarm new_day_;
};

PELLMAR_REGISTER(BoxTowerNotificationView)
PELLMAR_REGISTER(ToDoListCompletePopUp)
PELLMAR_REGISTER(ToDoListFTUE)

void ToDoListCompletePopUp::Initialize(const std::vector<Reward>& rewards) {
  Base::Initialize(rewards);
  const std::size_t tasks = BoxTower::ToDoListController::TodaysTasks().size();
  for (std::size_t i = 0; i < Ticks.size(); ++i) Ticks[i]->SetActive(i < tasks);
}

void ToDoListCompletePopUp::AppearSound() {
  Base::AppearSound();
  AudioManager::PlaySFX(AudioConsts::BOX_TOWER_TO_DO_COMPLETE_FINAL);
}

void ToDoListCompletePopUp::TestToDoListPopUp() {
  SetActive(true);
  Initialize({Reward(RewardType::PowerUp_Magnet, RewardCategory::Quantity, 2)});
}

void ToDoListFTUE::Initialize() const {
  ToDoListView->Initialize(BoxTower::ToDoListController::Instance()->Model(), true);
  ToDoListView->Refresh();
  MenuOverlayController::Instance()->BringTopBarUp(true);
}

void ToDoListFTUE::OnDisable() {
  Base::OnDisable();
  // It may be gone already when the scene is torn down.
  if (const auto overlay = Scenes::Find<MenuOverlayController>()) overlay->BringTopBarBackToPreviousState();
}

}  // namespace Pellmar
