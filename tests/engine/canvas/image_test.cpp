/*
 * Turns an image into quads without drawing it, then checks the total area and the centre of mass,
 * so that a fill which covers the right amount on the wrong side still fails. The cases go through
 * one helper and differ only in the fields given.
 */
#include "engine/canvas/image.h"

#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

using ImageTest = EngineTest;

/// The area that an image of 200 by 100 covers, and the middle of that area.
std::pair<float, Vec2> Coverage(const std::string& fields) {
  GraphicMesh mesh;
  InstantiateYaml("{size: [200, 100], Image: {" + fields + "}}")->Get<Image>()->Emit(mesh);
  float area = 0;
  Vec2 moment(0);
  for (const GraphicQuad& quad : mesh.Quads) {
    // Splits the quad into the triangles of corners 0, 1, 2 and 0, 2, 3. Each adds its centroid
    // weighted by its area.
    for (int i = 1; i < 3; ++i) {
      const Vec2 origin = quad.Corners[0].Position;
      const Vec2 a = quad.Corners[i].Position - origin;
      const Vec2 b = quad.Corners[i + 1].Position - origin;
      const float part = std::abs(a.x * b.y - a.y * b.x) / 2;
      area += part;
      moment += part * (origin + (a + b) / 3.0F);
    }
  }
  // An empty fill has no area to divide by, so its middle is reported as zero.
  return {area, area > 0 ? moment / area : moment};
}

TEST_F(ImageTest, CoversWhatItsTypeAndFillAskFor) {
  WriteAsset("Dot.svg",
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60"><rect width="60" height="60"/></svg>)");
  // For the last case, the missing quarter is centred at (50, 25), so the rest centres at -5000 *
  // 50 / 15000 = -16.67 across.
  const std::vector<std::tuple<std::string, float, Vec2>> cases = {
      {"Sprite: Dot, Type: KeepAspect", 10000, {0, 0}},
      {"Sprite: Dot, Type: Cover", 20000, {0, 0}},
      {"Sprite: Dot, Type: Tiled", 20000, {0, 0}},
      {"Fill: Horizontal, FillAmount: 0", 0, {0, 0}},
      {"Fill: Horizontal, FillAmount: 0.25", 5000, {-75, 0}},
      {"Fill: Vertical, FillAmount: 0.5, FillReversed: true", 10000, {0, 25}},
      {"Fill: Radial, FillAmount: 0.25", 5000, {50, 25}},
      {"Fill: Radial, FillAmount: 0.75, FillReversed: true", 15000, {-16.67, -8.33}},
  };
  for (const auto& [fields, area, middle] : cases) {
    const auto [covered, centre] = Coverage(fields);
    EXPECT_NEAR(covered, area, 1) << fields;
    EXPECT_LT(glm::distance(centre, middle), 0.1F) << fields;
  }
}

}  // namespace
}  // namespace Pellmar::Testing
