#pragma once

#include <memory>
#include <vector>

#include "core/namespaces.h"

// The framework's own small tween module. Features animate with the engine's `Tweens`.
namespace CorvaneFramework::Core::Glidra {

PELLMAR_ENUM(EaseType, Linear, EaseInOut, EaseIn, EaseOut, BackEaseInOut, BackEaseIn, BackEaseOut)

struct GlidraUtils {
  static constexpr float UltraShortAnimTime = 0.15F;
  static constexpr float ShortAnimTime = 0.3F;
  static constexpr float MidAnimTime = 0.5F;
  static constexpr float LongAnimTime = 1;

  static float GetValue(float t, EaseType ease);
};

/// What every tween is started with. Times are seconds of game time; a negative duration counts as 0.
struct Timing {
  float AnimTime = 0;
  EaseType Ease = EaseType::Linear;
  float StartDelay = 0;
  Action OnComplete{};
};

class BaseTween;

/// The live tweens of one copy of the module.
class TweenQueue {
 public:
  /// `before_add` runs for every tween that is added.
  explicit TweenQueue(void (*before_add)() = nullptr) : before_add_(before_add) {}

  void Add(std::shared_ptr<BaseTween> tween);
  /// On the next pass, with no last update and no completion.
  void Remove(std::shared_ptr<BaseTween> tween) { removeTweens.push_back(std::move(tween)); }
  /// Newest first, so that of two tweens on one property the older shows.
  void Advance();
  void Clear();

 private:
  bool TakeRemoval(const std::shared_ptr<BaseTween>& tween);

  void (*before_add_)();
  std::vector<std::shared_ptr<BaseTween>> baseTweens;
  std::vector<std::shared_ptr<BaseTween>> removeTweens;
};

class ITween {
 public:
  virtual ~ITween() = default;
  /// Writes the property for an eased progress.
  virtual void UpdateTween(float t) = 0;
};

/// A tween is held by `shared_ptr`. One whose target is gone is dropped without its action.
class BaseTween : public ITween, public std::enable_shared_from_this<BaseTween> {
 public:
  explicit BaseTween(TweenQueue& queue) : queue_(&queue) {}

  void StartTween(Timing timing);
  void AbortTween();
  void OnTweenComplete();
  bool IsComplete() const { return isTweenComplete; }

 protected:
  Owner target_;

 private:
  friend class TweenQueue;

  /// Returns whether it is still live.
  bool Advance();

  TweenQueue* queue_;
  double startTime = 0;
  float animTime = 0;
  EaseType easeType = EaseType::Linear;
  Action OnComplete;
  bool isTweenComplete = false;
};

}  // namespace CorvaneFramework::Core::Glidra
