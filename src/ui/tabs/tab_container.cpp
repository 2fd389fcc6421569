/*
 * Swaps pages in one of three ways. ShowTab checks the type, then runs the swap at once or hands
 * it to the transition popup, which runs it when the screen is covered. ShowTabInternal announces
 * the swap and passes the page to ToggleTo, AnimateTo or ScrollTo, which report through OnTabShown
 * once the page is in place. That report is bound to swap_, so a newer swap drops it. CreateTabMap
 * must run first, because ShowTab accepts just the types in its map.
 */
#include "ui/tabs/tab_container.h"

#include <algorithm>

#include "core/coroutine_manager.h"
#include "engine/tween/tween.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/transition_screen_pop_up.h"

namespace CorvaneGames::Tab {

void TabScroll::ScrollTo(const Ref<TabView>& page, bool instant) {
  CurrentTab = page;
  const Vec2 offset = Center->Position() - page->GetNode().Position();
  Tweens::Kill(GetNode());
  // The duration does not depend on the distance: a ScrollSpeed of 2 gives half a second for one
  // page or for four.
  const Tween slide = Tweens::Move(GetNode(), GetNode().Position() + Vec3(offset, 0), 1 / ScrollSpeed)
                          .Eased(Ease::OutBack)
                          .OnComplete([this] { OnTransitionComplete(CurrentTab->TabType); });
  if (instant) slide.Complete();
}

void TabContainer::CreateTabMap() {
  TabMap.clear();
  for (const Ref<TabView>& page : GetAllInChildren<TabView>(Search::All)) {
    if (TabMap.Contains(page->TabType)) Fault("There are two pages of type {}", page->TabType);
    TabMap[page->TabType] = page;
    if (page->TabType != StartTab) page->SetActive(false);
  }
}

bool TabContainer::ShowTab(TabType type, bool instant, TabDirection direction) {
  if (!TabMap.Contains(type)) {
    Fault("There is no page of type {}", type);
    return false;
  }
  // The latest request wins over a swap that still waits for its cover.
  if (cover_) cover_->OnTrasition = {};
  const Action swap = [=, this] { ShowTabInternal(type, instant, direction); };
  current_ && !instant ? ManageTabTranitionScreen(CurrentTabType(), type, swap) : swap();
  return true;
}

void TabContainer::HideAllTabs() {
  for (const auto& [type, page] : TabMap) page->SetActive(false);
  current_ = nullptr;
}

bool TabContainer::IsDoneTrasition() const {
  return cover_ && cover_->IsDoneTrasition;
}

Ref<TabView> TabContainer::FindPage(const std::type_info& kind) const {
  for (const auto& [type, page] : TabMap) {
    if (const TabView& view = *page; typeid(view) == kind) return page;
  }
  return nullptr;
}

void TabContainer::ManageTabTranitionScreen(TabType previous, TabType next, const Action& on_transition) {
  // Pairs are ordered: an entry from Home to Store does not cover the way back.
  const bool covered = std::ranges::count(TabTransitions, TabPair{previous, next}) > 0;
  const auto cover =
      covered ? PopUpsManager::ShowPopUp(PopUpType::TranstionScreen).As<TransitionScreenPopUp>() : nullptr;
  // Without a cover the swap runs here, so the switch still happens when no popup is obtained.
  if (!cover) return on_transition();
  cover_ = cover;
  cover->Initialize(on_transition);
}

void TabContainer::ShowTabInternal(TabType type, bool instant, TabDirection direction) {
  OnTabTransition(type);
  const Ref<TabView> page = TabMap.At(type);
  // Returning before swap_ is renewed lets the pending report of the swap that brought this page
  // still arrive.
  if (page == current_) return;
  swap_.Renew();
  switch (TabTransitionType) {
    case TabTransition::Toggle:
      return ToggleTo(page);
    case TabTransition::Animation:
      return AnimateTo(page, instant, direction);
    case TabTransition::Scroll:
      return ScrollTo(page, instant);
  }
}

void TabContainer::ToggleTo(const Ref<TabView>& page) {
  if (current_) {
    current_->Deactivate();
    current_->SetActive(false);
  }
  current_ = page;
  page->SetActive(true);
  page->Activate();
  DelayedCallsManager::WaitForNextFrame([this, type = page->TabType] { OnTabShown(type); }, swap_.Watch());
}

void TabContainer::AnimateTo(const Ref<TabView>& page, bool instant, TabDirection direction) {
  // Must come before current_ changes, since the direction is measured from the old page.
  if (direction == TabDirection::Auto) direction = DirectionTo(*page);
  if (current_) {
    // Only a shown page switches itself off, and one that is called back on its way out must report again.
    current_->Shown = true;
    current_->Hide(instant, direction);
  }
  current_ = page;
  page->Shown = false;
  page->SetActive(true);
  // Subscribed before Show, because an instant Show reports before it returns.
  page->OnTabShown.Once(swap_.Watch(), [this](TabType type) { OnTabShown(type); });
  page->Show(instant, direction);
}

void TabContainer::ScrollTo(const Ref<TabView>& page, bool instant) {
  if (current_) current_->Deactivate();
  current_ = page;
  page->SetActive(true);
  page->Activate();
  TabScroll->OnTransitionComplete.Once(swap_.Watch(), [this](TabType arrived) {
    for (const auto& [type, other] : TabMap) other->SetActive(type == arrived);
    OnTabShown(arrived);
  });
  // An instant scroll completes inside this call, so the subscription has to stand already.
  TabScroll->ScrollTo(page, instant);
}

TabDirection TabContainer::DirectionTo(const TabView& page) const {
  using enum TabDirection;
  // With a horizontal orientation, going from index 1 to index 3 gives Right and the way back
  // gives Left; with no current page the move counts as forward.
  const bool forward = !current_ || current_->Index() < page.Index();
  if (TabOrientation == Tab::TabOrientation::Horizontal) return forward ? Right : Left;
  return forward ? Up : Down;
}

PELLMAR_REGISTER(TabScroll)
PELLMAR_REGISTER(TabContainer)

}  // namespace CorvaneGames::Tab
