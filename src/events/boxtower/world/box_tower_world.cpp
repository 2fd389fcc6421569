/*
 * Frames the tower with its own camera and keeps the scenery around it in step. The tower is set
 * up first, the camera takes its range from the tower, and the wall takes its height from the
 * camera, so that order must hold. FitToPage fits the view to the page of the interface, and
 * PointUnder carries a point of the interface into the world. The to-do list is reached through
 * here as well.
 */
#include "events/boxtower/world/box_tower_world.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/boxtower/todo/to_do_list_controller.h"
#include "events/boxtower/todo/to_do_list_view.h"

namespace Pellmar::BoxTower {
namespace {

constexpr float GlideSeconds = 0.5F;
/// The camera's room until it has seen a tower.
constexpr float FirstRangeY = 200;
constexpr float SlackX = 0.5F;
/// How far from the camera things enter from the interface.
constexpr float EntryDistance = 6;
/// World units by which the framing may drift before the camera follows it.
constexpr float FramingSlack = 0.02F;

}  // namespace

PELLMAR_REGISTER(BoxTowerCamera)
PELLMAR_REGISTER(BoxTowerWorld)

void BoxTowerCamera::OnCreate() {
  const Vec3 start = GetNode().Position();
  // A range to move in until SetRange has a tower to measure.
  MinMaxY = {start.y, start.y + FirstRangeY};
  MinMaxX = {start.x - SlackX, start.x + SlackX};
}

void BoxTowerCamera::Initialize(const TowerOfBoxes& tower_of_boxes, bool instant) {
  SetRange(tower_of_boxes);
  StopMotion();
  const Vec3 position = GetNode().Position();
  // Goes to the top of the range, where the newest boxes are, and leaves x and z alone.
  MoveToPosition({position.x, MinMaxY.y, position.z}, instant, GlideSeconds);
}

void BoxTowerCamera::SetRange(const TowerOfBoxes& tower_of_boxes) {
  const float bottom = tower_of_boxes.GetNode().Position().y + CameraOffset;
  // A low tower may have its top framing below its bottom one; the range then shrinks to a single
  // height and never turns upside down.
  MinMaxY = {bottom, std::max(bottom, tower_of_boxes.TowerTop().y + TopOffset)};
}

// Tells how far above a point of the tower the camera must be for that point to show at `fraction`
// of the view's height. If the camera's own level shows at 0.5 and a world unit covers 0.05, a
// foot at 0.1 needs the camera 8 units above it, and a top at 0.8 needs it 6 below, as -6. It is
// measured through the camera, so the size of the view must be set before.
float BoxTowerCamera::OffsetShowingAt(const TowerOfBoxes& tower_of_boxes, float fraction) const {
  const Vec3 foot = tower_of_boxes.GetNode().Position();
  const Vec3 level{foot.x, GetNode().Position().y, foot.z};
  const float at_level = Camera()->WorldToViewport(level).y;
  const float per_unit = Camera()->WorldToViewport(level + Vec3(0, 1, 0)).y - at_level;
  return per_unit > 0 ? (at_level - fraction) / per_unit : 0;
}

void BoxTowerCamera::Frame(const TowerOfBoxes& tower_of_boxes, float foot, float top) {
  const float foot_offset = OffsetShowingAt(tower_of_boxes, foot);
  const float top_offset = OffsetShowingAt(tower_of_boxes, top);
  // Leaves a glide or a scroll undisturbed when the page is fitted again with nearly the same
  // values.
  if (std::abs(foot_offset - CameraOffset) < FramingSlack && std::abs(top_offset - TopOffset) < FramingSlack) return;
  const Vec2 before = MinMaxY;
  const float y = GetNode().Position().y;
  // Remembers how far up the range the camera was, to put it back there in the new one. At 15 in a
  // range of 10 to 30 that is 0.25, which becomes 20 in a range of 10 to 50. A range without
  // height counts as being at the top.
  const float along = before.y > before.x ? std::clamp((y - before.x) / (before.y - before.x), 0.0F, 1.0F) : 1.0F;
  CameraOffset = foot_offset;
  TopOffset = top_offset;
  SetRange(tower_of_boxes);
  const Vec3 position = GetNode().Position();
  StopMotion();
  MoveToPosition({position.x, MinMaxY.x + along * (MinMaxY.y - MinMaxY.x), position.z}, true, 0);
}

void BoxTowerWorld::Initialize() {
  Physics::SetGravity(Gravity);
  // A flick that was cut short by leaving the page would start over.
  for (const auto& flick : GetAllInChildren<FingerFlickView>()) flick->DestroyMe();
  TowerOfBoxes->Initialize(GetNode());
  BuildAroundTower();
  if (ToDoListView) ToDoListView->SetActive(ToDoListController::Unlocked());
}

void BoxTowerWorld::NewContest() {
  TowerOfBoxes->NewContest();
  BuildAroundTower();
}

void BoxTowerWorld::BuildAroundTower() const {
  // First, since the layout decorates only a wall whose decor shows.
  DecorObjects->SetActive(BoxTowerController::Unlocked());
  BoxTowerCamera->Initialize(*TowerOfBoxes, true);
  BoxTowerLayout->Initialize(BoxTowerCamera->MinMaxY.y);
  BoxTowerSupportContainerView->Initialize(TowerOfBoxes);
}

void BoxTowerWorld::Refresh() const {
  BoxTowerCamera->Initialize(*TowerOfBoxes, false);
  // The camera may still be gliding, but its range is already the new one, so the wall gets its
  // final height at once.
  BoxTowerLayout->Initialize(BoxTowerCamera->MinMaxY.y);
}

void BoxTowerWorld::TryCraftSupport() const {
  TowerOfBoxes->UpdateBoxTowerDistribution();
  BoxTowerSupportContainerView->TrySpawnSupport();
}

void BoxTowerWorld::TryAnimateToDoList() const {
  ToDoListView->AnimateCompleted();
}

bool BoxTowerWorld::ToDoListDoneAnimating() const {
  return !ToDoListView->Animating();
}

void BoxTowerWorld::ShowToDoList() const {
  ToDoListView->SetActive(true);
}

void BoxTowerWorld::FitToPage(Vec2 page_size, float slide, float foot, float top) const {
  const Vec2 view = page_size / WorldSprite::PixelsPerUnit;
  // The orthographic size is half the height of the view: a page 20 world units high needs 10.
  BoxTowerCamera->Camera()->OrthographicSize = view.y / 2;
  // Drags come in fractions of the screen.
  BoxTowerCamera->ScrollSpeed = view.y;
  Node& camera = BoxTowerCamera->GetNode();
  // The camera moves against the slide, so the tower seems to move with the page: a slide of 0.5
  // on a view 10 units wide puts the camera at -5.
  camera.SetLocalPosition({-slide * view.x, camera.LocalPosition().y, camera.LocalPosition().z});
  Window->Box().SetSize({page_size.x, Window->Box().Size().y});
  // Last, since Frame measures through the camera and needs its new size.
  BoxTowerCamera->Frame(*TowerOfBoxes, foot, top);
}

Vec3 BoxTowerWorld::PointUnder(const Node& interface_node) const {
  const auto cameras = Camera::All();
  const auto viewer = std::ranges::find_if(cameras, [&](const Camera* each) { return each->Sees(interface_node); });
  // The place is passed on as a fraction of the view, which holds for both cameras whatever their
  // sizes. When no camera sees the node, the middle of the view stands in.
  const Vec2 seen_at =
      viewer != cameras.end() ? Vec2((*viewer)->WorldToViewport(interface_node.Position())) : Vec2(0.5F);
  return BoxTowerCamera->Camera()->ViewportToWorld({seen_at, EntryDistance});
}

}  // namespace Pellmar::BoxTower
