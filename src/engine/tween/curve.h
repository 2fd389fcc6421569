#pragma once

#include <vector>

#include "engine/core/codec.h"

namespace Pellmar::Engine {

PELLMAR_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
             InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
             InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
             InOutBounce)

/// Exactly 0 up to t = 0 and exactly 1 from t = 1 on; back and elastic eases leave that range in between.
float Evaluate(Ease ease, float t);

/// A value over time: an ease, or a smooth line through keys that never swings past one and is level beyond its ends.
/// In data: `OutBack`, a constant, `[1, 1.2, 1]` spread evenly from 0 to 1, or `{0: 1, 0.2: 1.2, 1: 1}`.
class Curve {
 public:
  struct Key {
    float Time = 0;
    float Value = 0;
  };

  Curve(Ease ease = Ease::Linear) : ease_(ease) {}
  explicit Curve(std::vector<Key> keys);
  /// With the values spread evenly from time 0 to 1.
  static Curve Through(const std::vector<float>& values);
  static Curve Constant(float value) { return Through({value}); }

  float Evaluate(float t) const;

 private:
  friend struct Codec<Curve>;

  Ease ease_ = Ease::Linear;
  std::vector<Key> keys_;
};

PELLMAR_DECLARE_CODEC(Curve);

}  // namespace Pellmar::Engine
