/*
 * Connects the drag scroller to a recycling system that shows many items through a small pool of
 * cells. Initialize picks the vertical or horizontal system, and Build starts the routine that
 * creates the pool and calls OnInit when it is ready. OnInit registers the cells as elements and
 * subscribes to movement, which then reaches the system as deltas. ReloadData keeps the chosen
 * system, so it needs an earlier Initialize.
 */
#include "ui/scrolling/cv_ui_recyclable_scroller.h"

#include "engine/canvas/layout.h"

namespace CorvaneGames::UI {

void CvUIRecyclableScroller::OnStart() {
  if (CanScrollY()) ScrollX = 0;
  if (SelfInitialize) Initialize();
}

void CvUIRecyclableScroller::Initialize(const Ref<ICvRecyclableScrollRectDataSource>& data_source) {
  DataSource = data_source;
  Initialize();
}

void CvUIRecyclableScroller::Initialize() {
  if (!DataSource || Direction() == DirectionType::None) {
    return Log::Error("<{0}>: {1}", ClassName(), "A list needs an axis and a data source");
  }
  if (!RecyclableContent) RecyclableContent = Content;
  if (!RecyclableViewport) RecyclableViewport = Viewport;
  // A build that still runs belongs to the old system, which is destroyed below, so it has to stop
  // first.
  building_.Stop();
  if (system_) system_->DestroyPool();
  initialized_ = false;

  // Segments() is at least 2, so a plain list has to pass 1 itself.
  const CvRecyclingSystem::Setup setup{PrototypeCell, RecyclableViewport, RecyclableContent, IsGrid ? Segments() : 1};
  if (CanScrollY()) {
    ScrollX = 0;
    system_ = std::make_unique<CvVerticalRecyclingSystem>(setup);
  } else {
    system_ = std::make_unique<CvHorizontalRecyclingSystem>(setup);
  }
  Build();
}

void CvUIRecyclableScroller::ReloadData(const Ref<ICvRecyclableScrollRectDataSource>& data_source) {
  if (!system_ || !data_source) return;
  DataSource = data_source;
  Build();
}

void CvUIRecyclableScroller::Build() {
  StopMotion();
  // Movement must not reach the pool while it is rebuilt; OnInit subscribes again.
  OnValueChanged.Unsubscribe(this, &CvUIRecyclableScroller::OnValueChangedListener);
  Elements.clear();
  system_->DataSource = DataSource;
  building_.Stop();
  building_ = StartRoutine(system_->Initialize([this] { OnInit(); }));
}

void CvUIRecyclableScroller::OnInit() {
  previous_position_ = Vec2(0);
  Content->Box().SetAnchoredPosition(previous_position_);
  OnValueChanged.Subscribe(this, &CvUIRecyclableScroller::OnValueChangedListener);
  for (const Ref<Node>& cell : system_->CellPool()) AddElement(cell->GetOrAdd<CvUIScrollerElement>());
  Layout::Rebuild(*Content);
  initialized_ = true;
}

void CvUIRecyclableScroller::OnValueChangedListener() {
  // Content that went from y 100 to y 130 passes on a delta of 30.
  system_->OnValueChangedListener(Content->Box().AnchoredPosition() - previous_position_);
  previous_position_ = Content->Box().AnchoredPosition();
}

void CvUIRecyclableScroller::CenterAtElement(int index, bool instant, float time) {
  // Elements that a template lists stand for no cell before the list is built.
  if (Elements.empty() || !system_ || system_->CellPool().empty()) return;
  // With 8 cells, item 19 is reported as cell 3, while the target position still comes from item
  // 19.
  ClosestElementIndex = system_->GetCellIndex(index);
  MoveToPosition(CenteredOn(RecyclableContent->LocalToWorld(GetElementPosition(index)), Swipe), instant, time);
  AnnounceCentered();
}

PELLMAR_REGISTER(CvUIRecyclableScroller)

}  // namespace CorvaneGames::UI
