/*
 * Checks what the player hears and sees as screens change, then measures the layout of the home
 * and tower pages on several window shapes. The sound and effect tests read the game's state at
 * chosen moments, so their waits decide whether a fade or a flight is caught midway. The layout
 * test passes one reply about the screen to free functions, which turn it into boxes and return a
 * list of complaints. An empty list means that the layout holds, and a full one names the
 * offending paths in the test's message.
 */
#include <map>

#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

/// What a player hears and sees around the screens: music, clicks, the cover between pages, and effects.
class ScreensJourney : public Journey {
 protected:
  // Three wins put the player at level 4. The wait lets the page settle and the menu music get
  // under way before a test measures it.
  void PlayToHome() {
    Launch();
    Send("advance 3");
    Send("reach home");
    Wait(2);
  }

  /// The sound of that name that is playing; null when none is.
  Data Playing(const std::string& name) {
    const Data audio = Send("audio");
    for (const Data& voice : audio["playing"].Items()) {
      if (voice["name"].AsString() == name) return voice;
    }
    return {};
  }
  // The tests read 0 as a bus that is fully on and -80 as one that is silent; values between them
  // belong to a fade.
  float Channel(const std::string& bus) { return Send("audio")["buses"][bus].AsFloat(); }

  std::vector<std::string> PopUps() { return State()["popups"].As<std::vector<std::string>>(); }

  bool PageIsActive(const std::string& page) {
    const Data tree = Send("tree Pages");
    for (const Data& line : tree["nodes"].Items()) {
      const std::string& text = line.AsString();
      // A page stands at an indent of exactly two spaces, and its name ends at the colon. So
      // neither a deeper node of the same name nor a longer name that starts alike is taken for
      // it.
      if (text.starts_with("  " + page + ":")) return !text.ends_with("(inactive)");
    }
    ADD_FAILURE() << "There is no page " << page;
    return false;
  }

  /// The live particles of the systems of that name, in the effects of that name that play.
  int Particles(const std::string& effect, const std::string& system) {
    int count = 0;
    const Data effects = Send("effects");
    for (const Data& shown : effects["effects"].Items()) {
      // The same effect may be playing more than once, so the counts are added up.
      if (shown["name"].AsString() == effect) count += shown["particles"][system].AsInt();
    }
    return count;
  }
  /// The first that a tap can reach.
  void TapItem(const std::string& id) {
    const Data board = Send("board");
    for (const Data& item : board["items"].Items()) {
      // The cast to void drops the reply, so that the tap and the way out fit in one statement.
      if (item["id"].AsString() == id && !item["x"].IsNull())
        return void(Send(fmt::format("tap {} {}", item["x"].AsInt(), item["y"].AsInt())));
    }
    ADD_FAILURE() << "No " << id << " is in sight";
  }
  int Effects(const std::string& name) {
    const Data shown = Send("effects")["effects"];
    return static_cast<int>(
        std::ranges::count_if(shown.Items(), [&](const Data& effect) { return effect["name"].AsString() == name; }));
  }
};

TEST_F(ScreensJourney, TheMenuMusicCarriesOnAcrossPagesAndFadesUnderTheLevelsOwnBehindTheCover) {
  PlayToHome();
  // The place in the track before the page changes. Music that started over would stand near 1.5
  // seconds after the wait, while music that carried on is past this place plus 1.5.
  const double started = Playing("music_menu")["time"].AsDouble();
  Tap("Buttons/BoxTower");
  Wait(1.5);
  const Data menu = Playing("music_menu");
  ASSERT_FALSE(menu.IsNull());
  EXPECT_GT(menu["time"].AsDouble(), started + 1.5);
  EXPECT_FLOAT_EQ(menu["volume"].AsFloat(), 1);
  Tap("Buttons/Home");
  Wait(1.5);

  Tap("PlayButton");
  WaitForPopUp("LevelBeginPopUp");
  Wait(0.5);
  Tap("Buttons/Play");
  WaitForPopUp("TransitionScreenPopUp");
  // The cover must be up before the pages swap, so the game page may not be active yet.
  EXPECT_FALSE(PageIsActive("Game"));
  WaitUntil("the pages to swap", [this] { return PageIsActive("Game"); }, 2);
  // Falls between the swap and the lifting of the cover: the new page is there, but still hidden
  // and without its own music.
  Wait(0.35);
  EXPECT_THAT(PopUps(), Contains("TransitionScreenPopUp"));
  EXPECT_TRUE(Playing("music_gameplay_audrey").IsNull());

  // The level loads as the cover lifts.
  WaitUntil("the level's music", [this] { return !Playing("music_gameplay_audrey").IsNull(); }, 1);
  // Caught just after the level's music began, so the menu's has lost some volume but less than
  // half. The level's own starts at full volume.
  const float fading = Playing("music_menu")["volume"].AsFloat();
  EXPECT_GT(fading, 0.5F);
  EXPECT_LT(fading, 1);
  EXPECT_FLOAT_EQ(Playing("music_gameplay_audrey")["volume"].AsFloat(), 1);
  Wait(0.5);
  EXPECT_THAT(PopUps(), Not(Contains("TransitionScreenPopUp")));
  // Still audible half a second later and gone 0.55 seconds after that, which puts the end of the
  // fade within about a second of its start.
  EXPECT_GT(Playing("music_menu")["volume"].AsFloat(), 0);
  Wait(0.55);
  EXPECT_TRUE(Playing("music_menu").IsNull());
  EXPECT_FLOAT_EQ(Playing("music_gameplay_audrey")["volume"].AsFloat(), 1);
}

TEST_F(ScreensJourney, SettingsClickAndPopAndMusicSwitchedOffFadesOutAndStaysSilentAfterARestart) {
  PlayToHome();
  Tap("Settings");
  EXPECT_FALSE(Playing("basic_button").IsNull());
  Wait(0.1);
  EXPECT_FALSE(Playing("pop_up").IsNull());
  Wait(0.5);
  EXPECT_FLOAT_EQ(Channel("Music"), 0);

  Tap("Music/Toggle");
  // Read straight after the tap, with no wait: a value strictly between the two ends shows a fade
  // and not a cut.
  const float fading = Channel("Music");
  EXPECT_LT(fading, -1);
  EXPECT_GT(fading, -80);
  Wait(0.2);
  EXPECT_FLOAT_EQ(Channel("Music"), -80);
  EXPECT_FLOAT_EQ(Channel("Effects"), 0);

  // A kill gives the game no chance to save on its way out, so the setting must have been stored
  // while it ran.
  Kill();
  Launch();
  WaitFor("scene", "Main");
  Wait(1);
  EXPECT_FLOAT_EQ(Channel("Music"), -80);
  EXPECT_FLOAT_EQ(Channel("Effects"), 0);
}

TEST_F(ScreensJourney, AGoalItemSendsOneParticleToItsCardAndATripleFlashesInTheTray) {
  const std::string donut = "AU_Donut.Pink";
  Launch();
  Send("level 3");
  Send("reach board");
  Wait(2);
  // The count before the first tap, from which both later checks are reckoned: one less after one
  // item, three less after the triple.
  const int goal = Send("board")["goals"][donut].AsInt();

  TapItem(donut);
  EXPECT_EQ(Effects("GoalParticle"), 1);
  EXPECT_EQ(Particles("GoalParticle", "Comet"), 1);
  Wait(1);
  EXPECT_EQ(Particles("GoalParticle", "Comet"), 0);
  EXPECT_EQ(Send("board")["goals"][donut].AsInt(), goal - 1);
  // One item in the tray is no triple, so nothing may flash yet. The two taps below complete it.
  EXPECT_EQ(Effects("CommonMerge"), 0);

  TapItem(donut);
  TapItem(donut);
  WaitUntil("a flash in the tray", [this] { return Effects("CommonMerge") == 1; }, 2);
  EXPECT_EQ(Send("board")["goals"][donut].AsInt(), goal - 3);
}

/// The buttons and labels of the screen now, each as its path and its box: a control, or a text with the plate that it
/// is drawn on. Touch areas that lie behind a whole page are left out.
std::vector<std::pair<std::string, Rect>> ButtonsAndLabels(const Data& ui) {
  const auto box = [](const Data& rect) {
    return Rect{rect[0].AsFloat(), rect[1].AsFloat(), rect[2].AsFloat(), rect[3].AsFloat()};
  };
  std::vector<std::pair<std::string, Rect>> shown;
  for (const Data& control : ui["controls"].Items()) {
    const Rect area = box(control["rect"]);
    // The limit is 291,600, a quarter of a square of 1080: an area of 500 by 500 is kept, one of
    // 540 by 540 is left out.
    if (area.Width * area.Height < 1080 * 1080 / 4) shown.emplace_back(control["path"].AsString(), area);
  }
  for (const Data& text : ui["texts"].Items()) {
    const std::string& path = text["path"].AsString();
    const Data* plate = text.Find("plate");
    // The box of a text on a plate is the plate's, so the last part of its path is cut off to
    // match: "A/B/Text" is listed as "A/B".
    shown.emplace_back(plate != nullptr ? path.substr(0, path.rfind('/')) : path,
                       box(plate != nullptr ? *plate : text["rect"]));
  }
  return shown;
}

/// Each two that overlap by more than a rounding, less those that are one inside the other or parts of one control.
std::vector<std::string> Overlaps(const Data& ui) {
  constexpr float Slack = 2;
  const auto within = [](const std::string& inner, const std::string& outer) {
    // The slash keeps apart names that merely start alike: "Buttons/Play" holds
    // "Buttons/Play/Icon" but not "Buttons/Player".
    return inner == outer || inner.starts_with(outer + "/");
  };
  std::vector<std::string> controls;
  for (const Data& control : ui["controls"].Items()) controls.push_back(control["path"].AsString());
  // Finds the control that a path belongs to. Of several that enclose it the longest path wins,
  // which is the innermost; the result is empty when there is none.
  const auto owner = [&](const std::string& path) {
    std::string found;
    for (const std::string& control : controls) {
      if (within(path, control) && control.size() > found.size()) found = control;
    }
    return found;
  };
  const auto shown = ButtonsAndLabels(ui);
  std::vector<std::string> overlaps;
  for (auto first = shown.begin(); first != shown.end(); ++first) {
    // Starting after the first box takes each pair once and never sets a box against itself.
    for (auto second = std::next(first); second != shown.end(); ++second) {
      const auto& [one, a] = *first;
      const auto& [other, b] = *second;
      // The check for an empty owner matters: two labels outside any control both have an empty
      // one, and would otherwise pass as parts of the same control.
      if (within(one, other) || within(other, one) || (!owner(one).empty() && owner(one) == owner(other))) continue;
      // Only one of the two boxes is shrunk, by 2 on each side, so a box 100 wide is tested as 96
      // and an overlap of up to 2 is forgiven.
      const Rect shrunk_a{a.X + Slack, a.Y + Slack, a.Width - 2 * Slack, a.Height - 2 * Slack};
      if (shrunk_a.Overlaps(b)) overlaps.push_back(one + " and " + other);
    }
  }
  return overlaps;
}

/// The controls whose reach is narrower or lower than a finger needs.
std::vector<std::string> SmallTargets(const Data& ui) {
  constexpr float SmallestTarget = 110;
  std::vector<std::string> small;
  for (const Data& control : ui["controls"].Items()) {
    const Data* reach = control.Find("reach");
    // A control that reports no reach is not judged.
    if (reach == nullptr) continue;
    const Data& box = *reach;
    if (box[2].AsFloat() < SmallestTarget || box[3].AsFloat() < SmallestTarget) {
      small.push_back(fmt::format("{} {}", control["path"].AsString(), box.ToJson()));
    }
  }
  return small;
}

TEST_F(ScreensJourney,
       HomeAtLevel32AndTheTowerAt182LeaveEveryButtonAndLabelAndTheTowerClearOnEachShapeAndItsTasksFoldAway) {
  Launch();
  int at = 1;
  for (const auto& [level, tab] : {std::pair{32, "Home"}, {182, "BoxTower"}}) {
    // `at` holds the level that the save has come to. The exchange gives the old value and stores
    // the new one, so the first round wins 32 - 1 = 31 levels and the second 182 - 32 = 150.
    Send(fmt::format("advance {}", level - std::exchange(at, level)));
    Send("reach home");
    ASSERT_EQ(State()["level"].AsInt(), level);
    for (const char* size : {"540x960", "540x1260", "720x960"}) {
      Launch({.Arguments = {"--size", size}});
      Send("reach home");
      Tap(fmt::format("Buttons/{}", tab));
      Wait(3);
      // One reply serves the checks for this shape, so they judge the same moment. It is also what
      // the screen after the swipe is compared with.
      const Data ui = Send("ui");
      EXPECT_THAT(Overlaps(ui), ::testing::IsEmpty()) << tab << " at " << level << ", " << size;
      if (std::string_view(tab) == "BoxTower") {
        // The tower is tall by now: the daily tasks, Play and the bars keep clear of what shows of it.
        const Data extent = Send("tower")["extent"];
        ASSERT_FALSE(extent.IsNull()) << size;
        // The extent gives two opposite corners, while a Rect takes a corner and a size, hence the
        // subtractions.
        const Rect tower{extent[0].AsFloat(), extent[1].AsFloat(), extent[2].AsFloat() - extent[0].AsFloat(),
                         extent[3].AsFloat() - extent[1].AsFloat()};
        // Without this, a tower that hardly shows would pass the check for overlaps without
        // proving anything.
        EXPECT_GT(tower.Height, 300) << size;
        for (const auto& [path, area] : ButtonsAndLabels(ui))
          EXPECT_FALSE(tower.Overlaps(area)) << path << " on the tower, " << size;
      }
      // The event buttons shrink to fit their columns, but stay a finger's size; both sides share one size and
      // one row for each slot.
      std::map<std::string, std::vector<Rect>> sides;
      for (const Data& control : ui["controls"].Items()) {
        const std::string& path = control["path"].AsString();
        if (path.find("FloatingButtons") == std::string::npos) continue;
        EXPECT_GE(std::min(control["rect"][2].AsFloat(), control["rect"][3].AsFloat()), 110) << path << ", " << size;
        const std::string side = path.find("/Left/") != std::string::npos ? "Left" : "Right";
        const Data& rect = control["rect"];
        sides[side].push_back({rect[0].AsFloat(), rect[1].AsFloat(), rect[2].AsFloat(), rect[3].AsFloat()});
      }
      const std::vector<Rect>& left = sides["Left"];
      const std::vector<Rect>& right = sides["Right"];
      // Goes only as far as the shorter side, since the two may hold different numbers of buttons.
      for (size_t slot = 0; slot < std::min(left.size(), right.size()); ++slot) {
        EXPECT_NEAR(left[slot].Y, right[slot].Y, 1) << tab << " slot " << slot << ", " << size;
        EXPECT_NEAR(left[slot].Height, right[slot].Height, 1) << tab << " slot " << slot << ", " << size;
      }
      if (std::string_view(tab) == "Home") {
        // The neighbour before has all her photos: the slots stay where they were.
        for (const char* step : {"press 300 900", "move 500 900", "move 700 900", "move 900 900", "release"})
          Send(step);
        Wait(2);
        // Joins each event button's name and box into one string, so that a button that moved,
        // changed its size or went missing makes the lists differ.
        const auto columns = [](const Data& shown) {
          std::vector<std::string> found;
          for (const Data& control : shown["controls"].Items()) {
            if (control["path"].AsString().find("FloatingButtons") != std::string::npos) {
              found.push_back(control["name"].AsString() + control["rect"].ToJson());
            }
          }
          return found;
        };
        EXPECT_EQ(columns(Send("ui")), columns(ui)) << size;
      }
      // A tablet draws the whole canvas smaller, on a larger screen.
      if (std::string_view(size) != "720x960") {
        EXPECT_THAT(SmallTargets(ui), ::testing::IsEmpty()) << tab << " at " << level << ", " << size;
      }
    }
  }
  // The loops end on the tower at level 182 in the last shape, and the folding is tried there. The
  // same control folds the tasks and unfolds them.
  ASSERT_TRUE(CanTap("Task1"));
  Tap("Fold");
  Wait(0.5);
  EXPECT_FALSE(CanTap("Task1"));
  Tap("Fold");
  Wait(0.5);
  EXPECT_TRUE(CanTap("Task1"));
}

}  // namespace
}  // namespace Pellmar::Testing
