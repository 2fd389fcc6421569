/*
 * Draws small scenes and judges them by the colours found at chosen world points. The fixture
 * builds one camera before each test, AddCube puts meshes in front of it, and ColorAt projects a
 * world point through that camera and reads the pixel from a Picture. Constructing a Picture draws
 * the scene as it stands, so a test changes something and takes a new one to see the effect.
 * Bounds are loose where lighting shades the result.
 */
#include <array>

#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/core/template.h"
#include "engine/gl/shader.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen_pass.h"
#include "engine/render/sprite_renderer.h"
#include "picture.h"
#include "support/engine_test.h"

namespace Pellmar::Engine {
namespace {

/// A white screen, seen straight on at 100 logical pixels to the unit.
class Rendering : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The size of 9.6 is half the view's height, so 19.2 units fill the 480 rows of a Picture at
    // 25 pixels a unit, and its 270 columns show x from -5.4 to 5.4.
    camera_ = InstantiateYaml(R"(
pos: [0, 0, -20]
Camera: {Orthographic: true, OrthographicSize: 9.6, Background: "#FFFFFF", CullingMask: [Default]})")
                  ->Get<Camera>();
  }

  Ref<MeshRenderer> AddCube(Vec3 position, Color tint = Color::White()) {
    const Ref<Node> node = Node::Create("Cube");
    node->SetPosition(position);
    const Ref<MeshRenderer> mesh = node->Add<MeshRenderer>();
    // Cubes share one model unless a test replaces it, which lets a thousand of them be drawn in a
    // few calls.
    mesh->Model = cube_;
    mesh->Material.Tint = tint;
    return mesh;
  }

  std::string HexAt(const Picture& picture, float x, float y) const { return ColorAt(picture, x, y).ToHex(); }
  // The point is taken at z 0. The fixture's camera looks straight along z without perspective, so
  // the same pixel also shows what stands farther back at that x and y.
  Color ColorAt(const Picture& picture, float x, float y) const {
    return picture.At(camera_->WorldToScreen({x, y, 0}));
  }

  static constexpr Color Red{1, 0, 0, 1};
  static constexpr Color Blue{0, 0, 1, 1};
  Ref<Camera> camera_;
  // Two units to a side: a cube at the origin ends at 1, and the tests probe just outside that.
  static constexpr const char* CubeText = R"(parts: [{box: [2, 2, 2], round: 0, gloss: 0, paint: "#CCCCCC"}])";
  std::shared_ptr<Model> cube_ = std::make_shared<Model>(Model::FromDescription(Data::ParseYaml(CubeText)));
};

TEST_F(Rendering, CameraConversionsAgreeWithWhatIsDrawn) {
  camera_->GetNode().SetPosition({3, 20, -5});
  camera_->GetNode().SetEuler({70, 10, 0});
  const Vec3 point{6, 1, 8};
  AddCube(point, Red)->GetNode().SetLocalScale(0.2F);
  for (const bool orthographic : {false, true}) {
    camera_->Orthographic = orthographic;
    const Vec3 screen = camera_->WorldToScreen(point);
    const Ray ray = camera_->ScreenRay(screen);
    // The background is white and the cube red, so low green proves the cube was drawn where the
    // conversion says. At scale 0.2 it is only 0.4 across, so a small error would meet white.
    EXPECT_LT(Picture().At(screen).G, 0.3F);
    EXPECT_LT(glm::distance(camera_->ScreenToWorld(screen), point), 0.001F);
    // Going the plain distance along the ray ends at the point only if the ray's direction has
    // unit length.
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.Origin, point)), point), 0.001F);
  }
}

TEST_F(Rendering, LaterCameraDrawsItsLayersOverNearerMeshes) {
  InstantiateYaml(R"(
pos: [0, 0, -20]
Camera: {Orthographic: true, OrthographicSize: 9.6, Depth: 1, Clear: Depth, CullingMask: [Lifted]})");
  AddCube({0, 0, 0}, Red);
  const Ref<MeshRenderer> far = AddCube({0, 0, 5}, Blue);
  EXPECT_GT(ColorAt(Picture(), 0, 0).R, 0.5F);
  // The fixture's camera draws only Default, so the blue cube passes wholly to the second camera.
  // That one clears depth but not colour, and so paints it over the red cube five units nearer.
  far->GetNode().SetLayer("Lifted");
  EXPECT_GT(ColorAt(Picture(), 0, 0).B, 0.5F);
}

TEST_F(Rendering, TowerOfBoxesCostsOnlyWhatIsInView) {
  for (int i = 0; i < 1000; ++i) AddCube({0, 2 * i, 0});
  const Picture picture;
  EXPECT_LE(picture.Stats.DrawCalls, 4);
  // The tower reaches y 1998 but the view ends at 9.6, so only the six cubes at 0 to 10 show.
  // Twenty leaves slack, yet fails if the rest are drawn.
  EXPECT_LT(picture.Stats.Triangles, 20 * cube_->Mesh().TriangleCount());
}

TEST_F(Rendering, CrowdedFrameIsDrawnWholeThroughItsBatches) {
  // Four bands of small cubes, each band a model of its own and so a draw call of its own, each over one batch of
  // triangles that software GL is made to fill before it sorts more.
  const std::array<Color, 4> tints{Red, Blue, Color{0, 1, 0, 1}, Color{1, 1, 0, 1}};
  for (std::size_t band = 0; band < tints.size(); ++band) {
    const auto model = std::make_shared<Model>(Model::FromDescription(Data::ParseYaml(CubeText)));
    for (int i = 0; i < 900; ++i) {
      // Thirty columns by thirty rows: x runs from -4 to 4.7 and y falls 2.9 from the band's top,
      // so the last band ends near -8.9, still in view.
      const Ref<MeshRenderer> mesh = AddCube({-4 + 0.3F * (i % 30), 6 - 4.0F * band - 0.1F * (i / 30), 0}, tints[band]);
      mesh->Model = model;
      mesh->GetNode().SetLocalScale(0.1F);
    }
  }
  const Picture picture;
  EXPECT_GT(picture.Stats.Triangles, 30000);
  for (std::size_t band = 0; band < tints.size(); ++band) {
    const Color drawn = ColorAt(picture, -4, 6 - 4.0F * band);
    // An undrawn band would show white, which is at least 1 away from each tint, while 0.6 allows
    // for shading.
    EXPECT_LT(glm::distance(Vec3(drawn.R, drawn.G, drawn.B), Vec3(tints[band].R, tints[band].G, tints[band].B)), 0.6F)
        << "band " << band;
  }
  EXPECT_TRUE(Picture() == picture);
}

TEST_F(Rendering, ShadowsFallOnACatcherAndFollowTheirCaster) {
  InstantiateYaml("{pos: [0, 0, 5], ShadowCatcher: {Normal: [0, 0, -1]}}");
  const Ref<MeshRenderer> cube = AddCube({0, 0, 0});
  EXPECT_LT(ColorAt(Picture(), 1.5F, -2).G, 0.7F);
  EXPECT_EQ(HexAt(Picture(), -1.5F, 2), "#FFFFFF");

  // The shadow lies 1.5 to the right of its caster and 2 below, so from (-3, 4) it falls on (-1.5,
  // 2), which was white before.
  cube->GetNode().SetPosition({-3, 4, 0});
  EXPECT_EQ(HexAt(Picture(), 1.5F, -2), "#FFFFFF");
  EXPECT_LT(ColorAt(Picture(), -1.5F, 2).G, 0.7F);

  cube->CastShadows = false;
  EXPECT_EQ(HexAt(Picture(), -1.5F, 2), "#FFFFFF");
}

TEST_F(Rendering, HighlightSurroundsAMeshAndBrightnessWhitensIt) {
  InstantiateYaml(R"({pos: [0, 0, 5], SpriteRenderer: {Size: 30, Color: "#00FF00"}})");
  const Ref<MeshRenderer> cube = AddCube({0, 0, 0}, Red);
  const std::string plain = HexAt(Picture(), 0, 0);
  const Ref<Highlight> highlight = cube->GetNode().Add<Highlight>();
  highlight->Color = Blue;
  highlight->Width = 30;
  // This point is 0.1 beyond the cube's edge. The component alone adds nothing there until
  // Highlighted is set.
  EXPECT_EQ(HexAt(Picture(), 1.1F, 0), "#00FF00");

  highlight->Highlighted = true;
  EXPECT_EQ(HexAt(Picture(), 1.1F, 0), "#0000FF");
  EXPECT_EQ(HexAt(Picture(), 0, 0), plain);

  cube->Material.SetFloat(Material::Brightness, Material::FullBrightness);
  EXPECT_GT(ColorAt(Picture(), 0, 0).G, 0.4F);
}

TEST_F(Rendering, StillMeshesLookTheSameAndShowEveryChange) {
  // Behind the cube, and hidden by it unless its depth is put back: no edge of the cube lies over it.
  InstantiateYaml(R"({pos: [0, 0, 5], SpriteRenderer: {Size: 1, Color: "#00FF00"}})");
  const Ref<MeshRenderer> cube = AddCube({0, 0, 0}, Red);
  const std::vector<Action> changes{[&] { cube->GetNode().SetEuler({20, 30, 0}); }, [&] { cube->Material.Tint = Blue; },
                                    [&] { camera_->OrthographicSize = 5; }, [&] { camera_->Background = Red; },
                                    [&] { cube->GetNode().Add<Highlight>()->Highlighted = true; }};
  Picture before;
  for (const Action& change : changes) {
    change();
    const Picture fresh;
    // The changes add up, so each picture is compared with the one just before it. A cached draw
    // that missed a change fails here, and one that drifts while nothing changes fails in the
    // repeats.
    EXPECT_FALSE(fresh == before);
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(Picture() == fresh);
    before = fresh;
  }
}

TEST_F(Rendering, LiquidFillsItsVesselToTheGivenHeight) {
  const Ref<MeshRenderer> vessel = AddCube({0, 3, 0}, Red);
  vessel->Material.Shader = "Liquid";
  vessel->Material.SetVector("_FillAmount", {0, 0.4F, 0, 0});
  // The surface should stand at 3.4, the vessel's middle at 3 plus the fill of 0.4, and the two
  // probes lie on either side of it.
  EXPECT_LT(ColorAt(Picture(), 0, 3.2F).B, 0.2F);
  EXPECT_GT(ColorAt(Picture(), 0, 3.6F).B, 0.6F);
}

TEST_F(Rendering, SpriteRunsAlongItsBonesInsideItsMask) {
  InstantiateYaml(R"(
/Window: {SpriteMask: {Size: [4, 20]}}
/Rope:
  SpriteRenderer: {Size: [1, 1], Color: "#FF0000", Tiling: [3.5, 1], Bones: [From, To], Mask: Window}
  /From: {pos: [-4, -4, 0]}
  /To: {pos: [4, 4, 0]})");
  EXPECT_EQ(HexAt(Picture(), 1.5F, 1.5F), "#FF0000");
  // About 1.06 from the diagonal between the bones, so outside a strip one unit wide. The point
  // (3, 3) is on the diagonal but past the mask, which ends at x 2.
  EXPECT_EQ(HexAt(Picture(), 1.5F, 0), "#FFFFFF");
  EXPECT_EQ(HexAt(Picture(), 3, 3), "#FFFFFF");
  Scenes::Find<SpriteMask>()->SetEnabled(false);
  EXPECT_EQ(HexAt(Picture(), 3, 3), "#FF0000");
}

TEST_F(Rendering, FrostIsSwitchedByNameAndLeavesTheMiddleClear) {
  camera_->Background = Color::Black();
  InstantiateYaml("/Blit: {ScreenPass: {Enabled: false, Material: {Shader: Frost, Floats: {_Fill: 10}}}}");
  EXPECT_EQ(HexAt(Picture(), -5.3F, 0), "#000000");
  const Ref<ScreenPass> pass = ScreenPass::Find("Blit");
  pass->SetEnabled(true);
  EXPECT_GT(ColorAt(Picture(), -5.3F, 0).B, 0.7F);
  EXPECT_EQ(HexAt(Picture(), 0, 0), "#000000");
  // A larger fill drives the frost outward, here past even the probe 0.1 from the screen's edge.
  pass->Material.SetFloat("_Fill", 1000);
  EXPECT_EQ(HexAt(Picture(), -5.3F, 0), "#000000");
}

}  // namespace
}  // namespace Pellmar::Engine
