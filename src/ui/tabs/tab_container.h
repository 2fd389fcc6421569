#pragma once

#include "ui/tabs/tab_view.h"

namespace CorvaneGames::Tab {

class TransitionScreenPopUp;

/// Slides a strip of pages until the chosen one is at `Center`.
class TabScroll : public Component {
  PELLMAR_CLASS(TabScroll, Component)

 public:
  Ref<Node> Center;
  /// Slides per second.
  float ScrollSpeed = 1;
  Ref<TabView> CurrentTab;
  Event<TabType> OnTransitionComplete;

  void ScrollTo(const Ref<TabView>& page, bool instant);

  PELLMAR_FIELDS(Center, ScrollSpeed)
};

struct TabPair {
  TabType From = TabType::None;
  TabType To = TabType::None;

  bool operator==(const TabPair&) const = default;
  PELLMAR_FIELDS(From, To)
};

/// Owns the pages below it and swaps them. The game goes through `TabController`.
class TabContainer : public Component {
  PELLMAR_CLASS(TabContainer, Component)

 public:
  TabTransition TabTransitionType = TabTransition::Toggle;
  Tab::TabOrientation TabOrientation = Tab::TabOrientation::Horizontal;
  Ref<Tab::TabScroll> TabScroll;
  /// The page that `CreateTabMap` leaves active.
  TabType StartTab = TabType::None;
  /// The switches that happen behind the transition popup.
  std::vector<TabPair> TabTransitions;

  Event<TabType> OnTabShown;
  Event<TabType> OnTabTransition;

  void Init() { CreateTabMap(); }
  void CreateTabMap();
  /// False, with a fault and no switch, when there is no such page.
  bool ShowTab(TabType type, bool instant, TabDirection direction);
  void HideAllTabs();

  Ref<TabView> CurrentTab() const { return current_; }
  TabType CurrentTabType() const { return current_ ? current_->TabType : TabType::None; }
  int GetIndex(TabType type) const { return TabMap.At(type)->Index(); }
  bool IsDoneTrasition() const;

  /// The first page of exactly class T.
  template <class T>
  Ref<T> GetTab() const {
    return FindPage(typeid(T)).template As<T>();
  }

  PELLMAR_FIELDS(TabTransitionType, TabOrientation, TabScroll, StartTab, TabTransitions)

 private:
  Ref<TabView> FindPage(const std::type_info& kind) const;
  void ManageTabTranitionScreen(TabType previous, TabType next, const Action& on_transition);
  void ShowTabInternal(TabType type, bool instant, TabDirection direction);
  void ToggleTo(const Ref<TabView>& page);
  void AnimateTo(const Ref<TabView>& page, bool instant, TabDirection direction);
  void ScrollTo(const Ref<TabView>& page, bool instant);
  TabDirection DirectionTo(const TabView& page) const;

  OrderedMap<TabType, Ref<TabView>> TabMap;
  Ref<TabView> current_;
  Ref<TransitionScreenPopUp> cover_;
  /// Lasts until the next swap, which makes the report of this one obsolete.
  Lifetime swap_;
};

}  // namespace CorvaneGames::Tab
