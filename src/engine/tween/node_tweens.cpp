/*
 * Builds the tweens that move, turn, scale and shake a node. Those with a fixed goal go through
 * To, which reads the start value when the tween begins; the others hand Make a begin function
 * that captures the start and returns the writer. Each writer computes its result from that
 * captured start and the progress, not from the previous frame, so errors do not add up. Jumps,
 * punches and shakes shape their own motion and therefore replace the default ease with Linear.
 */
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace Pellmar::Engine::Tweens {
namespace {

// Half waves per second on each axis, before Shake varies them at random.
constexpr float ShakesPerSecond = 14;

template <class T>
Tween Pose(Ref<Node> node, T (Node::*get)() const, void (Node::*set)(T), T to, float seconds) {
  // The lambdas hold copies of the reference and the member pointers, since they run long after
  // this call has returned.
  return To(node, [=] { return (*node.*get)(); }, [=](T value) { (*node.*set)(value); }, to, seconds);
}

Tween MoveAlong(Ref<Node> node, int axis, float to, float seconds) {
  const auto set = [=](float value) {
    // Reads the whole position afresh at each write and changes one component, so tweens on X and
    // Y can run on the same node together.
    Vec3 position = node->LocalPosition();
    position[axis] = value;
    node->SetLocalPosition(position);
  };
  return To(node, [=] { return node->LocalPosition()[axis]; }, set, to, seconds);
}

/// A wave that starts at 0 and has died away at t = 1.
float Swing(float t, float half_waves) {
  // With 3 half waves it peaks at 0.83 for t = 1/6, dips to -0.5 at t = 1/2 and peaks again at
  // 0.17 for t = 5/6. The factor 1 - t brings it to 0 at the end even when half_waves is not
  // whole, as in Shake.
  return std::sin(t * half_waves * Pi) * (1 - t);
}

}  // namespace

Tween Move(Ref<Node> node, Vec3 world_position, float seconds) {
  return Pose(node, &Node::Position, &Node::SetPosition, world_position, seconds);
}

Tween MoveLocal(Ref<Node> node, Vec3 position, float seconds) {
  return Pose(node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds);
}

Tween MoveLocalX(Ref<Node> node, float x, float seconds) {
  return MoveAlong(node, 0, x, seconds);
}

Tween MoveLocalY(Ref<Node> node, float y, float seconds) {
  return MoveAlong(node, 1, y, seconds);
}

Tween MoveAnchored(Ref<Node> node, Vec2 anchored_position, float seconds) {
  const auto set = [=](Vec2 value) { node->Box().SetAnchoredPosition(value); };
  return To(node, [=] { return node->Box().AnchoredPosition(); }, set, anchored_position, seconds);
}

Tween Resize(Ref<Node> node, Vec2 size_delta, float seconds) {
  const auto set = [=](Vec2 value) { node->Box().SetSizeDelta(value); };
  return To(node, [=] { return node->Box().SizeDelta(); }, set, size_delta, seconds);
}

Tween Rotate(Ref<Node> node, Quat world_rotation, float seconds) {
  return Pose(node, &Node::Rotation, &Node::SetRotation, world_rotation, seconds);
}

Tween RotateLocal(Ref<Node> node, Quat rotation, float seconds) {
  return Pose(node, &Node::LocalRotation, &Node::SetLocalRotation, rotation, seconds);
}

Tween Spin(Ref<Node> node, Vec3 degrees, float seconds) {
  return Make(node, seconds, [=]() -> Writer {
    // Scales the angles rather than blending two rotations, because a blend sees only the end
    // pose: 720 degrees would look like no turn at all. The product with `from` on the left turns
    // about the node's own axes.
    return [=, from = node->LocalRotation()](float t) { node->SetLocalRotation(from * FromEuler(degrees * t)); };
  });
}

Tween Scale(Ref<Node> node, Vec3 scale, float seconds) {
  return Pose<Vec3>(node, &Node::LocalScale, &Node::SetLocalScale, scale, seconds);
}

Tween Scale(Ref<Node> node, float scale, float seconds) {
  return Scale(node, Vec3(scale), seconds);
}

Tween Jump(Ref<Node> node, Vec3 world_position, float height, float seconds, int jumps) {
  const auto begin = [=]() -> Writer {
    return [=, from = node->Position()](float t) {
      // The fraction of the current hop. With 2 jumps, t = 0.25 gives 0.5 and 4 * height * 0.25 is
      // the full height; at t = 1 it wraps to 0, so the node ends on the ground point.
      const float arc = std::fmod(t * static_cast<float>(jumps), 1.0F);
      node->SetPosition(Lerp(from, world_position, t) + Direction::Up * (4 * height * arc * (1 - arc)));
    };
  };
  return Make(node, seconds, begin).Eased(Ease::Linear);
}

Tween LookAt(Ref<Node> node, Vec3 world_point, float seconds, Turn turn) {
  return Make(node, seconds, [=]() -> Writer {
    // The direction is taken once, when the tween begins; a node that moves meanwhile does not
    // change the goal.
    Vec3 forward = world_point - node->Position();
    if (turn == Turn::AboutY) forward.y = 0;
    const Quat from = node->Rotation();
    // No direction is left if the point is at the node or, with AboutY, straight above or below
    // it. The node then keeps its rotation.
    const Quat to = Normalized(forward) == Vec3(0) ? from : LookRotation(forward);
    return [=](float t) { node->SetRotation(Lerp(from, to, t)); };
  });
}

Tween PunchScale(Ref<Node> node, float amount, float seconds, int swings) {
  const auto begin = [=]() -> Writer {
    return [=, rest = node->LocalScale()](float t) {
      // An amount of 0.2 with 3 swings first reaches about 1.17 times the resting scale.
      node->SetLocalScale(rest * (1 + amount * Swing(t, static_cast<float>(swings))));
    };
  };
  return Make(node, seconds, begin).Eased(Ease::Linear);
}

Tween PunchPosition(Ref<Node> node, Vec3 offset, float seconds, int swings) {
  const auto begin = [=]() -> Writer {
    return [=, rest = node->LocalPosition()](float t) {
      node->SetLocalPosition(rest + offset * Swing(t, static_cast<float>(swings)));
    };
  };
  return Make(node, seconds, begin).Eased(Ease::Linear);
}

Tween Shake(Ref<Node> node, Vec3 strength, float seconds) {
  const auto begin = [=]() -> Writer {
    // Each axis gets its own rate between half and one and a half times the base, so the axes
    // drift out of step. For half a second that is 3.5 to 10.5 half waves. Drawn when the tween
    // begins, it stays fixed for the whole shake.
    const Vec3 waves = (Vec3(1) + Random::Effects().InsideUnitSphere() / 2.0F) * ShakesPerSecond * seconds;
    return [=, rest = node->LocalPosition()](float t) {
      node->SetLocalPosition(rest + strength * Vec3(Swing(t, waves.x), Swing(t, waves.y), Swing(t, waves.z)));
    };
  };
  return Make(node, seconds, begin).Eased(Ease::Linear);
}

}  // namespace Pellmar::Engine::Tweens
