#pragma once

#include "engine/text/text.h"
#include "ui/tabs/tab_type.h"

namespace Pellmar::Menu {

/// A count on a button of the bottom bar, hidden while that button's page is the current one.
/// A subclass calls `Show` or `Hide` from `Refresh`, which runs in every frame.
class BottomBarNotificationView : public Component {
  PELLMAR_CLASS(BottomBarNotificationView, Component)

 public:
  void Show(int count) const;
  void Hide() const { Notification->SetActive(false); }
  virtual void Refresh() {}

 protected:
  void OnEnable() override { Refresh(); }
  void OnUpdate() override;

 private:
  Ref<Node> Notification;
  Ref<Text> Count;
  TabType Tab = TabType::None;

  PELLMAR_FIELDS(Notification, Count, Tab)
};

}  // namespace Pellmar::Menu
