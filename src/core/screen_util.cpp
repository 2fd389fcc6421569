/*
 * Keeps one set of screen measures that Initialize replaces as a whole and the getters read back.
 */
#include "core/screen_util.h"

#include "engine/render/camera.h"

namespace CorvaneFramework::Core::Utils::ScreenUtil {
namespace {

constexpr float LongSide = 1920;

struct Metrics {
  float Aspect = 1;
  Vec2 World{10.8F, 19.2F};
  Vec2 UI{1080, LongSide};
  Vec2 Screen{1080, LongSide};
};

Metrics metrics;
// The reset phase brings the defaults back.
const FrameHook ForgetMetrics(Phase::Reset, [] { metrics = {}; });

}  // namespace

// With an aspect of 0.5625 and an orthographic size of 9.6, World becomes 10.8 by 19.2 and the
// portrait UI 1080 by 1920.
void Initialize(const Camera& camera, Orientation orientation) {
  const float aspect = camera.Aspect();
  metrics = {
      .Aspect = aspect,
      .World = Vec2(aspect, 1) * (2 * camera.OrthographicSize),
      .UI =
          orientation == Orientation::Portrait ? Vec2(LongSide * aspect, LongSide) : Vec2(LongSide, LongSide / aspect),
      .Screen = Screen::Size(),
  };
}

float Aspect() {
  return metrics.Aspect;
}

Vec2 WorldDimensions() {
  return metrics.World;
}

Vec2 UIDimensions() {
  return metrics.UI;
}

Vec2 ScreenDimensions() {
  return metrics.Screen;
}

}  // namespace CorvaneFramework::Core::Utils::ScreenUtil
