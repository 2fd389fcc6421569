#pragma once

#include "core/namespaces.h"
#include "engine/render/sprite_renderer.h"

namespace Pellmar::BoxTower {

class TowerOfBoxes;

/// A bone of a rope, and the point that it is pinned to.
struct AnchorBone {
  Ref<Node> Anchor;
  Ref<Node> Bone;

  /// The bone keeps its depth in front of the boxes.
  void Pin() const;

  PELLMAR_FIELDS(Anchor, Bone)
};

/// A rope across a support. Its second bone follows its anchor, so that an animation can pull it tight.
class BoxTowerSupportRope : public Component {
  PELLMAR_CLASS(BoxTowerSupportRope, Component)

 public:
  void Initialize(float height);
  float Tiling() const { return std::max(TilingMultiplier * SupportHeight, 1.0F); }

 private:
  void OnLateUpdate() override;

  std::vector<AnchorBone> AnchorBones;
  float TilingMultiplier = 1;

  float SupportHeight = 0;

  PELLMAR_FIELDS(AnchorBones, TilingMultiplier)
};

/// The frame and ropes around the rows of one secured segment. Its animation "Show" calls `Retract` once.
class BoxTowerSupportView : public Component {
  PELLMAR_CLASS(BoxTowerSupportView, Component)

 public:
  /// A new support closes in on its boxes, within so many seconds.
  static inline Event<float> OnRetract;

  /// `y_offset` is the height of a row, in the rectangle's units.
  void Initialize(int bottom_row_index, int top_row_index, float y_offset, bool animate);
  void Retract() const { OnRetract(RetractTime); }
  void RefreshAcnhor() const;

 private:
  float RetractTime = 0.1F;
  Ref<Engine::SpriteMask> SpriteMask;
  std::vector<Ref<BoxTowerSupportRope>> BoxTowerSupportRopes;
  /// How far the ropes reach past the corners.
  float RopeOverStretch = 10;
  Ref<Node> AnchorsBase;

  PELLMAR_FIELDS(RetractTime, SpriteMask, BoxTowerSupportRopes, RopeOverStretch, AnchorsBase)
  PELLMAR_OPERATIONS(Retract, RefreshAcnhor)
};

/// Holds one view for each saved support segment.
class BoxTowerSupportContainerView : public Component {
  PELLMAR_CLASS(BoxTowerSupportContainerView, Component)

 public:
  /// Until a new support has closed.
  bool Animating = false;

  /// All at rest, but for the one of a build that has not been shown yet.
  void Initialize(Ref<BoxTower::TowerOfBoxes> tower_of_boxes);
  /// Builds those that are missing.
  void TrySpawnSupport();
  void SpawnSupport(int bottom_row_index, int top_row_index, bool animate);
  void OnFinishedAnimation(float time);
  static bool IsLastSupport(int current_index);

 private:
  void OnEnable() override;
  void OnDisable() override { AbandonBuild(); }
  /// Makes the views that are missing among the first `count`.
  void SpawnUpTo(int count, bool animate);
  void AbandonBuild();

  Template<BoxTowerSupportView> SupportTemplate;

  Ref<BoxTower::TowerOfBoxes> TowerOfBoxes;

  PELLMAR_FIELDS(SupportTemplate)
};

}  // namespace Pellmar::BoxTower
