#pragma once

#include "core/scene_singleton.h"
#include "ui/tabs/tab_container.h"

namespace CorvaneGames::Tab {

/// The one entry for switching the pages of the main scene.
class TabController : public SceneSingleton<TabController> {
  PELLMAR_CLASS(TabController, SceneSingleton<TabController>)

 public:
  /// A switch was requested.
  static inline Event<TabType> TabShowing;
  /// The pages are being swapped now; behind the transition popup this is later than the request.
  static inline Event<TabType> OnTabTransition;
  /// The new page is in place.
  static inline Event<TabType> TabShown;

  /// While it is set, switches are refused.
  bool IsCollectingGift = false;

  /// Once at start-up; shows the page instantly.
  void Initialize(TabType start_tab);
  /// Nothing when the page is the current one, unless forced.
  void ShowTab(TabType type, bool instant = false, TabDirection direction = TabDirection::Auto, bool force = false);

  /// The page last requested, which may not be in place yet.
  TabType CurrentTabType() const { return current_type_; }
  Ref<TabView> CurrentTabView() { return TabContainer()->CurrentTab(); }
  bool IsTabShown(TabType type);
  /// The last transition popup has begun to lift.
  bool IsDoneTrasition() { return TabContainer()->IsDoneTrasition(); }
  Ref<Tab::TabContainer> TabContainer();

  template <class T>
  Ref<T> GetTab() {
    return TabContainer()->GetTab<T>();
  }

 private:
  Ref<Tab::TabContainer> container_;
  TabType current_type_ = TabType::None;
};

}  // namespace CorvaneGames::Tab
