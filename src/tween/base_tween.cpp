/*
 * Eases progress and runs tweens from a queue. Starting a tween stamps its start time and adds it
 * to the queue. Each pass then turns elapsed time into eased progress and hands it to the tween's
 * own update, until the tween completes, is removed or loses its target.
 */
#include "tween/base_tween.h"

#include <algorithm>

#include "engine/tween/curve.h"

namespace CorvaneFramework::Core::Glidra {
namespace {

/// Swings further than the engine's `InOutBack`.
float BackInOut(float t) {
  constexpr float Overshoot = 2.5949094F;
  const float u = 2 * t;
  // The halves meet at 0.5 when t is 0.5. At t = 0.25, u is 0.5 and the result about -0.1; at t =
  // 0.75 it is about 1.1.
  if (u < 1) return u * u * ((Overshoot + 1) * u - Overshoot) / 2;
  const float v = u - 2;
  return (v * v * ((Overshoot + 1) * v + Overshoot) + 2) / 2;
}

}  // namespace

float GlidraUtils::GetValue(float t, EaseType ease) {
  switch (ease) {
    case EaseType::EaseInOut:
      return Evaluate(Ease::InOutQuad, t);
    case EaseType::EaseIn:
      return Evaluate(Ease::InQuad, t);
    case EaseType::EaseOut:
      return Evaluate(Ease::OutQuad, t);
    case EaseType::BackEaseInOut:
      return BackInOut(t);
    case EaseType::BackEaseIn:
      return Evaluate(Ease::InBack, t);
    case EaseType::BackEaseOut:
      return Evaluate(Ease::OutBack, t);
    default:
      return t;
  }
}

void TweenQueue::Add(std::shared_ptr<BaseTween> tween) {
  if (before_add_ != nullptr) before_add_();
  baseTweens.push_back(std::move(tween));
}

void TweenQueue::Advance() {
  // Going backwards, an erase shifts only entries already visited, and tweens added during the
  // pass land past i and wait for the next one.
  for (auto i = std::ssize(baseTweens) - 1; i >= 0; --i) {
    const std::shared_ptr<BaseTween> tween = baseTweens[i];
    bool live = false;
    if (!TakeRemoval(tween)) Guarded([&] { live = tween->Advance(); });
    if (!live) baseTweens.erase(baseTweens.begin() + i);
  }
}

void TweenQueue::Clear() {
  baseTweens.clear();
  removeTweens.clear();
}

bool TweenQueue::TakeRemoval(const std::shared_ptr<BaseTween>& tween) {
  const auto found = std::ranges::find(removeTweens, tween);
  if (found == removeTweens.end()) return false;
  removeTweens.erase(found);
  return true;
}

void BaseTween::StartTween(Timing timing) {
  isTweenComplete = false;
  easeType = timing.Ease;
  OnComplete = std::move(timing.OnComplete);
  startTime = Clock::Time() + timing.StartDelay;
  animTime = std::max(timing.AnimTime, 0.0F);
  queue_->Add(shared_from_this());
}

void BaseTween::AbortTween() {
  if (!isTweenComplete) queue_->Remove(shared_from_this());
}

void BaseTween::OnTweenComplete() {
  if (isTweenComplete) return Log::Error("BaseTween - OnComplete called on Completed tween");
  isTweenComplete = true;
  UpdateTween(1);
  // A copy, since the action may start this tween again with another.
  if (const Action action = OnComplete) action();
}

bool BaseTween::Advance() {
  if (!target_.IsAlive()) return false;
  const auto elapsed = static_cast<float>(Clock::Time() - startTime);
  if (elapsed < 0) return true;
  // Tested before the division, so a zero duration completes on the first pass after the delay;
  // the ease is skipped and progress ends at exactly 1.
  if (elapsed >= animTime) {
    OnTweenComplete();
    return false;
  }
  UpdateTween(GlidraUtils::GetValue(elapsed / animTime, easeType));
  return true;
}

}  // namespace CorvaneFramework::Core::Glidra
