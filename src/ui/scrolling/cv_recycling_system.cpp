/*
 * Shows a long list with a limited pool of cells. `CreatePool` sizes and fills the pool; as the
 * content moves, the listener advances or lowers `first_`, the first item in the pool, and shows
 * the item that comes in at the other end. The vertical list sizes its content for the whole
 * source, while the horizontal one keeps it as wide as the pool and shifts it.
 */
#include "ui/scrolling/cv_recycling_system.h"

#include <algorithm>
#include <cmath>

#include "ui/scrolling/corvane_ui_scroller.h"

namespace CorvaneGames::UI {
namespace {

void Anchor(UiBox& box, Vec2 anchor, Vec2 size) {
  box.SetAnchors(anchor, anchor);
  box.SetPivot(anchor);
  box.SetSize(size);
}

}  // namespace

Routine CvRecyclingSystem::Initialize(Action on_initialized) {
  UiBox& content = setup_.Content->Box();
  Anchor(content, ContentAnchor(), content.Size());
  content.SetAnchoredPosition(Vec2(0));
  co_await NextFrame();
  CreatePool();
  if (Axis() == 1) co_await NextFrame();
  on_initialized();
}

void CvRecyclingSystem::DestroyPool() {
  for (const Ref<Node>& cell : std::exchange(pool_, {})) {
    if (cell) cell->Destroy();
  }
}

void CvRecyclingSystem::CreatePool() {
  DestroyPool();
  first_ = 0;
  cell_size_ = MeasureCell();
  // A cell size below 1 counts as 1, which avoids a division by zero. With a coverage of 1.5, a
  // viewport of 1000 and cells of 200, 7.5 rounds up to 8 lines; 2 segments make 16 cells, but 10
  // items get only 10.
  const float lines =
      std::ceil(MinPoolCoverage * setup_.Viewport->Box().Size()[Axis()] / std::max(cell_size_[Axis()], 1.0F));
  const int count =
      std::min(std::max(static_cast<int>(lines) * setup_.Segments, MinPoolSize), DataSource->GetItemCount());

  const std::vector<Ref<Node>> existing = ExistingCells();
  for (int i = 0; i < count; ++i) {
    const Ref<Node> cell = i < std::ssize(existing) ? existing[i] : Clone(*setup_.PrototypeCell, setup_.Content);
    cell->SetName(Axis() == 1 ? fmt::format("Cell_{}", i) : "Cell");
    Anchor(cell->Box(), CellAnchor(), cell_size_);
    cell->SetActive(true);
    pool_.push_back(cell);
  }
  setup_.PrototypeCell->SetActive(false);
  for (int i = 0; i < count; ++i) ShowItem(i);
  FitContent(0);
}

void CvRecyclingSystem::ShowItem(int index) const {
  Node& cell = *pool_[GetCellIndex(index)];
  cell.Box().SetAnchoredPosition(PlaceOf(index));
  DataSource->SetCell(*cell.Get<ICvCell>(), index);
}

void CvRecyclingSystem::PlaceCells() const {
  for (int i = first_; i < first_ + PoolSize(); ++i) pool_[GetCellIndex(i)]->Box().SetAnchoredPosition(PlaceOf(i));
}

// Above zero once the cell is out of view by more than the margin. In a vertical list with a
// threshold of 0.2 and a view from 0 to 1000, a first cell whose low edge is at 1250 gives 250 -
// 200 = 50.
float CvRecyclingSystem::Overshoot(int index, bool at_start) const {
  const int axis = Axis();
  const Rect view = setup_.Viewport->Box().LocalRect();
  const Rect cell = BoxIn(*pool_[GetCellIndex(index)], *setup_.Viewport);
  // A vertical list starts at the high end of its axis.
  const bool at_high_end = at_start == (axis == 1);
  const float gap = at_high_end ? cell.Min()[axis] - view.Max()[axis] : view.Min()[axis] - cell.Max()[axis];
  const float margin = RecyclingThreshold * view.Size()[axis];
  if (axis == 1) return gap - margin;
  // The content is only as wide as the pool, and with wide cells it would reach its end before one is reused.
  const float spare = setup_.Content->Box().Size().x - view.Width - cell_size_.x;
  return gap - std::clamp(spare / 2, 0.0F, margin);
}

void CvRecyclingSystem::OnValueChangedListener(Vec2 direction) {
  if (recycling_ || pool_.empty()) return;
  // `FitContent` may move the content; the flag keeps a notice of that from recycling again inside
  // the loop.
  recycling_ = true;
  const float forward = Axis() == 1 ? direction.y : -direction.x;
  // With 8 cells from item 0, `first_` becomes 1 and item 8 is shown.
  while (forward > 0 && first_ + PoolSize() < DataSource->GetItemCount() && Overshoot(first_, true) > 0) {
    ++first_;
    Guarded([&] { ShowItem(first_ + PoolSize() - 1); });
    FitContent(first_ - 1);
  }
  while (forward < 0 && first_ > 0 && Overshoot(first_ + PoolSize() - 1, false) > 0) {
    --first_;
    Guarded([&] { ShowItem(first_); });
    FitContent(first_ + 1);
  }
  recycling_ = false;
}

// `DestroyPool` has just run, so cells still being destroyed are left out; those without an
// `ICvCell` could not be filled.
std::vector<Ref<Node>> CvVerticalRecyclingSystem::ExistingCells() const {
  std::vector<Ref<Node>> cells = setup_.Content->Children();
  std::erase_if(cells, [this](const Ref<Node>& cell) {
    return !cell->Get<ICvCell>() || cell->IsBeingDestroyed() || cell == setup_.PrototypeCell;
  });
  return cells;
}

void CvVerticalRecyclingSystem::FitContent(int /*previous_first*/) {
  const float lines = static_cast<float>(DataSource->GetItemCount()) / static_cast<float>(setup_.Segments);
  // A grid's pool spans one line more while it begins in the middle of one.
  const float extra = LineOf(first_ + PoolSize() - 1) - LineOf(first_) - LineOf(PoolSize() - 1);
  UiBox& content = setup_.Content->Box();
  content.SetSize({content.Size().x, cell_size_.y * (lines + extra)});
}

Vec3 CvVerticalRecyclingSystem::GetElementPosition(int index) const {
  return {PlaceOf(index) + cell_size_ * Vec2(CellAnchor().x - 0.5F, -0.5F), 0};
}

// The cell keeps its shape: 200 by 100, with content 600 high and 2 segments, becomes 600 by 300.
Vec2 CvHorizontalRecyclingSystem::MeasureCell() const {
  const Vec2 shape = setup_.PrototypeCell->Box().Size();
  return shape * (setup_.Content->Box().Size().y / static_cast<float>(setup_.Segments) / shape.y);
}

void CvHorizontalRecyclingSystem::FitContent(int previous_first) {
  UiBox& content = setup_.Content->Box();
  const float lines = PoolSize() > 0 ? LineOf(first_ + PoolSize() - 1) - LineOf(first_) + 1 : 0;
  content.SetSize({lines * cell_size_.x, content.Size().y});
  // The content moves on by the lines that were passed, to make up for the new places that
  // `PlaceCells` gives the cells. With cells 300 wide, one line forward adds 300.
  content.SetAnchoredPosition(content.AnchoredPosition() +
                              Vec2((LineOf(first_) - LineOf(previous_first)) * cell_size_.x, 0));
  PlaceCells();
}

// From the anchor, which is also the pivot, to the centre: an anchor of (0, 1) adds half a width
// and takes off half a height.
Vec3 CvHorizontalRecyclingSystem::GetElementPosition(int index) const {
  return {PlaceOf(index) + cell_size_ * (0.5F - CellAnchor()), 0};
}

}  // namespace CorvaneGames::UI
