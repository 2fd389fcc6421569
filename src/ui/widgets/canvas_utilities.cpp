/*
 * Fits canvases to the screen and orders nested ones. The two scaler components act on creation
 * and again on each resize, WorldCanvasScaler by changing its node's scale and the other by
 * choosing whether canvases match the height. MultiResolution instead keeps one ratio from its
 * first use until it is reset or initialized again.
 */
#include "ui/widgets/canvas_utilities.h"

#include "engine/tween/tween.h"

namespace Pellmar {
namespace {

std::optional<float> AspectRatio;
const FrameHook ResetHook(Phase::Reset, [] { AspectRatio.reset(); });

}  // namespace

void UICanvasSorter::OnEnable() {
  Canvas->OverrideSorting = true;
  Canvas->SortingLayer = Layer;
  Canvas->SortingOrder = GetNode().SiblingIndex();
}

void PhoneToTabletCanvasScaler::OnCreate() {
  const auto match = [] {
    for (const Ref<Canvas>& canvas : Scenes::FindAll<Canvas>(Search::All)) canvas->MatchHeight = Screen::IsTablet();
  };
  match();
  Screen::OnResized().Subscribe(this, match);
}

void WorldCanvasScaler::OnCreate() {
  FitToScreen();
  Screen::OnResized().Subscribe(this, &WorldCanvasScaler::FitToScreen);
}

void WorldCanvasScaler::FitToScreen() const {
  // No camera is running yet while a scene is being created.
  const Ref<Engine::Camera> main = Engine::Camera::Main();
  const float view_height =
      Camera->Orthographic && main ? 2 * main->OrthographicSize : Camera->ViewHeightAt(planeDistance);
  // With a view 10 units high, a screen of 1080 by 2400 is 4.5 units wide; against a reference
  // width of 1080 a phone gets 4.5 / 1080, about 0.0042, times ScaleFactor.
  const Vec2 fits = Screen::Size() * (view_height / Screen::Height()) / ReferenceResolution;
  GetNode().SetLocalScale((Screen::IsTablet() ? fits.y : fits.x) * ScaleFactor);
}

void WorldCanvasScaler::SetScaleFactor(float scale_factor, bool instant) {
  if (scale_factor == ScaleFactor) return;
  // Comes before the instant branch too, as a running tween would overwrite the new value on its
  // next step.
  Tweens::Kill(this);
  if (instant) return OnScaleFactorTween(scale_factor);
  Tweens::Value(this, ScaleFactor, scale_factor, 1, [this](float value) { OnScaleFactorTween(value); });
}

void WorldCanvasScaler::OnScaleFactorTween(float scale_factor) {
  ScaleFactor = scale_factor;
  FitToScreen();
}

float WorldCanvasScaler::GetMatch() const {
  const float match = Screen::IsTablet() ? 1 : 0;
  Log::Info("<{}> setting {} width match for {}", ClassName(), match, Screen::IsTablet() ? "Tablets" : "Phones");
  return match;
}

void MultiResolution::Initialize() {
  AspectRatio = (Screen::Height() / Screen::Width) / (REFERENCE_RESOLUTION.y / REFERENCE_RESOLUTION.x);
}

float MultiResolution::ScaleFactor() {
  if (!AspectRatio) Initialize();
  return *AspectRatio;
}

Vec2 MultiResolution::AspectScale() {
  // A ratio of 1.25 gives (1, 0.8) and 0.75 gives (0.75, 1), so neither side exceeds 1.
  return ScaleFactor() > 1 ? Vec2(1, 1 / ScaleFactor()) : Vec2(ScaleFactor(), 1);
}

PELLMAR_REGISTER(UICanvasSorter)
PELLMAR_REGISTER(PhoneToTabletCanvasScaler)
PELLMAR_REGISTER(WorldCanvasScaler)

}  // namespace Pellmar
