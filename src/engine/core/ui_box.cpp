/*
 * Turns anchors, pivot, anchored position and size delta into a size and a node position. The
 * setters store their values and end in `Refresh`, which goes on down through the child boxes when
 * the rectangle has changed. `FollowNode` runs the other way, from the node's position to the
 * anchored one.
 */
#include "engine/core/ui_box.h"

#include "engine/core/shape.h"
#include "engine/core/tree.h"

namespace Pellmar::Engine {

UiBox::UiBox(Node& node) : node_(node), anchored_position_(node.LocalPosition()) {}

void UiBox::SetAnchors(Vec2 min, Vec2 max) {
  anchor_min_ = min;
  anchor_max_ = max;
  Refresh();
}

// A new pivot shifts `LocalRect` even at the same size, so `Refresh` must be told or the children
// would stay put.
void UiBox::SetPivot(Vec2 pivot) {
  Refresh(std::exchange(pivot_, pivot) != pivot);
}

void UiBox::SetAnchoredPosition(Vec2 position) {
  anchored_position_ = position;
  Refresh();
}

void UiBox::SetSizeDelta(Vec2 size_delta) {
  size_delta_ = size_delta;
  Refresh();
}

// The size delta comes first, as the position is worked out from it. With a pivot of 0.5, offsets
// 10 and -30 give a delta of -40 and a position of -10.
void UiBox::SetOffsets(Vec2 min, Vec2 max) {
  size_delta_ = max - min;
  anchored_position_ = min + size_delta_ * pivot_;
  Refresh();
}

void UiBox::Fill(float left, float top, float right, float bottom) {
  anchor_min_ = Vec2(0);
  anchor_max_ = Vec2(1);
  SetOffsets({left, bottom}, {-right, -top});
}

// Holds for the parent's present size only: between anchors 0 and 1, a width of 300 in a parent of
// 400 is kept as a delta of -100.
void UiBox::SetSize(Vec2 size) {
  SetSizeDelta(size - ParentRect().Size() * (anchor_max_ - anchor_min_));
}

std::array<Vec3, 4> UiBox::WorldCorners() const {
  const Vec2 min = LocalRect().Min();
  const Vec2 max = LocalRect().Max();
  return {node_.LocalToWorld({min.x, min.y, 0}), node_.LocalToWorld({min.x, max.y, 0}),
          node_.LocalToWorld({max.x, max.y, 0}), node_.LocalToWorld({max.x, min.y, 0})};
}

Vec3 UiBox::WorldCenter() const {
  return node_.LocalToWorld(Vec3(LocalRect().Center(), 0));
}

Rect UiBox::ParentRect() const {
  return node_.parent_ != nullptr && node_.parent_->box_ ? node_.parent_->box_->LocalRect() : Rect();
}

Vec2 UiBox::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.Min() + parent.Size() * (anchor_min_ + (anchor_max_ - anchor_min_) * pivot_);
}

void UiBox::Refresh(bool pivot_moved) {
  const Vec3 position(AnchorPoint() + anchored_position_, node_.position_.z);
  if (std::exchange(node_.position_, position) != position) node_.MarkPoseStale();

  const Vec2 size = ParentRect().Size() * (anchor_max_ - anchor_min_) + size_delta_;
  // Children are placed relative to this rectangle, so a mere move of the node ends here.
  if (std::exchange(size_, size) == size && !pivot_moved) return;
  Shape::NoteChange();
  // By index, since a resized child may add siblings.
  for (std::size_t i = 0; i < node_.children_.size(); ++i) {
    if (UiBox* child = node_.children_[i]->box_.get()) child->Refresh();
  }
  Tree::TellRunning(node_, &Component::OnResize);
}

void UiBox::FollowNode() {
  anchored_position_ = Vec2(node_.position_) - AnchorPoint();
}

}  // namespace Pellmar::Engine
