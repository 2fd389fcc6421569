/*
 * Draws whole scenes and reads back single pixels and the number of draw calls. Sample points lie
 * just inside or outside an expected edge, so each one decides a question of clipping, order or
 * culling. Scenes are built from YAML and run for a frame before a picture is taken, and assets
 * are written before the nodes that name them.
 */
#include "../render/picture.h"
#include "engine/canvas/image.h"
#include "engine/core/template.h"
#include "engine/sprite/sprite.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

using PainterTest = EngineTest;

/// At an offset from the middle of the screen.
std::string HexAt(const Picture& picture, float x, float y) {
  // Holds for a screen of 1080 by 1920 with y growing upwards, so (0, -500) reads the pixel (540,
  // 460).
  return picture.At({540 + x, 960 + y}).ToHex();
}

TEST_F(PainterTest, MasksCutGroupsGreyAndPlainGraphicsShareOneDrawCall) {
  WriteAsset("Disc.svg", R"(<svg width="100" height="100"><circle cx="50" cy="50" r="50" fill="#FFF"/></svg>)");
  const Ref<Node> root = InstantiateYaml(R"(
/Eye: {Camera: {Background: "#FFFFFF"}}
/Screen:
  Canvas:
  /Round:
    size: 200
    Image: Disc
    Mask: {UseSprite: true, ShowGraphic: false}
    /Red: {size: 400, Image: {Color: "#FF0000"}}
  /Square: {size: 200, pos: [0, 500], Mask: , /Blue: {size: 400, Image: {Color: "#0000FF"}}}
  /Locked: {size: 200, pos: [0, -500], CanvasGroup: {Greyed: true}, /Green: {Image: {Color: "#00FF00"}}}
  /Label: {size: [300, 80], pos: [0, 800], Text: Moving day}
)");
  RunFrames();
  const Picture picture;
  // The disc has a radius of 100. The point (0, 80) lies within it, while (90, 90) is about 127
  // from the middle: inside the square box, but cut away by the sprite's shape.
  EXPECT_EQ(HexAt(picture, 0, 80), "#FF0000");
  EXPECT_EQ(HexAt(picture, 90, 90), "#FFFFFF");
  // Square reaches 100 to each side, so x = 90 shows its child and x = 110 does not, although the
  // child itself reaches 200.
  EXPECT_EQ(HexAt(picture, 90, 590), "#0000FF");
  EXPECT_EQ(HexAt(picture, 110, 590), "#FFFFFF");
  // Pure green turns into its brightness: 0.587 * 255 is about 150, which is 96 in hex.
  EXPECT_EQ(HexAt(picture, 0, -500), "#969696");

  // The shaped mask and the greyed group are hidden first. What remains, a rectangular mask, a
  // plain image and a text, must fit into one call.
  root->FindDeep("Round")->SetActive(false);
  root->FindDeep("Locked")->SetActive(false);
  EXPECT_EQ(Picture().Stats.DrawCalls, 1);
}

TEST_F(PainterTest, PicturesPaintedAfterTheirPageWasDrawnShowToo) {
  WriteAsset("Red.svg", R"(<svg width="100" height="100"><rect width="100" height="100" fill="#F00"/></svg>)");
  WriteAsset("Blue.svg", R"(<svg width="100" height="100"><rect width="100" height="100" fill="#00F"/></svg>)");
  const Ref<Node> root = InstantiateYaml(R"(
/Eye: {Camera: {Background: "#FFFFFF"}}
/Screen:
  Canvas:
  /Red: {size: 200, pos: [-200, 0], Image: Red}
  /Blue: {active: false, size: 200, pos: [200, 0], Image: Blue}
)");
  RunFrames();
  EXPECT_EQ(HexAt(Picture(), -200, 0), "#FF0000");
  EXPECT_TRUE(Asset<Sprite>("Red")->Region().Page->Pixels().empty()) << "GL holds the page's only copy";

  // Blue was inactive in the first frame, so its picture joins after Red's pixels have left main
  // memory. Red is read again to show that the late addition did not wipe it.
  root->FindDeep("Blue")->SetActive(true);
  RunFrames();
  const Picture both;
  EXPECT_EQ(HexAt(both, -200, 0), "#FF0000");
  EXPECT_EQ(HexAt(both, 200, 0), "#0000FF");
}

// A screen yet to come has its pictures painted from its template, built where nothing runs: the scene is left as it
// was, and the screen, once there, shows them whole at the size its boxes give them.
TEST_F(PainterTest, AScreenPreparedAheadLeavesTheSceneAsItWasAndShowsItsPicturesWhole) {
  WriteAsset("Halves.svg", R"(<svg width="300" height="200"><rect width="300" height="100" fill="#F00"/>)"
                           R"(<rect y="100" width="300" height="100" fill="#00F"/></svg>)");
  WriteAsset("Story.yaml", R"(
fill: 0
Canvas:
/Street: {anchor: [0, 0, 1, 0.5], size: 0, Image: {Sprite: Halves, Type: Cover}}
/Caption: {size: [600, 100], pos: [0, 700], Text: Moving day}
)");
  InstantiateYaml(R"(/Eye: {Camera: {Background: "#FFFFFF"}})");
  RunFrames();
  // The count is taken after the camera's frame, so a difference could come only from the
  // preparation.
  const int nodes = Scenes::NodeCount();
  Image::PrepareAll("Story");
  EXPECT_EQ(Scenes::NodeCount(), nodes);
  EXPECT_EQ(TakeFaults(), 0);

  Template<>("Story").Instantiate();
  RunFrames();
  const Picture picture;
  // Street fills the lower half, 1080 by 960. To cover it, the picture of 300 by 200 is scaled by
  // 960 / 200 = 4.8 and loses only its sides, so red runs from 0 down to -480 and blue from there
  // to -960.
  EXPECT_EQ(HexAt(picture, 0, -10), "#FF0000");
  EXPECT_EQ(HexAt(picture, 0, -950), "#0000FF");
  EXPECT_EQ(HexAt(picture, 0, 10), "#FFFFFF");
}

TEST_F(PainterTest, AModelShowsInFrontOfItsCardAndBehindANearerCover) {
  WriteAsset("Block.model.yaml", R"(parts: [{box: [100, 100, 100], round: 0, gloss: 0, paint: "#FF0000"}])");
  InstantiateYaml(R"(
/Eye: {pos: [0, 0, -2000], Camera: {Orthographic: true, OrthographicSize: 960, Far: 3000}}
/Screen:
  Canvas: {Space: Camera, PlaneDistance: 2000}
  /Card: {size: 300, Image: {Color: "#00FF00"}, /Item: {pos: [0, 0, -100], MeshRenderer: {Model: Block}}}
  /Cover: {size: [300, 150], pos: [0, 75, -600], Image: {Color: "#0000FF"}}
)");
  RunFrames();
  const Picture picture;
  // The camera shows one unit per pixel. At x = 100 the point is beside the block, which reaches
  // 50, but still on the card, which reaches 150.
  EXPECT_EQ(HexAt(picture, 100, -25), "#00FF00");
  // This point is 25 below the middle, under the cover's lower edge, so the block shows. Its
  // colour is shaded, so only red over green is checked.
  EXPECT_GT(picture.At({540, 935}).R, picture.At({540, 935}).G);
  EXPECT_EQ(HexAt(picture, 0, 25), "#0000FF");
}

// What an opaque plain image of an overlay covers is left out of all that is drawn before it: a canvas wholly behind it
// is not drawn at all. Nothing that could show through, or miss a corner, counts.
TEST_F(PainterTest, AnOpaqueImageLeavesOutWhatLiesBehindItAndNothingThatShows) {
  struct Case {
    std::string_view Name;
    std::string_view Curtain;
    int DrawCalls;
  };
  // One call means that the back canvas was skipped, two that it was drawn as well. The half
  // curtain leaves the green square at -600 in view, the turned one misses the corners, and the
  // masked one is cut to 400 despite its size of 4000.
  const std::vector<Case> cases{
      {"the whole screen", R"(fill: 0, Image: {Color: "#0000FF", GradientTo: "#000080"})", 1},
      {"the top half", R"(anchor: [0, 0.5, 1, 1], size: 0, Image: {Color: "#0000FF"})", 2},
      {"faded", R"(fill: 0, CanvasGroup: {Alpha: 0.99}, Image: {Color: "#0000FF"})", 2},
      {"see-through", R"(fill: 0, Image: {Color: "#0000FF80"})", 2},
      {"turned", R"(fill: 0, rot: 1, Image: {Color: "#0000FF"})", 2},
      {"masked", R"(size: 400, Mask: , /Inner: {size: 4000, Image: {Color: "#0000FF"}})", 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    // Doubled braces come out of the formatting as single ones; the lone pair inside them takes
    // the curtain's fields.
    const Ref<Node> root = InstantiateYaml(fmt::format(R"(
/Eye: {{Camera: {{Background: "#FFFFFF"}}}}
/Back: {{Canvas: , /Green: {{size: 400, pos: [0, -600], Image: {{Color: "#00FF00"}}}}}}
/Front: {{Canvas: {{SortingOrder: 10}}, /Curtain: {{{}}}}}
)",
                                                       test.Curtain));
    RunFrames();
    const Picture picture;
    EXPECT_EQ(picture.Stats.DrawCalls, test.DrawCalls);
    if (test.Name == "the top half") {
      EXPECT_EQ(HexAt(picture, 0, 600), "#0000FF");
      EXPECT_EQ(HexAt(picture, 0, -600), "#00FF00");
    }
    // Destroying takes effect only as a frame runs. Without that frame the next case would still
    // count this one's canvases.
    root->Destroy();
    RunFrames();
  }
}

// Meshes behind a cover are cut to what shows; the picture of still meshes that software GL keeps is never one of a
// cut view.
TEST_F(PainterTest, MeshesBehindAnOpaqueImageAreCutAndShowWholeOnceItGoes) {
  WriteAsset("Block.model.yaml", R"(parts: [{box: [200, 200, 200], round: 0, gloss: 0, paint: "#FF0000"}])");
  const Ref<Node> root = InstantiateYaml(R"(
/Eye: {pos: [0, 0, -2000], Camera: {Orthographic: true, OrthographicSize: 960, Far: 3000, Background: "#FFFFFF"}}
/Block: {pos: [0, 400, 0], MeshRenderer: {Model: Block}}
/Front: {Canvas: , /Curtain: {anchor: [0, 0.5, 1, 1], size: 0, Image: {Color: "#0000FF"}}}
)");
  RunFrames();
  // The block spans 300 to 500 above the middle, wholly behind the curtain, which covers
  // everything from the middle up.
  EXPECT_EQ(HexAt(Picture(), 0, 400), "#0000FF");
  EXPECT_EQ(HexAt(Picture(), 0, -400), "#FFFFFF");

  root->FindDeep("Curtain")->SetActive(false);
  RunFrames();
  // The picture is taken several times, since a kept picture of the cut view could also turn up
  // after a first correct one.
  for (int frame = 0; frame < 3; ++frame) {
    const Color block = Picture().At({540, 1360});
    EXPECT_GT(block.R, block.G) << "frame " << frame;
  }
}

}  // namespace
}  // namespace Pellmar::Testing
