/*
 * Fits the play area, the walls and the camera to the screen and the loaded theme. `LoadTheme`
 * instantiates a theme's bounds, which place their walls when enabled and again whenever the
 * screen is resized. Other code reaches those walls through the controller, whose accessors
 * dereference `Bounds` unchecked, so a theme must be loaded first.
 */
#include "gameplay/board/play_area.h"

#include "config/config_controller.h"
#include "engine/physics/collider.h"
#include "gameplay/powerups/effects/shuffle_animation.h"
#include "gameplay/themes/gameplay_configs.h"
#include "ui/widgets/canvas_utilities.h"

namespace Pellmar {

PELLMAR_REGISTER(GameWorld)
PELLMAR_REGISTER(GameplayArea)
PELLMAR_REGISTER(BoundsReferencesView)
PELLMAR_REGISTER(BoundReferencesController)
PELLMAR_REGISTER(CameraFieldOfView)

namespace {
constexpr float AreaHeight = 60;
}  // namespace

void GameplayArea::OnStart() {
  const Vec3 scale = GetNode().LocalScale();
  // The height is replaced, not multiplied, and z is kept. The width is divided from its current
  // value, so a second run would narrow it again.
  GetNode().SetLocalScale({scale.x / MultiResolution::ScaleFactor(), AreaHeight, scale.z});
}

Bounds GameplayArea::GetBounds() const {
  return Get<BoxCollider>()->WorldBounds();
}

void BoundsReferencesView::OnEnable() {
  FitToScreen();
  Listen(Screen::OnResized(), &Self::FitToScreen);
}

void BoundsReferencesView::FitToScreen() {
  const Ref<Camera> camera = Camera::Main();
  // The walls then stay where they are until the next resize or enabling.
  if (!camera) return;
  const float floor = Floor->Position().y;
  // With the camera at height 30, the floor at 0 and a `HeapHeight` of 5, the margins are
  // projected 25 below the camera, not at the floor.
  const float depth = camera->GetNode().Position().y - floor - HeapHeight;
  // A screen half as tall as the reference gives 0.5, so a bottom margin of 200 takes 100 pixels.
  // Taller screens stop at 1.
  const float unit = std::min(1.0F, Screen::Height() / Canvas::ReferenceSize.y);
  const Rect screen = Screen::SafeArea();
  // The goal cards and the tray shrink with the canvas on a broad screen, but the screen's sides stay where they are.
  const Vec3 min = camera->ScreenToWorld({screen.Min() + Vec2(SideMargin, BottomMargin * unit), depth});
  const Vec3 max = camera->ScreenToWorld({screen.Max() - Vec2(SideMargin, TopMargin * unit), depth});
  const Vec3 center = (min + max) / 2.0F;

  TopBounds->SetPosition({center.x, floor, max.z});
  BottomBounds->SetPosition({center.x, floor, min.z});
  LeftBounds->SetPosition({min.x, floor, center.z});
  RightBounds->SetPosition({max.x, floor, center.z});
  // Only x and z follow the screen; the spawn point keeps the height that the theme gave it.
  SpawnPoint->SetPosition({center.x, SpawnPoint->Position().y, center.z});
}

void BoundReferencesController::LoadTheme(const Template<BoundsReferencesView>& source) {
  // There is nothing to destroy on the first load. On later ones the previous theme's walls must
  // go, or both sets would remain under this node.
  if (Bounds) Bounds->GetNode().Destroy();
  Bounds = source.Instantiate(GetNode());
}

Ref<PopUps::PowerUpShuffleAnimation> BoundReferencesController::ShuffleAnimationController() const {
  return Bounds->Get<PopUps::PowerUpShuffleAnimation>();
}

void CameraFieldOfView::UpdateFOV() {
  if (ShouldCalculateFOV) Get<Camera>()->FieldOfView = static_cast<float>(Config<GameplayConfigs>().FOV);
}

}  // namespace Pellmar
