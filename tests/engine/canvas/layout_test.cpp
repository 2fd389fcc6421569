/*
 * Builds small trees from YAML, lets frames or a direct rebuild lay them out, and compares the
 * places of named children with sums that can be done by hand. Tests that run frames check when a
 * layout notices a change, while those that call the rebuild check only its arithmetic. Places are
 * measured from the top left, although node positions grow upwards.
 */
#include "engine/canvas/layout.h"

#include <functional>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

class LayoutTest : public EngineTest {
 protected:
  /// A child's left, top, width and height, from its parent's top left corner.
  static Vec4 Place(const Ref<Node>& root, std::string_view name) {
    const Ref<Node> node = root->FindDeep(name);
    const Rect parent = node->Parent()->Box().LocalRect();
    const Rect own = node->Box().LocalRect();
    const Vec2 origin = node->LocalPosition();
    // Local y grows upwards, so the top edge is the parent's highest y less the child's highest y.
    // Scale and rotation are not taken into account, so the trees measured here have none.
    return {origin.x + own.X - parent.X, parent.Max().y - origin.y - own.Max().y, own.Width, own.Height};
  }

  /// Every node's place below the root, by its path.
  static std::vector<std::pair<std::string, Vec4>> Places(const Ref<Node>& root) {
    std::vector<std::pair<std::string, Vec4>> places;
    const std::function<void(const Node&)> add = [&](const Node& node) {
      for (const auto& child : node.ChildList()) {
        // The place is looked up again by bare name from the root, so names must differ across the
        // whole tree.
        places.emplace_back(child->Name(), Place(root, child->Name()));
        add(*child);
      }
    };
    add(*root);
    return places;
  }
};

TEST_F(LayoutTest, RowCentresItsActiveChildrenAndLeavesThemFreeUntilSomethingChanges) {
  const Ref<Node> row = InstantiateYaml(R"(
size: [500, 200]
Row: {Spacing: 20}
/A: {size: [100, 50]}
/Off: {size: 80, active: false}
/Free: {size: 80, LayoutElement: {IgnoreLayout: true}}
/B: {size: [60, 100], pivot: top-left}
)");
  RunFrames();
  // A, the gap and B take 100 + 20 + 60 = 180 of 500, which leaves 160 on the left and puts B at
  // 160 + 100 + 20 = 280. Neither the inactive child nor the ignored one takes width or a gap.
  EXPECT_EQ(Place(row, "A"), Vec4(160, 75, 100, 50));
  EXPECT_EQ(Place(row, "B"), Vec4(280, 50, 60, 100));

  // Moving a child by hand is not a change that makes the row lay out again, so B stays at 0 until
  // Off joins.
  row->Find("B")->Box().SetAnchoredPosition({0, 0});
  RunFrames();
  EXPECT_EQ(Place(row, "B").x, 0);
  row->Find("Off")->SetActive(true);
  RunFrames();
  // Three children now take 100 + 20 + 80 + 20 + 60 = 280, so the row starts at 110 and B at 110 +
  // 100 + 20 + 80 + 20 = 330.
  EXPECT_EQ(Place(row, "B").x, 330);
}

// What the layout reads of a node is kept from frame to frame: a component added or taken away is seen at once.
TEST_F(LayoutTest, AChildsLayoutSettingsAreSeenAsTheyComeAndGo) {
  const Ref<Node> row = InstantiateYaml(R"(
size: [500, 100]
Row: {Spacing: 20, ControlWidth: true}
/A: {size: [100, 50]}
/B: {size: [60, 50]}
)");
  RunFrames();
  EXPECT_EQ(Place(row, "B"), Vec4(280, 25, 60, 50));
  // The preferred width replaces B's own 60: the row takes 270, starts at 115 and puts B at 235.
  // Once A is ignored, B is centred alone at (500 - 150) / 2 = 175.
  row->Find("B")->Add<LayoutElement>()->PreferredSize = Vec2(150);
  RunFrames();
  EXPECT_EQ(Place(row, "B"), Vec4(235, 25, 150, 50));
  const Ref<LayoutElement> apart = row->Find("A")->Add<LayoutElement>();
  apart->IgnoreLayout = true;
  RunFrames();
  EXPECT_EQ(Place(row, "B"), Vec4(175, 25, 150, 50));
  // Taking the component away brings A back into the row, so B must return to 235.
  apart->DestroyComponentNow();
  RunFrames();
  EXPECT_EQ(Place(row, "B"), Vec4(235, 25, 150, 50));
}

// Layout is not worked out again while nothing that it reads has changed. After each change the screen must stand as
// a pass from scratch lays it out, and differ from before.
TEST_F(LayoutTest, EveryChangeThatMovesAScreenIsLaidOutOnTheNextFrame) {
  Screen::FitWindow(540, 960);
  WriteAsset("Dot.svg", R"(<svg width="40" height="40"><circle cx="20" cy="20" r="20" fill="#FFF"/></svg>)");
  WriteAsset("Wide.svg", R"(<svg width="90" height="40"><rect width="90" height="40" fill="#FFF"/></svg>)");
  const Ref<Node> root = InstantiateYaml(R"(
Canvas:
/Panel:
  fill: 40
  Column: {Spacing: 10, ControlWidth: true, ExpandWidth: true, Align: Top}
  /Title:
    size: [10, 60]
    Row: {Spacing: 8, Align: Left}
    /Icon: {size: 50}
    /Name: {size: [10, 50], Text: {Value: Name, Wrap: false}, ContentFitter: {Horizontal: Preferred}}
    /Badge: {size: 30}
    /Mark: {size: 10, Image: Dot, ContentFitter: {Horizontal: Preferred, Vertical: Preferred}}
  /Story:
    size: 10
    Text: A story that is long enough to be broken into several lines on a narrow screen
    ContentFitter: {Vertical: Preferred}
  /Cells:
    size: 10
    Grid: {CellSize: 100, Spacing: 10}
    ContentFitter: {Vertical: Preferred}
    /A: {}
    /B: {}
    /C: {}
    /D: {}
)");
  const auto find = [&root](std::string_view name) { return root->FindDeep(name); };
  const auto text = [&](std::string_view name) { return find(name)->Get<Text>(); };
  // The changes run in this order on one tree and build on each other: Badge must have been given
  // its LayoutElement before that can be disabled, enabled and written to.
  const std::vector<std::pair<std::string_view, std::function<void()>>> changes = {
      {"a text set", [&] { text("Name")->SetText("A longer name"); }},
      {"a text written", [&] { text("Story")->Value = "Short"; }},
      {"a text's size written", [&] { text("Name")->Size = 60; }},
      {"a picture changed", [&] { find("Mark")->Get<Image>()->Sprite = "Wide"; }},
      {"a child added", [&] { InstantiateYaml("{name: E, size: 100}", find("Cells")); }},
      {"a child destroyed", [&] { find("A")->Destroy(); }},
      {"a child hidden", [&] { find("Icon")->SetActive(false); }},
      {"a child moved first", [&] { find("Badge")->SetAsFirstSibling(); }},
      {"a box resized", [&] { find("Badge")->Box().SetSize({90, 30}); }},
      {"a component added", [&] { find("Badge")->Add<LayoutElement>()->IgnoreLayout = true; }},
      {"a component disabled", [&] { find("Badge")->Get<LayoutElement>()->SetEnabled(false); }},
      {"a component enabled", [&] { find("Badge")->Get<LayoutElement>()->SetEnabled(true); }},
      {"an element's field written", [&] { find("Badge")->Get<LayoutElement>()->IgnoreLayout = false; }},
      {"a group's field written", [&] { find("Title")->Get<Row>()->Spacing = 30; }},
      {"the window resized", [] { Screen::FitWindow(800, 600); }},
      {"the words turned to Arabic",
       [&] {
         Text::SetWordsLanguage("ar");
         text("Name")->Value = "الاسم الكامل";
         text("Name")->RightToLeft = true;
         find("Title")->Get<Row>()->Reverse = true;
       }},
  };
  // Lets the first layout settle, so that its movement is not taken for the effect of the first
  // change.
  RunFrames(3);
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    RunFrames(2);
    const auto before = Places(root);
    change();
    RunFrames(3);
    const auto seen = Places(root);
    // A change that moves nothing would prove nothing, because the comparison with a full rebuild
    // would then pass even if the change had gone unnoticed.
    EXPECT_NE(seen, before);
    // The places seen were copied before this call, so the rebuild cannot hide a stale layout.
    Layout::Rebuild(*root);
    EXPECT_EQ(seen, Places(root));
  }
}

TEST_F(LayoutTest, ControlledChildrenShareSpareRoomAndGiveWayDownToTheirMinimum) {
  const Ref<Node> row = InstantiateYaml(R"(
size: [500, 100]
Row: {ControlWidth: true, ControlHeight: true, ExpandHeight: true, Padding: [10, 5]}
/A: {size: 1, LayoutElement: {PreferredSize: 100, MinSize: [100, 0]}}
/B: {size: 1, LayoutElement: {PreferredSize: 200, Flexible: 1}}
)");
  Layout::Rebuild(*row);
  // Padding leaves 480 of the width. The preferred widths take 300, and the spare 180 goes to B as
  // the flexible one: 200 + 180 = 380.
  EXPECT_EQ(Place(row, "B"), Vec4(110, 5, 380, 90));
  row->Box().SetSize({220, 100});
  Layout::Rebuild(*row);
  // Now 200 is left for a preferred 300. A is already at its minimum of 100, so B gives up the
  // whole shortage.
  EXPECT_EQ(Place(row, "A"), Vec4(10, 5, 100, 90));
  EXPECT_EQ(Place(row, "B"), Vec4(110, 5, 100, 90));
}

TEST_F(LayoutTest, NestedFittersSettleInOneRebuild) {
  const Ref<Node> column = InstantiateYaml(R"(
size: [400, 10]
Column: {Spacing: 10, Padding: 20}
ContentFitter: {Vertical: Preferred}
/Title: {size: [300, 50]}
/Cells:
  size: [330, 10]
  Grid: {CellSize: 100, Spacing: 10}
  ContentFitter: {Vertical: Preferred}
  /A: {}
  /B: {}
  /C: {}
  /D: {}
)");
  Layout::Rebuild(*column);
  // Cells is 330 wide and holds three columns, so four cells need two rows, 210 high. The column's
  // height is then 20 + 50 + 10 + 210 + 20 = 310, which is right only if the inner fitter is
  // settled before the outer one.
  EXPECT_EQ(column->Box().Size().y, 310);
  EXPECT_EQ(Place(column, "Cells"), Vec4(35, 80, 330, 210));
  // D is alone in the last row and is centred by itself: (330 - 100) / 2 = 115.
  EXPECT_EQ(Place(column, "D"), Vec4(115, 110, 100, 100));
}

TEST_F(LayoutTest, AReversedGridFillsEachRowFromTheRightAndAlignsItsShortLastRowByItself) {
  const Ref<Node> grid = InstantiateYaml(R"(
size: [330, 210]
Grid: {CellSize: 100, Spacing: 10, Columns: 3, Reverse: true, Align: TopRight}
/A: {}
/B: {}
/C: {}
/D: {}
/E: {}
)");
  Layout::Rebuild(*grid);
  // The first row runs 230, 120, 10 from A to C. The second starts again at 230, so E lands at 120
  // and the free cell is on the left.
  EXPECT_EQ(Place(grid, "A"), Vec4(230, 0, 100, 100));
  EXPECT_EQ(Place(grid, "C"), Vec4(10, 0, 100, 100));
  EXPECT_EQ(Place(grid, "D"), Vec4(230, 110, 100, 100));
  EXPECT_EQ(Place(grid, "E"), Vec4(120, 110, 100, 100));
}

TEST_F(LayoutTest, AScreenCanvasIsNeverSmallerThanTheReference) {
  const Ref<Node> canvas = InstantiateYaml("Canvas:");
  // The axis that is tighter against 1080 by 1920 sets the scale and the other grows. At 540 by
  // 1170 a pixel is 2 units, giving 1080 by 2340; at 600 by 800 it is 1920 / 800 = 2.4 units,
  // giving 1440 by 1920.
  for (const auto& [window, size] : {std::pair{Vec2(540, 1170), Vec2(1080, 2340)}, {{600, 800}, {1440, 1920}}}) {
    Screen::FitWindow(static_cast<int>(window.x), static_cast<int>(window.y));
    RunFrames();
    EXPECT_EQ(canvas->Box().Size(), size);
    EXPECT_EQ(ScreenRectOf(*canvas).Size(), Screen::Size());
  }
}

}  // namespace
}  // namespace Pellmar::Testing
