#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/tween/curve.h"

namespace Pellmar::Engine {

class Node;

namespace Detail {
struct TweenRun;
}

/// A handle to a change over time, made by one of the `Tweens` functions. The tween plays whether or not the handle is
/// kept, reads its start value when its delay is over, and ends silently with its target. Nothing is written or called
/// inside the call that makes it. Every operation is harmless on an empty or finished handle.
class Tween {
 public:
  static constexpr int Forever = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<Detail::TweenRun> run) : run_(std::move(run)) {}

  /// `OutQuad` unless set; `Linear` for a sequence, whose ease bends its whole timeline.
  Tween Eased(Curve curve) const;
  Tween Delayed(float seconds) const;
  /// Plays `times` in all: from the start each time, or there and back.
  Tween Looped(int times = Forever) const;
  Tween Yoyo(int times = Forever) const;
  /// Ignores the time scale.
  Tween Unscaled() const;
  /// Also ends with `owner`, as in `Until(WhileEnabled())`.
  Tween Until(Owner owner) const;
  Tween OnUpdate(Action action) const;
  /// Not called for a tween that is killed.
  Tween OnComplete(Action action) const;

  /// For sequences: `Append`, `Wait` and `Call` add at the end; `Join` starts together with what was added last.
  Tween Append(const Tween& step) const;
  Tween Join(const Tween& step) const;
  Tween Insert(float at_seconds, const Tween& step) const;
  Tween Wait(float seconds) const;
  Tween Call(Action action) const;

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  /// Stops where it is.
  void Kill() const;
  /// Jumps to the end inside this call, with every callback that is still due. An endless loop is killed.
  void Complete() const;

  /// Waits until the tween has completed or been killed.
  Engine::Wait operator co_await() const;

 private:
  std::shared_ptr<Detail::TweenRun> run_;
};

namespace Tweens {

/// Writes the eased progress, which may overshoot 0 and 1.
using Writer = std::function<void(float progress)>;

/// The base of all other tweens: `begin` runs when the delay is over and gives the writer.
Tween Make(Owner target, float seconds, std::function<Writer()> begin);
/// Its steps no longer play on their own: only `target` kills them.
Tween Sequence(Owner target);
/// Calls `action` after a while, whatever the time scale.
Tween DelayedCall(Owner target, float seconds, Action action);

void Kill(Owner target);
void Complete(Owner target);
bool IsTweening(Owner target);
int Count();

Tween Move(Ref<Node> node, Vec3 world_position, float seconds);
Tween MoveLocal(Ref<Node> node, Vec3 position, float seconds);
/// These two leave the other axes alone.
Tween MoveLocalX(Ref<Node> node, float x, float seconds);
Tween MoveLocalY(Ref<Node> node, float y, float seconds);
Tween MoveAnchored(Ref<Node> node, Vec2 anchored_position, float seconds);
Tween Resize(Ref<Node> node, Vec2 size_delta, float seconds);
/// The short way round.
Tween Rotate(Ref<Node> node, Quat world_rotation, float seconds);
Tween RotateLocal(Ref<Node> node, Quat rotation, float seconds);
/// By Euler angles about its own axes, which may be more than a turn.
Tween Spin(Ref<Node> node, Vec3 degrees, float seconds);
Tween Scale(Ref<Node> node, Vec3 scale, float seconds);
Tween Scale(Ref<Node> node, float scale, float seconds);
/// A move at even speed with arcs of `height` along world up.
Tween Jump(Ref<Node> node, Vec3 world_position, float height, float seconds, int jumps = 1);

enum class Turn { Freely, AboutY };
Tween LookAt(Ref<Node> node, Vec3 world_point, float seconds, Turn turn = Turn::Freely);

/// These three swing about the start value and come to rest on it. `amount` is a fraction of the scale.
Tween PunchScale(Ref<Node> node, float amount, float seconds, int swings = 3);
Tween PunchPosition(Ref<Node> node, Vec3 offset, float seconds, int swings = 3);
Tween Shake(Ref<Node> node, Vec3 strength, float seconds);

/// Any value that `Lerp` takes.
template <class T, class Setter>
Tween Value(Owner target, T from, T to, float seconds, Setter set) {
  return Make(target, seconds, [=]() -> Writer { return [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; });
}

/// The same, from what `get` gives when the tween begins.
template <class Getter, class Setter, class T = std::remove_cvref_t<std::invoke_result_t<Getter>>>
Tween To(Owner target, Getter get, Setter set, std::type_identity_t<T> to, float seconds) {
  return Make(target, seconds,
              [=]() -> Writer { return [=, from = get()](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; });
}

/// Counts in whole numbers; `set` hears each new one once.
Tween Number(Owner target, int from, int to, float seconds, std::function<void(int)> set);

/// A field of a component: `Tweens::Member(camera, &Camera::FieldOfView, 50, 1)`.
template <class T, class Class, class V>
Tween Member(Ref<T> target, V Class::* member, std::type_identity_t<V> to, float seconds) {
  return To(target, [=] { return (*target).*member; }, [=](const V& value) { (*target).*member = value; }, to, seconds);
}

/// The `Alpha` of a canvas group, or the opacity of anything with a `Color`.
template <class T>
Tween Fade(Ref<T> target, float alpha, float seconds) {
  const auto opacity = [target]() -> float& {
    if constexpr (requires { target->Alpha; }) {
      return target->Alpha;
    } else {
      return target->Color.A;
    }
  };
  return To(target, opacity, [opacity](float value) { opacity() = Clamp01(value); }, alpha, seconds);
}

template <class T>
Tween Tint(Ref<T> target, Color color, float seconds) {
  return Member(target, &T::Color, color, seconds);
}

template <class T>
Tween Fill(Ref<T> image, float amount, float seconds) {
  return Member(image, &T::FillAmount, amount, seconds);
}

}  // namespace Tweens
}  // namespace Pellmar::Engine
