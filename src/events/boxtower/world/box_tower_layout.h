#pragma once

#include "core/namespaces.h"

namespace Pellmar::BoxTower {

/// A decoration of the wall.
class BoxTowerWallObject : public Component {
  PELLMAR_CLASS(BoxTowerWallObject, Component)

 public:
  void SetScale(int seed) const;

 private:
  Vec2 MinMaxScale{1, 2};

  PELLMAR_FIELDS(MinMaxScale)
};

/// The wall behind the tower, which grows with it, and its decorations, which are the same every time.
class BoxTowerLayout : public Component {
  PELLMAR_CLASS(BoxTowerLayout, Component)

 public:
  std::vector<Ref<BoxTowerWallObject>> WallObjects;

  /// `max_camera_height` is a world y.
  void Initialize(float max_camera_height);
  void SetWallSize(float max_camera_height) const;
  void SetWallObjects();
  void ClearObjects();

  void TesWallObjects() { SetWallObjects(); }
  void TestWallSize() const { ReachTopBound(); }

 private:
  void ReachTopBound() const;
  /// Nothing when every draw fell in the empty zone.
  std::optional<Vec2> FindPlace(int row, int seed) const;

  Ref<Node> Wall;
  /// A child of the wall, anchored at its pivot.
  Ref<Node> TopBound;
  /// In world units above the camera's highest position; the other lengths are the canvas's.
  float TopOffset = 0;
  Ref<Node> WallObjectsParent;
  Vec2 MinMaxX{0};
  Vec2 EmptyZoneX{0};
  Vec2 ObjectYOffset{0};
  float ObjectRowSpacing = 100;
  int MaxObjectsPerRow = 1;
  float MinObjectDistance = 0;
  int Seed = 1;

  PELLMAR_FIELDS(Wall, TopBound, TopOffset, WallObjectsParent, MinMaxX, EmptyZoneX, ObjectYOffset, ObjectRowSpacing,
                 MaxObjectsPerRow, MinObjectDistance, Seed)
};

}  // namespace Pellmar::BoxTower
