/*
 * Scrolls lists by fling, by direct moves and by centring, then checks which item lies at a given
 * point of the view. The data source writes each item's index into the cell it fills, so a cell
 * that was recycled wrongly shows up as a wrong number. Recycling lists must be given their source
 * and run some frames before their cells can be read, which the fixture's builder does. The paging
 * and world scrollers are tested on layouts of their own.
 */
#include "ui/scrolling/cv_ui_recyclable_scroller.h"
#include "ui/scrolling/scroller.h"
#include "ui/ui_test.h"

namespace Pellmar::Testing {
namespace {

// Keeps the index it was last filled with; -1 means that it was never filled.
class NumberCell : public Component, public ICvCell {
  PELLMAR_CLASS(NumberCell, Component)

 public:
  int Number = -1;
};
PELLMAR_REGISTER(NumberCell)

class Numbers : public Component, public ICvRecyclableScrollRectDataSource {
  PELLMAR_CLASS(Numbers, Component)

 public:
  int Count = 50;

  int GetItemCount() override { return Count; }
  // The cast is to a reference, so a cell of another class throws instead of being skipped.
  void SetCell(ICvCell& cell, int index) override { dynamic_cast<NumberCell&>(cell).Number = index; }
};
PELLMAR_REGISTER(Numbers)

class ScrollingTest : public UiTest {
 protected:
  /// A viewport of 1000 by 1000.
  void BuildList(const std::string& fields, const std::string& cell_size) {
    Build(R"(
Canvas:
Numbers:
/List:
  extends: UI/RecyclingList
  size: 1000
  CvUIRecyclableScroller: {PrototypeCell: Prototype, )" +
          fields + R"(}
  /Content/Prototype: {size: )" +
          cell_size + ", NumberCell: }");
    list_ = On<CvUIRecyclableScroller>("List");
    list_->Initialize(root_->Get<Numbers>());
    RunFrames(2);
  }

  /// The item drawn at a point of the viewport, from its top left; -1 for none.
  int ItemAt(float x, float y) const {
    for (const auto& cell : root_->GetAllInChildren<NumberCell>()) {
      // The view is centred on Middle and screen y grows upwards, so x shifts by -500 and y is
      // flipped: (500, 500) is Middle itself.
      if (ScreenRectOf(cell->GetNode()).Contains(Middle + Vec2(x - 500, 500 - y))) return cell->Number;
    }
    return -1;
  }
  // Zero at the top of a vertical list, growing as later rows come into view.
  float Scrolled() const { return list_->Content->Box().AnchoredPosition().y; }
  // Three equal steps a frame apart, so the finger is still moving fast shortly before it lifts
  // and the list has speed to coast with.
  static void Fling(Vec2 step) { Gesture({Middle, Middle + step, Middle + step * 2.0F, Middle + step * 3.0F}); }

  Ref<CvUIRecyclableScroller> list_;
};

TEST_F(ScrollingTest, AFlungListCoastsStopsOnAPressAndShowsTheRightRowsUpToItsEnd) {
  BuildList("", "[1000, 300]");
  ASSERT_TRUE(list_->IsRecyclableSystemInitialized());
  // A view of 1000 touches at most five rows of 300: scrolled by 250, it shows the end of row 0
  // and the start of row 4.
  EXPECT_EQ(list_->Elements.size(), 5);
  Fling({0, 60});
  RunSeconds(0.3);
  EXPECT_GT(Scrolled(), 600);
  Gesture({Middle});
  const float stopped = Scrolled();
  RunSeconds(1);
  EXPECT_EQ(Scrolled(), stopped);

  // The step back makes cells recycle in the other direction as well.
  for (const float step : {150.F, 150.F, -150.F, 150.F, 150.F, 150.F}) {
    Fling({0, step});
    RunSeconds(3);
    // At the end, 14000 + 999 divided by 300 gives 49, the last of the 50 rows.
    for (const float y : {1.F, 499.F, 999.F}) EXPECT_EQ(ItemAt(500, y), static_cast<int>((Scrolled() + y) / 300));
  }
  // 50 rows of 300 are 15000, less the 1000 that the view shows.
  EXPECT_NEAR(Scrolled(), 14000, 0.1);
}

TEST_F(ScrollingTest, CentringAnItemReportsItsCell) {
  BuildList("", "[1000, 300]");
  list_->CenterAtElement(7, false);
  RunSeconds(1);
  EXPECT_EQ(ItemAt(500, 500), 7);
  // This index counts cells, not items: with five cells used in turn, item 7 sits in cell 7 - 5 =
  // 2.
  EXPECT_EQ(list_->ClosestElementIndex, 2);
}

TEST_F(ScrollingTest, AGridHasAtLeastTwoColumns) {
  BuildList("IsGrid: true", "[500, 250]");
  // Ten rows of 250 scroll away, and with two to a row the first item shown is 20. The lower right
  // point is three rows and one column further, at 27.
  list_->Move({0, 2500});
  EXPECT_EQ(ItemAt(100, 100), 20);
  EXPECT_EQ(ItemAt(900, 900), 27);
}

TEST_F(ScrollingTest, AHorizontalListShiftsItsContentAsItRecycles) {
  BuildList("ScrollY: 0, ScrollX: 1", "[40, 100]");
  // The cell keeps its shape when stretched to the height of 1000, so 40 by 100 becomes 400 wide.
  // The content holds four such cells, not all 50 items.
  EXPECT_EQ(list_->Content->Box().Size().x, 1600);
  // 40 steps of 50 are 2000, which is five cells. The way back is 2500, so the surplus has to stop
  // at the start.
  for (int i = 0; i < 40; ++i) list_->Move({-50, 0});
  EXPECT_EQ(ItemAt(10, 500), 5);
  EXPECT_EQ(ItemAt(990, 500), 7);
  for (int i = 0; i < 50; ++i) list_->Move({50, 0});
  EXPECT_EQ(ItemAt(10, 500), 0);
}

TEST_F(ScrollingTest, EveryRebuildStartsFromFreshCellsAndAnEmptyListIsHarmless) {
  BuildList("", "[1000, 300]");
  for (const int count : {3, 0, 1}) {
    root_->Get<Numbers>()->Count = count;
    // Both ways of rebuilding are covered, each with fewer items than the list had cells before.
    count == 1 ? list_->Initialize() : list_->ReloadData();
    list_->CenterAtElement(0, true);
    RunFrames(3);
    list_->CenterToClosestElement(true);
    // Compared with what is really in the tree, so cells left over from the build before would be
    // noticed.
    EXPECT_EQ(list_->Elements, root_->GetAllInChildren<CvUIScrollerElement>());
    EXPECT_EQ(std::ssize(list_->Elements), count);
  }
  list_->Initialize(nullptr);
}

TEST_F(UiTest, AListThatIsNotBuiltYetIgnoresCentring) {
  Build(R"(
Canvas:
/List:
  extends: UI/RecyclingList
  CvUIRecyclableScroller: {Elements: [Cell]}
  /Content/Cell: {size: 100, CvUIScrollerElement: }
)");
  On<CvUIRecyclableScroller>("List")->CenterAtElement(0, true);
  EXPECT_EQ(On<CvUIRecyclableScroller>("List")->ClosestElementIndex, 0);
}

TEST_F(ScrollingTest, AnElasticListStretchesPastItsEnd) {
  BuildList("Elastic: true, Elasticity: 0.1", "[1000, 300]");
  // A pull of 100 past the start moves the content by only about 9.9, and Move returns false.
  EXPECT_FALSE(list_->Move({0, -100}));
  EXPECT_NEAR(Scrolled(), -9.9, 0.01);
}

TEST_F(UiTest, AFastReleasePagesOnceInItsDirectionAndTheDotsFollow) {
  Build(R"(
Canvas:
/List:
  extends: UI/List
  CorvaneUIScroller:
    {ScrollY: 0, ScrollX: 1, Swipe: true, EndTouchSwipe: true, Elements: [A, B, C], HasDots: true, ScrollDots: Dots}
  /Content:
    anchor: left
    pivot: left
    size: [2400, 1000]
    Row:
    /A: {size: 800, CvUIScrollerElement: }
    /B: {size: 800, CvUIScrollerElement: }
    /C: {size: 800, CvUIScrollerElement: }
/Dots: {extends: UI/Dots, /First: {extends: UI/Dot}, /Second: {extends: UI/Dot}}
)");
  const auto list = On<CorvaneUIScroller>("List");
  Gesture({Middle});
  Input::Press(0, Middle);
  RunFrames();
  Input::Move(0, Middle - Vec2(50, 0));
  RunFrames();
  // Released 50 beyond the last move, so the finger lifts while in motion. The 100 in all is far
  // less than half a page of 800, so only the speed can turn the page.
  Input::Release(0, Middle - Vec2(100, 0));
  RunSeconds(1);
  EXPECT_NEAR(PointOf("B").x, Middle.x, 0.1);
  EXPECT_TRUE(On<ScrollDot>("Second")->IsOn());

  // With no elements left, neither a swipe nor centring may move the content.
  list->Elements.clear();
  list->OnSwipe(SwipeDirection::Left);
  list->CenterToClosestElement(true);
  RunSeconds(1);
  EXPECT_NEAR(PointOf("B").x, Middle.x, 0.1);
}

TEST_F(UiTest, AWorldScrollerKeepsToItsLimitsAndSnapsToTheNearestElement) {
  Build(R"(
Scroller:
  {Content: Strip, Center: ., ScrollY: 1, ClampY: true, MinMaxY: [-4, 0], Inertia: true, CenterToElement: true, Elements: [A, B]}
/Strip: {/A: {}, /B: {pos: [0, 3, 0]}}
)");
  const auto scroller = root_->Get<Scroller>();
  // None of these three drags moves the strip, not even the last; the equal drag after them takes
  // it to the lower limit, where -9 is cut to -4.
  for (const float step : {0.1F, -0.1F, -9.F}) scroller->OnDrag({0, step});
  EXPECT_EQ(scroller->Content->Position().y, 0);
  scroller->OnDrag({0, -9});
  EXPECT_EQ(scroller->Content->Position().y, -4);
  scroller->OnEndTouch(Vec2(0));
  RunSeconds(1);
  // At -4 element A lies 4 from the centre and B only 1, so the strip moves to -3 to bring B to 0.
  EXPECT_EQ(scroller->Content->Position().y, -3);
  EXPECT_EQ(scroller->ClosestElementIndex, 1);

  // The element found last is no longer listed, and may be gone.
  scroller->Content->SetPosition({0, -1, 0});
  scroller->Elements.clear();
  scroller->CenterToClosestElement(true);
  EXPECT_EQ(scroller->Content->Position().y, -1);
}

}  // namespace
}  // namespace Pellmar::Testing
