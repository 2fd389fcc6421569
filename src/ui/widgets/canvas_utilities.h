#pragma once

#include "core/namespaces.h"
#include "engine/canvas/canvas.h"

namespace Pellmar {

/// Sorts a nested canvas by its node's place among its siblings.
class UICanvasSorter : public Component {
  PELLMAR_CLASS(UICanvasSorter, Component)

 public:
  SortingLayer Layer = SortingLayer::Default;
  Ref<Engine::Canvas> Canvas;

  PELLMAR_FIELDS(Layer, Canvas)

 protected:
  void OnEnable() override;
  void OnStart() override { OnEnable(); }
};

/// On a tablet, scales every canvas of the scene by its height.
class PhoneToTabletCanvasScaler : public Component {
  PELLMAR_CLASS(PhoneToTabletCanvasScaler, Component)

 protected:
  void OnCreate() override;
};

/// Scales a world canvas to cover its camera's view: by width on a phone and by height on a tablet.
class WorldCanvasScaler : public Component {
  PELLMAR_CLASS(WorldCanvasScaler, Component)

 public:
  Ref<Engine::Camera> Camera;
  /// From a perspective camera.
  float planeDistance = 10;
  float ScaleFactor = 1;
  Vec2 ReferenceResolution = Canvas::ReferenceSize;

  void FitToScreen() const;
  /// Takes a second unless instant.
  void SetScaleFactor(float scale_factor, bool instant);
  /// 1 on a tablet, else 0.
  float GetMatch() const;

  PELLMAR_FIELDS(Camera, planeDistance, ScaleFactor, ReferenceResolution)

 protected:
  void OnCreate() override;

 private:
  void OnScaleFactorTween(float scale_factor);
};

/// The screen's shape against 1080 by 1920, as it was when first asked for.
namespace MultiResolution {

inline constexpr Vec2 REFERENCE_RESOLUTION = Canvas::ReferenceSize;

void Initialize();
/// Above 1 on a screen that is taller than the reference.
float ScaleFactor();
Vec2 AspectScale();

}  // namespace MultiResolution
}  // namespace Pellmar
