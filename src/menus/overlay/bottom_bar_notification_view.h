#pragma once

#include "engine/text/text.h"
#include "ui/tabs/tab_type.h"

namespace Pellmar::Menu {

/// A count on a button of the bottom bar, hidden while that button's page is the current one. A subclass shows its
/// count with `Show` or `Hide` from `Refresh`, and calls `Renew` whenever the count changes; the page's changes are
/// followed here.
class BottomBarNotificationView : public Component {
  PELLMAR_CLASS(BottomBarNotificationView, Component)

 public:
  void Show(int count) const;
  void Hide() const { Notification->SetActive(false); }
  virtual void Refresh() {}
  /// Hidden on its own page, else as `Refresh` shows it.
  void Renew();

 protected:
  void OnEnable() override;

 private:
  Ref<Node> Notification;
  Ref<Text> Count;
  TabType Tab = TabType::None;

  PELLMAR_FIELDS(Notification, Count, Tab)
};

}  // namespace Pellmar::Menu
