/*
 * Plays on the heap through the driver as a finger would, at several window sizes, and checks
 * touch, hints, repeatable heaps and the space around them. Items are found by id in the driver's
 * board reply, which gives a place to those a tap can reach. The large heap test compares screen
 * rectangles in a logical space 1080 wide, whatever the window's size.
 */
#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

class BoardJourney : public Journey, public ::testing::WithParamInterface<const char*> {
 protected:
  Data Board() { return Send("board"); }

  /// The first that a tap can reach.
  Data Reachable(const std::string& id) {
    // The reply is kept in a local so that it outlives the loop; chained into the range
    // expression, a temporary could be gone before the first pass.
    const Data board = Board();
    for (const Data& item : board["items"].Items()) {
      if (item["id"].AsString() == id && !item["x"].IsNull()) return item;
    }
    ADD_FAILURE() << "No " << id << " is in sight";
    return {};
  }

  // The place is looked up right before the command, because items shift whenever one is taken.
  void Touch(const std::string& command, const std::string& id) {
    const Data item = Reachable(id);
    Send(fmt::format("{} {} {}", command, item["x"].As<int>(), item["y"].As<int>()));
  }

  std::vector<std::string> Tray() { return Board()["tray"].As<std::vector<std::string>>(); }

  /// The scale of the one item that is outlined.
  double OutlinedScale() {
    const Data board = Board();
    for (const Data& item : board["items"].Items()) {
      if (item.Get("outlined", false)) return item["scale"].AsDouble();
    }
    return 0;
  }

  int Outlined() {
    const Data board = Board();
    return static_cast<int>(
        std::ranges::count_if(board["items"].Items(), [](const Data& item) { return item.Get("outlined", false); }));
  }
};

TEST_P(BoardJourney, APlayerHesitatesIsHintedAndMatchesOnAScreenOfAnyShape) {
  const std::string donut = "AU_Donut.Pink";
  const std::string teapot = "AU_Teapot.Yellow";
  Launch({.Arguments = {"--size", GetParam()}});
  Send("level 3");
  Send("reach board");
  Wait(2);

  Touch("press", donut);
  EXPECT_EQ(Outlined(), 1);
  Wait(0.3);
  EXPECT_NEAR(OutlinedScale(), 1.2, 0.01);
  // The finger slides off the donut to the top of the screen before it lifts, so nothing is
  // collected.
  Send("move 540 20");
  Send("release");
  EXPECT_EQ(Outlined(), 0);
  EXPECT_THAT(Tray(), ::testing::IsEmpty());

  // Read before the first tap, to compare with the goal once three donuts are gone.
  const int donuts = Board()["goals"][donut].As<int>();
  for (const std::string& id : {donut, teapot, donut}) Touch("tap", id);
  EXPECT_THAT(Tray(), ::testing::ElementsAre(donut, donut, teapot));
  WaitUntil("a hint", [this] { return Outlined() > 0; });
  // The group lights up one item at a time, a tenth of a second apart.
  for (int lit = Outlined(); lit < 3; ++lit) {
    int frames = 0;
    // Steps a sixtieth of a second at a time, so a tenth of a second is about 6 steps; the cap of
    // 20 ends the loop if no further item lights up.
    while (Outlined() == lit && frames < 20) {
      Wait(1.0 / 60);
      ++frames;
    }
    EXPECT_EQ(Outlined(), lit + 1);
    // The step from one item to two is not timed, since the wait above may notice the first item
    // late.
    if (lit > 1) EXPECT_NEAR(frames, 6, 1);
  }
  // The third donut completes the group, which leaves the teapot alone in the tray.
  Touch("tap", donut);
  EXPECT_THAT(Tray(), ::testing::ElementsAre(teapot));
  EXPECT_EQ(Board()["goals"][donut].As<int>(), donuts - 3);
  EXPECT_EQ(Send("autoplay 1")["lost"].As<int>(), 0);
}

using HeapJourney = Journey;

// The soak plays each level over several heaps.
TEST_F(HeapJourney, ASecondNumberDropsTheLevelsHeapAnotherWay) {
  // Each in a game of its own, as in the soak: the physics of a heap depends on the heaps before it.
  const auto heap = [this](int seed) {
    Launch();
    Send(fmt::format("level 12 {}", seed));
    Wait(3);
    std::vector<std::string> where;
    const Data board = Send("board");
    // Places are joined in the order of the list, so two heaps are equal when every item matches
    // in turn.
    for (const Data& item : board["items"].Items()) where.push_back(item["x"].ToJson() + item["y"].ToJson());
    Quit();
    return where;
  };
  const std::vector<std::string> first = heap(7);
  EXPECT_EQ(heap(7), first);
  EXPECT_NE(heap(8), first);
}

/// A rectangle on the screen in logical pixels, as the driver gives it: left, top, right, bottom.
struct Extent {
  double Left, Top, Right, Bottom;

  explicit Extent(const Data& corners)
      : Left(corners[0].AsDouble()),
        Top(corners[1].AsDouble()),
        Right(corners[2].AsDouble()),
        Bottom(corners[3].AsDouble()) {}

  // The comparisons are strict, so rectangles that share an edge do not overlap: one ending at 10
  // and one starting at 10 are clear of each other.
  bool Overlaps(const Extent& other) const {
    return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom;
  }
};

struct HeapCase {
  const char* Size;
  int Level;

  // GoogleTest calls this to describe the case in its messages.
  friend void PrintTo(const HeapCase& heap, std::ostream* out) { *out << heap.Size << ", level " << heap.Level; }
};

class HeapOnScreenJourney : public Journey, public ::testing::WithParamInterface<HeapCase> {};

// Level 380, which has the most items, and a late endless round, on a tall, a long and a broad screen.
TEST_P(HeapOnScreenJourney, EveryItemOfALargeHeapStaysClearOfTheEdgesTheCardsAndTheTray) {
  constexpr double SideMargin = 60;
  const HeapCase heap = GetParam();
  Launch({.Arguments = {"--size", heap.Size}});
  Send(fmt::format("level {}", heap.Level));
  Send("reach board");
  // Both levels bring crates, whose tutorial lifts one over the heap until it is broken open.
  WaitUntil("the crate's tutorial to end", [this] {
    if (State()["tutorial"].IsNull()) return true;
    const Data board = Send("board");
    // A crate may need more than one tap, so this pass is repeated until the tutorial is gone.
    for (const Data& crate : board["crates"].Items()) {
      if (!crate["x"].IsNull()) Send(fmt::format("tap {} {}", crate["x"].As<int>(), crate["y"].As<int>()));
    }
    Wait(0.5);
    return false;
  });
  Wait(3);

  int width = 0;
  int height = 0;
  ASSERT_EQ(std::sscanf(heap.Size, "%dx%d", &width, &height), 2);
  const double right_edge = 1080;
  // The width is fixed and the height follows the window's shape: 540x960 gives 1080 * 960 / 540 =
  // 1920, and 720x960 gives 1440.
  const double bottom_edge = right_edge * height / width;
  const Data board = Send("board");
  const Extent tray(board["tray_extent"]);
  // Without cards the inner loop below would check nothing and still pass.
  ASSERT_FALSE(board["cards"].Items().empty());

  std::vector<Data> heaped = board["items"].Items();
  // Crates lie in the heap too, so they must keep the same distances.
  std::ranges::copy(board["crates"].Items(), std::back_inserter(heaped));
  for (const Data& item : heaped) {
    const std::string name = item.Get("id", std::string("a crate"));
    // Stops here because an extent cannot be read from a null value.
    ASSERT_FALSE(item["extent"].IsNull()) << name << " is not shown";
    const Extent shown(item["extent"]);
    SCOPED_TRACE(fmt::format("{} at {}", name, item["extent"].ToJson()));
    // With a margin of 60, an item has to lie between 60 and 1020 across.
    EXPECT_GE(shown.Left, SideMargin);
    EXPECT_LE(shown.Right, right_edge - SideMargin);
    EXPECT_GE(shown.Top, 0);
    EXPECT_LE(shown.Bottom, bottom_edge);
    EXPECT_FALSE(shown.Overlaps(tray)) << "on the tray " << board["tray_extent"].ToJson();
    for (const Data& card : board["cards"].Items()) {
      EXPECT_FALSE(shown.Overlaps(Extent(card))) << "on the goal card " << card.ToJson();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HeapOnScreenJourney,
                         ::testing::Values(HeapCase{"540x960", 380}, HeapCase{"540x1260", 380},
                                           HeapCase{"720x960", 380}, HeapCase{"540x960", 100050},
                                           HeapCase{"540x1260", 100050}, HeapCase{"720x960", 100050}),
                         [](const ::testing::TestParamInfo<HeapCase>& info) {
                           // GoogleTest accepts letters, digits and underscores in these names,
                           // for example 540x960_Level380.
                           return fmt::format("{}_Level{}", info.param.Size, info.param.Level);
                         });

INSTANTIATE_TEST_SUITE_P(Screens, BoardJourney, ::testing::Values("720x960", "540x960", "540x1260"));

}  // namespace
}  // namespace Pellmar::Testing
