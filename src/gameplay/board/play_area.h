#pragma once

#include "core/scene_singleton.h"

namespace Pellmar {

namespace PopUps {
class PowerUpShuffleAnimation;
}  // namespace PopUps

/// Marks the parent of everything on the board.
class GameWorld : public Component {
  PELLMAR_CLASS(GameWorld, Component)
};

/// The region in which items must stay: its node's box collider.
class GameplayArea : public SceneSingleton<GameplayArea> {
  PELLMAR_CLASS(GameplayArea, SceneSingleton<GameplayArea>)

 public:
  Bounds GetBounds() const;

 private:
  void OnStart() override;
};

/// The walls, floor and spawn point of a theme. A wall's node stands on its inner face.
class BoundsReferencesView : public Component {
  PELLMAR_CLASS(BoundsReferencesView, Component)

 public:
  Ref<Node> TopBounds;
  Ref<Node> BottomBounds;
  Ref<Node> LeftBounds;
  Ref<Node> RightBounds;
  Ref<Node> SpawnPoint;
  Ref<Node> Floor;

 private:
  void OnEnable() override;
  /// Moves the walls so that the heap fills the screen between the goal cards and the tray, whatever its shape.
  void FitToScreen();

  /// What the heap leaves free at the top and bottom, in canvas units, and at the sides, in logical pixels.
  /// The walls stand upright, and an item seen nearer the camera reaches further out: the margins hold at
  /// `HeapHeight` above the floor, as high as the largest heaps reach at the walls, and the floor shows more of them.
  float TopMargin = 0;
  float BottomMargin = 0;
  float SideMargin = 0;
  float HeapHeight = 0;

  PELLMAR_FIELDS(TopBounds, BottomBounds, LeftBounds, RightBounds, SpawnPoint, Floor, TopMargin, BottomMargin,
                 SideMargin, HeapHeight)
};

/// Holds the bounds of the loaded theme.
class BoundReferencesController : public SceneSingleton<BoundReferencesController> {
  PELLMAR_CLASS(BoundReferencesController, SceneSingleton<BoundReferencesController>)

 public:
  Ref<BoundsReferencesView> Bounds;

  void LoadTheme(const Template<BoundsReferencesView>& source);

  Ref<Node> TopBounds() const { return Bounds->TopBounds; }
  Ref<Node> BottomBounds() const { return Bounds->BottomBounds; }
  Ref<Node> LeftBounds() const { return Bounds->LeftBounds; }
  Ref<Node> RightBounds() const { return Bounds->RightBounds; }
  Ref<Node> SpawnPoint() const { return Bounds->SpawnPoint; }
  Ref<Node> Floor() const { return Bounds->Floor; }
  Ref<PopUps::PowerUpShuffleAnimation> ShuffleAnimationController() const;
};

/// Gives its camera the field of view of `GameplayConfigs`.
class CameraFieldOfView : public Component {
  PELLMAR_CLASS(CameraFieldOfView, Component)

 public:
  bool ShouldCalculateFOV = false;

  void UpdateFOV();

 private:
  void OnStart() override { UpdateFOV(); }

  PELLMAR_FIELDS(ShouldCalculateFOV)
};

}  // namespace Pellmar
