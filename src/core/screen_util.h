#pragma once

#include "core/namespaces.h"

namespace Pellmar::Engine {
class Camera;
}  // namespace Pellmar::Engine

namespace CorvaneFramework::Core::Utils {

PELLMAR_ENUM(Orientation, Portrait, Landscape)

/// The screen's measures at the last `Initialize`; before that, those of a 1080 by 1920 screen.
namespace ScreenUtil {

void Initialize(const Camera& camera, Orientation orientation);
/// Width over height; 1 before `Initialize`.
float Aspect();
/// The size of the camera's orthographic view.
Vec2 WorldDimensions();
/// The screen's shape, with 1920 as its height in portrait and as its width in landscape.
Vec2 UIDimensions();
/// In logical pixels.
Vec2 ScreenDimensions();

}  // namespace ScreenUtil
}  // namespace CorvaneFramework::Core::Utils
