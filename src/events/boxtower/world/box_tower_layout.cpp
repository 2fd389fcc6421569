/*
 * Stretches the wall to the top of the camera's range and scatters decorations over it. The size
 * is set before the decorations, whose number of rows is read from the height of their parent.
 * Scales and places are drawn from seeds made of Seed, the row and the index, which is how a
 * rebuild brings back the same wall.
 */
#include "events/boxtower/world/box_tower_layout.h"

#include "core/extensions/debug_extensions.h"
#include "core/extensions/float_extension.h"
#include "events/boxtower/rules/box_tower_controller.h"

namespace Pellmar::BoxTower {
namespace {

// Keeps the seeds of different rows apart: with Seed 1, object 1 of row 2 gets 2001.
constexpr int SeedsPerRow = 1000;
constexpr int MaxDraws = 1000;
constexpr int SpareRows = 2;

}  // namespace

PELLMAR_REGISTER(BoxTowerWallObject)
PELLMAR_REGISTER(BoxTowerLayout)

void BoxTowerWallObject::SetScale(int seed) const {
  GetNode().SetLocalScale(FloatExtension::Random(MinMaxScale, seed));
}

void BoxTowerLayout::Initialize(float max_camera_height) {
  SetWallSize(max_camera_height);
  if (WallObjectsParent->IsActive()) SetWallObjects();
}

void BoxTowerLayout::SetWallSize(float max_camera_height) const {
  const Vec3 position = TopBound->Position();
  TopBound->SetPosition({position.x, TopOffset + max_camera_height, position.z});
  ReachTopBound();
}

void BoxTowerLayout::ReachTopBound() const {
  UiBox& wall = Wall->Box();
  // The distance from the wall's pivot to its top edge, in the same measure as the bound's
  // anchored position. With the pivot at the bottom, a height of 400 and the bound at 500, the
  // wall grows by 100; a lower bound shrinks it.
  const float top_edge = (1 - wall.Pivot().y) * wall.Size().y;
  wall.SetSizeDelta(wall.SizeDelta() + Vec2(0, TopBound->Box().AnchoredPosition().y - top_edge));
}

void BoxTowerLayout::SetWallObjects() {
  ClearObjects();
  // A height of 950 with rows 100 apart gives 9 full rows and 2 spare ones.
  const int rows = FloatExtension::FloorToInt(WallObjectsParent->Box().Size().y / ObjectRowSpacing) + SpareRows;
  for (int row = 0; row < rows; ++row) {
    // Seeded anew for each row, so that its count does not depend on how many draws the rows below
    // it took.
    Random::Seed(row * SeedsPerRow * Seed);
    const int count = Random::Range(0, MaxObjectsPerRow + 1);
    for (int index = 0; index < count; ++index) {
      const int seed = Seed * (row * SeedsPerRow + index);
      const std::optional<Vec2> place = FindPlace(row, seed);
      if (!place) continue;
      const Template<BoxTowerWallObject> source(BoxTowerController::GetBoxTowerWallObject(seed));
      const Ref<BoxTowerWallObject> object = WallObjects.emplace_back(source.Instantiate(WallObjectsParent));
      object->SetScale(seed);
      object->Box().SetAnchoredPosition(*place);
    }
  }
}

// Also gives nothing when the draws outside the empty zone were too near other objects. That just
// leaves the row with one object fewer; the error is for a zone that no draw got out of.
std::optional<Vec2> BoxTowerLayout::FindPlace(int row, int seed) const {
  bool outside_empty_zone = false;
  for (int draw = 0; draw < MaxDraws; ++draw) {
    const float x = FloatExtension::Random(MinMaxX, seed + draw);
    const float y = Random::Range(ObjectYOffset.x, ObjectYOffset.y) + ObjectRowSpacing * static_cast<float>(row);
    if (FloatExtension::Within(x, EmptyZoneX)) continue;
    outside_empty_zone = true;
    // Keeps the lowest row from sinking below zero: an offset of -30 in row 0 becomes 0. The
    // distance is checked after this, against the final place.
    Vec2 place(x, std::max(y, 0.0F));
    const auto is_too_near = [&](const Ref<BoxTowerWallObject>& other) {
      return glm::distance(other->Box().AnchoredPosition(), place) < MinObjectDistance;
    };
    // The latest are the nearest.
    if (std::none_of(WallObjects.rbegin(), WallObjects.rend(), is_too_near)) return place;
  }
  if (!outside_empty_zone) DebugExtensions::LogError(this, "There is no room outside the empty zone");
  return std::nullopt;
}

void BoxTowerLayout::ClearObjects() {
  WallObjectsParent->DestroyChildren();
  WallObjects.clear();
}

}  // namespace Pellmar::BoxTower
