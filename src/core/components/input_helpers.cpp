/*
 * Clicks a button on the back key, and drags a node over the ground with the first touch, for as
 * long as a grab offset is set.
 */
#include "core/components/input_helpers.h"

#include "engine/canvas/controls.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace CorvaneFramework::Core::Utils {
namespace {

constexpr float DragHeight = 0.1F;

}  // namespace

PELLMAR_REGISTER(BackButtonTrigger)
PELLMAR_REGISTER(MoveController)

void BackButtonTrigger::OnUpdate() {
  if (Input::WasPressed(Key::Back)) btn->Click();
}

void MoveController::OnUpdate() {
  if (Input::Touches().empty() || Input::Touches().front().IsOver()) return grab_offset_.reset();
  const Touch& touch = Input::Touches().front();
  const Vec3 pointer(touch.Position, 0);
  if (touch.Phase == TouchPhase::Began && IsUnder(touch.Position)) {
    // The offset keeps the node from jumping to a finger that grabs it off centre. Its z is the
    // node's screen depth negated, so subtracting it from the pointer's 0 gives ScreenToWorld that
    // depth back.
    grab_offset_ = pointer - Camera::Main()->WorldToScreen(GetNode().Position());
  }
  if (!grab_offset_) return;
  const Vec3 world = Camera::Main()->ScreenToWorld(pointer - *grab_offset_);
  GetNode().SetPosition({world.x, DragHeight, world.z});
}

bool MoveController::IsUnder(Vec2 screen_point) const {
  const Ref<Camera> camera = Camera::Main();
  const auto hit = Physics::Raycast(camera->ScreenRay(screen_point), camera->Far);
  return hit && hit->Collider->GetNode().IsWithin(GetNode());
}

}  // namespace CorvaneFramework::Core::Utils
