/*
 * Keeps one list of the enabled targets and answers lookups by group from it. Enabling appends and
 * disabling erases, so the list stays in the order of enabling, which Find relies on.
 */
#include "engine/particles/particle_target.h"

#include "engine/canvas/canvas.h"
#include "engine/particles/screen_place.h"

namespace Pellmar::Engine {

PELLMAR_REGISTER(ParticleTarget)

namespace {

std::vector<Ref<ParticleTarget>>& EnabledTargets() {
  static std::vector<Ref<ParticleTarget>> targets;
  return targets;
}

}  // namespace

const std::vector<Ref<ParticleTarget>>& ParticleTarget::All() {
  return EnabledTargets();
}

Ref<ParticleTarget> ParticleTarget::Find(std::string_view group) {
  Ref<ParticleTarget> last;
  Ref<ParticleTarget> last_shown;
  for (const Ref<ParticleTarget>& target : All()) {
    if (target->Group != group) continue;
    last = target;
    // Later matches overwrite earlier ones: if A and then B of one group are enabled and only A is
    // on the screen, A is returned.
    if (target->GetNode().HasBox() && IsOnScreen(target->GetNode())) last_shown = target;
  }
  return last_shown ? last_shown : last;
}

Vec2 ParticleTarget::ScreenPoint() const {
  return ScreenPlace::Of(GetNode(), GetNode().HasBox() ? Vec3(Box().LocalRect().Center(), 0) : Vec3(0)).Point;
}

void ParticleTarget::OnEnable() {
  EnabledTargets().emplace_back(this);
}

void ParticleTarget::OnDisable() {
  std::erase(EnabledTargets(), this);
}

}  // namespace Pellmar::Engine
