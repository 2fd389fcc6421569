#include "engine/canvas/layout.h"

#include "engine/canvas/canvas.h"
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
    return {origin.x + own.X - parent.X, parent.Max().y - origin.y - own.Max().y, own.Width, own.Height};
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
  EXPECT_EQ(Place(row, "A"), Vec4(160, 75, 100, 50));
  EXPECT_EQ(Place(row, "B"), Vec4(280, 50, 60, 100));

  row->Find("B")->Box().SetAnchoredPosition({0, 0});
  RunFrames();
  EXPECT_EQ(Place(row, "B").x, 0);
  row->Find("Off")->SetActive(true);
  RunFrames();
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
  row->Find("B")->Add<LayoutElement>()->PreferredSize = Vec2(150);
  RunFrames();
  EXPECT_EQ(Place(row, "B"), Vec4(235, 25, 150, 50));
  const Ref<LayoutElement> apart = row->Find("A")->Add<LayoutElement>();
  apart->IgnoreLayout = true;
  RunFrames();
  EXPECT_EQ(Place(row, "B"), Vec4(175, 25, 150, 50));
  apart->DestroyComponentNow();
  RunFrames();
  EXPECT_EQ(Place(row, "B"), Vec4(235, 25, 150, 50));
}

TEST_F(LayoutTest, ControlledChildrenShareSpareRoomAndGiveWayDownToTheirMinimum) {
  const Ref<Node> row = InstantiateYaml(R"(
size: [500, 100]
Row: {ControlWidth: true, ControlHeight: true, ExpandHeight: true, Padding: [10, 5]}
/A: {size: 1, LayoutElement: {PreferredSize: 100, MinSize: [100, 0]}}
/B: {size: 1, LayoutElement: {PreferredSize: 200, Flexible: 1}}
)");
  Layout::Rebuild(*row);
  EXPECT_EQ(Place(row, "B"), Vec4(110, 5, 380, 90));
  row->Box().SetSize({220, 100});
  Layout::Rebuild(*row);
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
  EXPECT_EQ(column->Box().Size().y, 310);
  EXPECT_EQ(Place(column, "Cells"), Vec4(35, 80, 330, 210));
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
  EXPECT_EQ(Place(grid, "A"), Vec4(230, 0, 100, 100));
  EXPECT_EQ(Place(grid, "C"), Vec4(10, 0, 100, 100));
  EXPECT_EQ(Place(grid, "D"), Vec4(230, 110, 100, 100));
  EXPECT_EQ(Place(grid, "E"), Vec4(120, 110, 100, 100));
}

TEST_F(LayoutTest, AScreenCanvasIsNeverSmallerThanTheReference) {
  const Ref<Node> canvas = InstantiateYaml("Canvas:");
  for (const auto& [window, size] : {std::pair{Vec2(540, 1170), Vec2(1080, 2340)}, {{600, 800}, {1440, 1920}}}) {
    Screen::FitWindow(static_cast<int>(window.x), static_cast<int>(window.y));
    RunFrames();
    EXPECT_EQ(canvas->Box().Size(), size);
    EXPECT_EQ(ScreenRectOf(*canvas).Size(), Screen::Size());
  }
}

}  // namespace
}  // namespace Pellmar::Testing
