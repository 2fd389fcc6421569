#include "events/boxtower/world/box_tower_world.h"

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

}  // namespace

PELLMAR_REGISTER(BoxTowerCamera)
PELLMAR_REGISTER(BoxTowerWorld)

void BoxTowerCamera::OnCreate() {
  const Vec3 start = GetNode().Position();
  MinMaxY = {start.y, start.y + FirstRangeY};
  MinMaxX = {start.x - SlackX, start.x + SlackX};
}

void BoxTowerCamera::Initialize(const TowerOfBoxes& tower_of_boxes, bool instant) {
  const float bottom = tower_of_boxes.GetNode().Position().y + CameraOffset;
  MinMaxY = {bottom, std::max(bottom, tower_of_boxes.TowerTop().y)};
  StopMotion();
  const Vec3 position = GetNode().Position();
  MoveToPosition({position.x, MinMaxY.y, position.z}, instant, GlideSeconds);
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

void BoxTowerWorld::FitToPage(Vec2 page_size, float slide) const {
  const Vec2 view = page_size / WorldSprite::PixelsPerUnit;
  BoxTowerCamera->Camera()->OrthographicSize = view.y / 2;
  // Drags come in fractions of the screen.
  BoxTowerCamera->ScrollSpeed = view.y;
  Node& camera = BoxTowerCamera->GetNode();
  camera.SetLocalPosition({-slide * view.x, camera.LocalPosition().y, camera.LocalPosition().z});
  Window->Box().SetSize({page_size.x, Window->Box().Size().y});
}

Vec3 BoxTowerWorld::PointUnder(const Node& interface_node) const {
  const auto cameras = Camera::All();
  const auto viewer = std::ranges::find_if(cameras, [&](const Camera* each) { return each->Sees(interface_node); });
  const Vec2 seen_at =
      viewer != cameras.end() ? Vec2((*viewer)->WorldToViewport(interface_node.Position())) : Vec2(0.5F);
  return BoxTowerCamera->Camera()->ViewportToWorld({seen_at, EntryDistance});
}

}  // namespace Pellmar::BoxTower
