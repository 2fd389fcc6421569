#pragma once

#include <memory>

#include "ui/scrolling/corvane_ui_scroller.h"
#include "ui/scrolling/cv_recycling_system.h"

namespace CorvaneGames::UI {

/// A scroller along one axis whose content is a recycling list. Building takes two frames.
class CvUIRecyclableScroller : public CorvaneUIScroller {
  PELLMAR_CLASS(CvUIRecyclableScroller, CorvaneUIScroller)

 public:
  Ref<ICvRecyclableScrollRectDataSource> DataSource;
  /// `Content` and `Viewport` when left empty.
  Ref<Node> RecyclableContent;
  Ref<Node> RecyclableViewport;
  /// Copied as its template describes it, and then deactivated.
  Ref<Node> PrototypeCell;
  bool IsGrid = false;
  /// Builds the list when the component starts.
  bool SelfInitialize = true;

  /// The columns or rows of a grid.
  int Segments() const { return std::max(_segments, 2); }
  void SetSegments(int segments) { _segments = segments; }

  void Initialize();
  void Initialize(const Ref<ICvRecyclableScrollRectDataSource>& data_source);
  bool IsRecyclableSystemInitialized() const { return initialized_; }
  /// Nothing before `Initialize`.
  void ReloadData() { ReloadData(DataSource); }
  void ReloadData(const Ref<ICvRecyclableScrollRectDataSource>& data_source);

  using CorvaneUIScroller::CenterAtElement;
  /// `index` is an item's; the cell's is reported. Nothing while there are no cells.
  void CenterAtElement(int index, bool instant, float time = 0) override;
  Vec3 GetElementPosition(int index) const { return system_ ? system_->GetElementPosition(index) : Vec3(0); }

 protected:
  void OnStart() override;

 private:
  void Build();
  void OnInit();
  void OnValueChangedListener();

  int _segments = 0;
  std::unique_ptr<CvRecyclingSystem> system_;
  RoutineHandle building_;
  Vec2 previous_position_{0};
  bool initialized_ = false;

  PELLMAR_FIELDS(DataSource, RecyclableContent, RecyclableViewport, PrototypeCell, IsGrid, SelfInitialize, _segments)
};

}  // namespace CorvaneGames::UI
