/*
 * Guards and relays page switches: it refuses repeats unless forced, passes accepted requests to
 * the container and republishes the container's events as static ones.
 */
#include "ui/tabs/tab_controller.h"

namespace CorvaneGames::Tab {

void TabController::Initialize(TabType start_tab) {
  current_type_ = TabType::None;
  TabContainer()->CreateTabMap();
  if (start_tab != TabType::None) ShowTab(start_tab, true);
}

void TabController::ShowTab(TabType type, bool instant, TabDirection direction, bool force) {
  if (IsCollectingGift || (type == current_type_ && !force)) return;
  if (!TabContainer()->ShowTab(type, instant, direction)) return;
  current_type_ = type;
  TabShowing(type);
}

bool TabController::IsTabShown(TabType type) {
  // During a covered switch the request already names the new page while the container still holds
  // the old one, so the result is false.
  return type == current_type_ && TabContainer()->CurrentTabType() == type && CurrentTabView() &&
         CurrentTabView()->Shown;
}

Ref<Tab::TabContainer> TabController::TabContainer() {
  if (container_) return container_;
  container_ = Scenes::Find<Tab::TabContainer>(Search::All);
  // A failed search is not kept, so the next call looks again.
  if (!container_) return nullptr;
  container_->OnTabShown.Subscribe(this, [](TabType type) { TabShown(type); });
  container_->OnTabTransition.Subscribe(this, [](TabType type) { OnTabTransition(type); });
  return container_;
}

PELLMAR_REGISTER(TabController)

}  // namespace CorvaneGames::Tab
