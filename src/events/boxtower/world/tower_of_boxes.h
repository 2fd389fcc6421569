#pragma once

#include "engine/render/cell_grid.h"
#include "engine/tween/curve.h"
#include "events/boxtower/world/box_tower_box.h"

namespace Pellmar::BoxTower {

/// The stack of boxes, in rows from the bottom. A rebuild shows the tower as the player last saw it, and
/// `TryCheckBoxes` then plays what has happened since. The counts are the controller's, and the lengths of the rows are
/// saved.
class TowerOfBoxes : public Component {
  PELLMAR_CLASS(TowerOfBoxes, Component)

 public:
  struct Cell {
    int Column = 0;
    int Row = 0;

    bool operator==(const Cell&) const = default;
  };

  Ref<CellGrid> Grid;
  int MaxRowLength = 3;

  /// Those that stand, bottom first.
  std::vector<Ref<BoxTowerBox>> Boxes;
  /// While the changes play.
  bool Animating = false;

  /// Flicks are made under `world`.
  void Initialize(Ref<Node> world);
  void InitializeBoxes();
  void NewContest();
  void ClearBoxes();

  /// Plays what has changed since the tower was last shown: a fall, then the boxes of the last won level dropping in
  /// one by one.
  void TryCheckBoxes() { StartRoutine(CheckBoxes()); }
  /// Flies the next pending bonus box in from a position in the tower's world; the caller lowers the pending count.
  void ShootNewBox(Vec3 from_position, float time, const Curve& ease, bool todo_box);
  void RemoveFallenBoxes();
  void SupportFlickerAnimation() const { SpawnFlick(TopBox(), {}); }
  void SupportRetracted(float retract_time);
  /// Ends the rows with the last secured box, so that the next one stands on top of the support.
  void UpdateBoxTowerDistribution() const;

  /// Lays out further rows when the index needs them.
  Cell GetBoxDistribution(int index) const;
  /// In the tower's own space. An unsecured box gets another jitter each time.
  Vec3 GetBoxPosition(const BoxTowerBox& box, int index) const;
  /// Boxes that one flag beside the tower's top stands for.
  static constexpr int BoxesPerFlag = 500;
  /// Plants a flag beside the top rows for every `BoxesPerFlag` boxes that stand, so that a tall tower reads as
  /// taller at a glance, where the camera starts.
  void PlaceFlags() { PlaceFlags(BoxCount()); }

  /// The world position of the highest slot that is or will be filled.
  Vec3 TowerTop() const;
  Ref<BoxTowerBox> TopBox() const { return Boxes.empty() ? nullptr : Boxes.back(); }
  static int BoxDistributionCount();

  // For testers. Neither changes the tower's height.
  void Flick() const;
  void TestPlaceObjectsWithGrid();

 private:
  void OnEnable() override;
  void OnDisable() override { Animating = false; }

  Routine CheckBoxes();
  /// The `placed`th box of the last won level, shown at once.
  void PlaceNewBox(int index, int placed, int height);
  /// As for a tower of `boxes`.
  void PlaceFlags(int boxes);
  int BoxCount() const { return static_cast<int>(Boxes.size()); }
  Ref<BoxTowerBox> AddBox(int index, bool todo_box);
  void Place(const BoxTowerBox& box, int index, bool turned) const;
  Vec3 SlotCenter(int index) const;
  /// Half the width of a full row whose boxes stand `gap` apart.
  float HalfRow(float gap) const { return (Grid->CellSize.x + gap) * static_cast<float>(MaxRowLength) / 2; }
  void SpawnFlick(const Ref<BoxTowerBox>& beside, std::vector<Ref<BoxTowerBox>> to_knock) const;

  Template<FingerFlickView> FlickTemplate;
  Template<Node> FlagTemplate;
  std::vector<Ref<Node>> flags_;
  /// In degrees about the vertical.
  float MaxBoxRotation = 25;
  int TestBoxes = 0;

  Ref<Node> BoxTowerWorld;
  int BoxesInSession = 0;

  PELLMAR_FIELDS(Grid, MaxRowLength, FlickTemplate, FlagTemplate, MaxBoxRotation, TestBoxes)
};

}  // namespace Pellmar::BoxTower
