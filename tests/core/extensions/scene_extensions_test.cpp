/*
 * Checks the geometry and tree helpers against one small scene seen by a camera 10 units up that
 * looks straight down. The tests compare fitted sizes, shifted positions, anchors, scroll offsets
 * and layers with values that can be worked out by hand. A frame runs before each test body.
 */
#include "core/extensions/mesh_extensions.h"
#include "core/extensions/scene_object_extensions.h"
#include "core/extensions/ui_extensions.h"
#include "core/extensions/vector_extensions.h"
#include "engine/canvas/scroll_view.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

class SceneExtensionsTest : public EngineTest {
 protected:
  Ref<Node> scene_ = InstantiateYaml(R"(
/Eye: {pos: [0, 10, 0], rot: [90, 0, 0], Camera: {}}
/Table:
  Canvas: {Space: Camera, PlaneDistance: 10}
  /Holder: {size: [200, 300], pos: [100, -400]}
/Item:
  /Model: {rot: [0, 90, 0], scale: 1.5, MeshRenderer: {Model: Models/Tom/Duck}}
)");
  Node& holder_ = *scene_->FindDeep("Holder");
  Node& item_ = *scene_->Find("Item");

  void SetUp() override { RunFrames(); }
};

TEST_F(SceneExtensionsTest, AFittedModelJustFillsItsHolderOnScreen) {
  item_.SetLocalScale(3);
  const Vec3 scale = MeshExtensions::GetScaleToFitRect(item_, holder_, 1, true);
  const Vec3 size = MeshExtensions::BoundsSize(item_) * scale;
  const Vec3 pixels = VectorExtensions::WorldToScreen({size.x, 0, size.z}, nullptr, true);
  // The tighter side decides: the larger of the two ratios must be 1, so the model touches one
  // pair of edges and stays within the other.
  EXPECT_NEAR(std::max(pixels.x / 200, pixels.y / 300), 1, 0.01F);
}

TEST_F(SceneExtensionsTest, NothingDividesByZeroOrStepsForEver) {
  item_.SetLocalScale(0.0001F);
  EXPECT_EQ(MeshExtensions::GetScaleToFitRect(item_, holder_, 1, true), Vec3(0.0001F));
  item_.SetLocalScale(0);
  EXPECT_EQ(MeshExtensions::ScaleToFitRect(item_, holder_, 1, true), Vec2(0));
  EXPECT_EQ(MeshExtensions::BoundsSize(holder_), Vec3(0));
  // The point lies in the camera itself, at distance 0, where a ratio of distances has no meaning.
  // The scale comes back as given.
  EXPECT_EQ(VectorExtensions::PerspectiveAxisTransformation(*Camera::Main(), {0, 10, 0}, Vec3(2), 5).Scale, Vec3(2));
  EXPECT_EQ(MeshExtensions::ScaleItemToFit(1, 900, 0, holder_, Vec3(0)), 1);
  // 400 is 900 less two steps of 250. The step of 0 above must not loop for ever.
  EXPECT_EQ(MeshExtensions::ScaleItemToFit(1, 900, 250, holder_, Vec3(0)), 400);
}

TEST_F(SceneExtensionsTest, AShiftTowardTheCameraKeepsTheApparentSize) {
  const auto [offset, scale] = VectorExtensions::PerspectiveAxisTransformation(*Camera::Main(), Vec3(0), Vec3(1), 2);
  EXPECT_EQ(offset, Vec3(0, 2, 0));
  // The distance to the camera falls from 10 to 8, so the scale becomes 8 / 10.
  EXPECT_FLOAT_EQ(scale.x, 0.8F);
  // The point is 20 below the camera and the canvas 10 below it, so x and z are halved on the way
  // to the canvas.
  const Vec3 on_canvas = VectorExtensions::WorldToCanvas({2, -10, 4}, *scene_->Find("Table"));
  EXPECT_LT(glm::distance(on_canvas, Vec3(1, 0, 2)), 0.01F);
}

TEST_F(SceneExtensionsTest, RectanglesAreReanchoredAndScrolledTo) {
  const Ref<Node> list = InstantiateYaml(R"(
size: [100, 50]
ScrollView: {Content: Content}
/Corner: {anchor: bottom-left, pos: [5, 5]}
/Content: {anchor: top, pivot: top, size: [100, 250], /Row: {anchor: top, pos: [0, -125]}}
)");
  // Measured from the top right of a 100 by 50 parent, the position is 5 - 100 and 5 - 50.
  EXPECT_EQ(VectorExtensions::AnchoredPosition(*list->Find("Corner"), VectorExtensions::Anchor::TopRight),
            Vec2(-95, -45));
  ScrollRectExtensions::FocusOnElement(*list->Get<ScrollView>(), *list->FindDeep("Row"));
  // The row's centre is 125 down the content. Half of the 50 high view above it leaves an offset
  // of 100.
  EXPECT_FLOAT_EQ(list->Get<ScrollView>()->Offset(), 100);
}

TEST_F(SceneExtensionsTest, ALayerStopsBelowAnInactiveChild) {
  const Ref<Node> root = InstantiateYaml("/Hidden: {active: false, /Below: {}}\n/Shown: {/Deep: {}}");
  SceneObjectExtensions::SetGameLayerRecursive(*root, 3);
  // The inactive child still gets the layer itself, but what is below it keeps layer 0.
  for (const auto& [name, layer] : {std::pair("Hidden", 3), {"Below", 0}, {"Deep", 3}}) {
    EXPECT_EQ(root->FindDeep(name)->Layer(), layer) << name;
  }
}

}  // namespace
}  // namespace Pellmar::Testing
