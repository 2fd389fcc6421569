#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "ui/tabs/tab_type.h"

namespace Pellmar {

class ScrollDot : public Component {
  PELLMAR_CLASS(ScrollDot, Component)

 public:
  /// The lit overlay.
  Ref<Image> EnabledImage;

  bool IsOn() const { return on_; }
  /// Fades the overlay in or out.
  void SetOn(bool on);

  PELLMAR_FIELDS(EnabledImage)

 private:
  bool on_ = false;
};

/// Marks the page of a paged list that is in view, with the dots that are below it when it is created.
/// It hides when the menu leaves the Home tab.
class ScrollDots : public Component {
  PELLMAR_CLASS(ScrollDots, Component)

 public:
  Ref<Engine::CanvasGroup> CanvasGroup;
  std::vector<Ref<ScrollDot>> ScrollDotList;
  int CurrentElement = -1;

  void SetElement(int element);
  void Show() const;
  /// At once.
  void Hide() const;

  PELLMAR_FIELDS(CanvasGroup)

 protected:
  void OnCreate() override { ScrollDotList = GetAllInChildren<ScrollDot>(); }
  void OnEnable() override;

 private:
  void TabChanged(TabType type) const;
};

}  // namespace Pellmar
