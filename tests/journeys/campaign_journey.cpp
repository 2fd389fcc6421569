// The short form of tools/campaign.py: a new player's first days by taps, with losses, quits, a kill and the clock
// running out, ads filling and every live feature on.
#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

using CampaignJourney = Journey;

struct Sample {
  int Day = 0;
  int RssMb = 0;
  int Nodes = 0;
};

void PrintTo(const Sample& sample, std::ostream* stream) {
  *stream << fmt::format("day {}: {} MB, {} nodes", sample.Day, sample.RssMb, sample.Nodes);
}

TEST_F(CampaignJourney, ANewPlayersFirstDaysMeetNoFaultNoDeadEndAndMemoryThatLevelsOff) {
  constexpr int Days = 4;
  const auto launch = [this](int day) {
    Launch({.Now = fmt::format("2027-03-{:02}T09:00:00Z", day), .Seed = day, .Arguments = {"--ads", "fill"}});
    WaitFor("scene", "Main");
  };
  const auto expect_sound_purse = [this](int day) {
    const Data state = State();
    EXPECT_GE(state["coins"].AsInt(), 0) << "day " << day;
    EXPECT_GE(state["lives"].AsInt(), 0) << "day " << day;
  };

  std::vector<Sample> samples;
  int won = 0;
  for (int day = 1; day <= Days; ++day) {
    launch(day);
    Send("autoplay 3");
    // Gives up through the pause menu.
    Send("reach board");
    const int playing = State()["level"].AsInt();
    Tap("Pause");
    Tap("Home");
    Tap("Quit");
    EXPECT_EQ(State()["level"].AsInt(), playing) << "day " << day;
    Send("autoplay 3");
    Send("background");
    Send("skip 18000");
    Send("foreground");
    Send("autoplay 2");
    if (day == Days) {
      // Lets the level's clock run out.
      Send("reach board");
      for (int waited = 0; State()["playing"].AsBool(); waited += 30) {
        ASSERT_LT(waited, 600) << "the level's clock never ran out";
        Wait(30);
      }
      Send("autoplay 1");
    }
    expect_sound_purse(day);
    // The box tower's tab, where a calm game may also rest, holds thousands of nodes that home does not.
    Send("reach home");
    for (int tries = 1; State()["tab"].AsString() != "Home"; ++tries) {
      ASSERT_LE(tries, 5) << "the home tab is never reached";
      TrySend("click Home");
      Send("reach home");
    }
    const Data stats = Send("stats");
    samples.push_back({day, stats["rss_mb"].AsInt(), stats["nodes"].AsInt() - stats["hidden_popup_nodes"].AsInt()});
    won = State()["level"].AsInt() - 1;
    if (day % 2 == 0) {
      KillDuring("autoplay 2", 2.5);
    } else {
      Quit();
    }
  }
  launch(Days + 1);
  EXPECT_GE(State()["level"].AsInt() - 1, won) << "the last kill lost a win";
  expect_sound_purse(Days + 1);

  // Each day brings new things to the home screen, but the memory and nodes of a day's play must not keep adding up.
  // A pop-up is kept hidden after it is first shown, so the nodes counted leave those out: how far a day's levels lead
  // does not change them.
  ASSERT_EQ(samples.size(), Days);
  EXPECT_LE(samples.back().RssMb, samples[1].RssMb * 11 / 10 + 16) << testing::PrintToString(samples);
  EXPECT_LE(samples.back().Nodes, samples[1].Nodes * 5 / 4) << testing::PrintToString(samples);
}

}  // namespace
}  // namespace Pellmar::Testing
