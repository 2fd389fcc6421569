#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

/// What a player hears and sees around the screens: music, clicks, the cover between pages, and effects.
class ScreensJourney : public Journey {
 protected:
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
  float Channel(const std::string& bus) { return Send("audio")["buses"][bus].AsFloat(); }

  std::vector<std::string> PopUps() { return State()["popups"].As<std::vector<std::string>>(); }

  bool PageIsActive(const std::string& page) {
    const Data tree = Send("tree Pages");
    for (const Data& line : tree["nodes"].Items()) {
      const std::string& text = line.AsString();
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
      if (shown["name"].AsString() == effect) count += shown["particles"][system].AsInt();
    }
    return count;
  }
  /// The first that a tap can reach.
  void TapItem(const std::string& id) {
    const Data board = Send("board");
    for (const Data& item : board["items"].Items()) {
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
  EXPECT_FALSE(PageIsActive("Game"));
  WaitUntil("the pages to swap", [this] { return PageIsActive("Game"); }, 2);
  Wait(0.35);
  EXPECT_THAT(PopUps(), Contains("TransitionScreenPopUp"));
  EXPECT_TRUE(Playing("music_gameplay_audrey").IsNull());

  // The level loads as the cover lifts.
  WaitUntil("the level's music", [this] { return !Playing("music_gameplay_audrey").IsNull(); }, 1);
  const float fading = Playing("music_menu")["volume"].AsFloat();
  EXPECT_GT(fading, 0.5F);
  EXPECT_LT(fading, 1);
  EXPECT_FLOAT_EQ(Playing("music_gameplay_audrey")["volume"].AsFloat(), 1);
  Wait(0.5);
  EXPECT_THAT(PopUps(), Not(Contains("TransitionScreenPopUp")));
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
  const float fading = Channel("Music");
  EXPECT_LT(fading, -1);
  EXPECT_GT(fading, -80);
  Wait(0.2);
  EXPECT_FLOAT_EQ(Channel("Music"), -80);
  EXPECT_FLOAT_EQ(Channel("Effects"), 0);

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
  const int goal = Send("board")["goals"][donut].AsInt();

  TapItem(donut);
  EXPECT_EQ(Effects("GoalParticle"), 1);
  EXPECT_EQ(Particles("GoalParticle", "Comet"), 1);
  Wait(1);
  EXPECT_EQ(Particles("GoalParticle", "Comet"), 0);
  EXPECT_EQ(Send("board")["goals"][donut].AsInt(), goal - 1);
  EXPECT_EQ(Effects("CommonMerge"), 0);

  TapItem(donut);
  TapItem(donut);
  WaitUntil("a flash in the tray", [this] { return Effects("CommonMerge") == 1; }, 2);
  EXPECT_EQ(Send("board")["goals"][donut].AsInt(), goal - 3);
}

}  // namespace
}  // namespace Pellmar::Testing
