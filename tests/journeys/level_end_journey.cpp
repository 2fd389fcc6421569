/*
 * Plays levels to each kind of ending, by win, lost time, full tray or quitting, and checks what
 * the player pays, gains and sees next. The fixture starts a level, gets past its tutorial and
 * forces the ending, and the tests then tap through the popups. Balances come from the game's
 * state, while analytics are read from the records it leaves in the data folder. Settings for ads
 * are written there too, and must be in place before the launch.
 */
#include "services/ads/ad_controller.h"
#include "support/analytics_sinks.h"
#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

// What the first paid continue of an attempt costs. The second costs twice as much.
constexpr int Price = 120;
// Coins put in the pig so that a win has some left over and offers them as extra.
constexpr int Overflow = 200;

class LevelEndJourney : public Journey {
 protected:
  void StartAtLevel(int level, const LaunchOptions& options = {}) {
    Launch(options);
    Send(fmt::format("advance {}", level - 1));
    EnterLevel();
  }
  void EnterLevel() {
    Send("reach board");
    WaitUntil("a board with no tutorial", [&] {
      // The condition acts as well as tests: while a tutorial is up, it asks again for the board
      // on each try. The state is then read anew, since the request may have changed it.
      if (!State()["tutorial"].IsNull()) Send("reach board");
      return CanTap("Pause") && State()["tutorial"].IsNull();
    });
  }

  int Coins() { return State()["coins"].AsInt(); }
  int Lives() { return State()["lives"].AsInt(); }
  float TimeLeft() { return Send("board")["time_left"].AsFloat(); }

  int GoldenPigCoins() { return Send("save")["cloud"]["ComboPigSaveData"]["GoldenPigCoins"].AsInt(); }
  std::vector<Data> Events(const std::string& name) const { return AnalyticsEvents(DataFolder(), name); }
  /// Each event in its turn, holding at least these parameters, among all that the app-analytics service received.
  void ExpectInOrder(const std::vector<std::pair<std::string, std::string>>& expected) const {
    const std::vector<Data> records = AnalyticsRecords(DataFolder(), "app");
    const auto holds = [](const Data& record, const std::string& name, const Data& wanted) {
      if (record["name"].AsString() != name) return false;
      const Data* params = record.Find("params");
      // With nothing wanted, as in "{}", this is true at once and the name alone decides.
      return std::ranges::all_of(wanted.Entries(), [&](const auto& entry) {
        const Data* value = params != nullptr ? params->Find(entry.Key) : nullptr;
        // Compared as JSON, so the type counts too: the text "False" does not equal the flag
        // false.
        return value != nullptr && value->ToJson() == entry.Value.ToJson();
      });
    };
    auto next = records.begin();
    for (const auto& [name, yaml] : expected) {
      const Data wanted = Data::ParseYaml(yaml);
      // The search goes on from the last match, so other events may lie between the expected ones,
      // but none may come early.
      next = std::find_if(next, records.end(), [&](const Data& record) { return holds(record, name, wanted); });
      ASSERT_NE(next, records.end()) << name << " " << yaml << " is missing or out of turn";
      // Steps past the match, or two expected events of the same name could both be met by one
      // record.
      ++next;
    }
  }
  void WaitForText(const std::string& text) {
    WaitUntil(text, [&] { return Shows(text); });
    Wait(0.5);
  }

  void RunOutOfTime() {
    WaitFor("playing", true);
    Send("clock 0.01");
    WaitForText("Out of Time!");
  }
  // The offer does not come back with a new attempt, so after this a loss offers paid continues
  // only.
  void UseUpTheFreeOffer() {
    RunOutOfTime();
    Tap("FreeButton");
    WaitFor("playing", true);
  }
  /// Never takes a third of a kind.
  void FillTheTray() {
    WaitUntil("a full tray", [&] {
      const Data board = Send("board");
      for (const Data& item : board["items"].Items()) {
        // Skips items out of reach and kinds with two already in the tray, since a third would
        // clear them and the tray would never fill.
        if (item["x"].IsNull() || std::ranges::count(board["tray"].Items(), item["id"]) >= 2) continue;
        Send(fmt::format("tap {} {}", item["x"].AsFloat(), item["y"].AsFloat()));
        break;
      }
      // A full tray ends play, which ends the wait. Until then each try taps at most one item.
      return !State()["playing"].AsBool();
    });
    WaitForText("Out of Space!");
  }
  void DoubleTap(const std::string& control) {
    // The place is looked up once, so the second tap lands there even if the first has taken the
    // control away. Tests use this to see that nothing is paid or lost twice.
    const Data place = Send("find " + control);
    for (int tap = 0; tap < 2; ++tap) Send(fmt::format("tap {} {}", place["x"].AsFloat(), place["y"].AsFloat()));
  }

  void WinWithAnOverflowingPig() {
    // The pig must be filled before the win, which is when the extra coins are worked out.
    Send(fmt::format("pig {}", Overflow));
    Send("win");
    WaitUntil("the offer", [&] { return CanTap("NoThanks"); });
  }
  /// Says whether an interstitial came between the celebration and Home.
  bool WinAndGoHome() {
    Send("win");
    Tap("Continue");
    Wait(1);
    // A second after Continue the game should be on its way Home. If it is still on the Game tab,
    // an interstitial stands in between and has to be closed.
    const bool interrupted = State()["tab"] == Data("Game");
    if (interrupted) Tap("InterstitialAd/Close");
    WaitFor("tab", "Home");
    return interrupted;
  }
  void PaceInterstitials(int start_level) {
    // Doubled braces stand for single ones in the format text, and the lone pair takes the start
    // level.
    DataFolder().Write("remote-config.json", fmt::format(R"({{"RateScreenConfigs": {{"IsEnabled": false}},
        "AdsConfig": {{"_InterstitialData": {{
        "_Mode": "LevelBased", "_StartLevel": {}, "_LevelDelay": 3, "_RewardedLevelsDelay": 2}}}}}})",
                                                         start_level));
  }
};

TEST_F(LevelEndJourney, AWinByTapsIsCelebratedPaidReportedAndLeadsHome) {
  StartAtLevel(2);
  const int coins = Coins();
  ASSERT_TRUE(Send("attempt")["won"].AsBool());
  WaitForPopUp("LevelCompleteUIController");
  Wait(0.6);
  EXPECT_TRUE(Shows("Level 2"));
  EXPECT_FALSE(CanTap("Continue")) << "the pig is still filling";

  Send("tap 540 900");
  Wait(2);
  EXPECT_GT(Coins(), coins);
  constexpr int FirstTryBonus = 5;
  // The balance already holds the first-try bonus, but the counter leaves it out until Home. With
  // a balance of 35, it stops at 30 here and reaches 35 there.
  EXPECT_TRUE(Shows(std::to_string(Coins() - FirstTryBonus))) << "the level's coins have reached the counter";
  DoubleTap("Continue");
  WaitFor("tab", "Home");
  WaitUntil("the first-try bonus on the counter", [&] { return Shows(std::to_string(Coins())); });
  EXPECT_EQ(State()["level"].AsInt(), 3);
  // One for level 1, won on the way, and one for level 2, so back() below is the level under test.
  EXPECT_EQ(Events("level_start").size(), 2);
  EXPECT_EQ(Events("level_complete").size(), 2);
  const auto names = [](const Data& params) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : params.Entries()) keys.push_back(key);
    return keys;
  };
  const Data start = Events("level_start").back();
  const Data complete = Events("level_complete").back();
  // Compared as lists, so an extra, missing or reordered parameter fails.
  EXPECT_EQ(names(start), (std::vector<std::string>{"Backpack", "Chapter", "Level", "Attempts", "UsedBooster",
                                                    "TotalCoins", "Powers"}));
  EXPECT_EQ(names(complete),
            (std::vector<std::string>{"Backpack", "Chapter", "Level", "TimeRemaining", "CoinsCollected", "UsedBooster",
                                      "UsedPowerup", "TotalCoins", "Powers"}));
  EXPECT_EQ(std::tuple(start["Level"].AsInt(), complete["Level"].AsInt()), std::tuple(2, 2));
  EXPECT_GT(complete["TimeRemaining"].AsInt(), 0);
  Data level_coins;
  for (const Data& params : Events("coins_received")) {
    // Later records replace earlier ones, which leaves the reward of the last level won.
    if (params["Reason"].AsString() == "LevelCompleteReward") level_coins = params;
  }
  EXPECT_EQ(std::tuple(level_coins["Name"].AsString(), level_coins["Amount"].AsInt(), level_coins["Level"].AsInt()),
            std::tuple("Gameplay", complete["CoinsCollected"].AsInt(), 2));
  EXPECT_GT(complete["CoinsCollected"].AsInt(), 0);
  const Data speed = Events("match_speed").back();
  EXPECT_EQ(speed["Level"].AsInt(), 2);
  EXPECT_GT(speed["Speed"].AsDouble(), 0) << "matches over the seconds played";
}

// The first time Home comes in after a level it builds its page of backpacks, which built whole in that frame held it
// up for some 20 ms of processor time.
TEST_F(LevelEndJourney, TheFirstWayHomeHoldsNoFrameUp) {
#if defined(__has_feature) && __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizers slow every frame";
#endif
  StartAtLevel(2);
  ASSERT_TRUE(Send("attempt")["won"].AsBool());
  WaitForPopUp("LevelCompleteUIController");
  Wait(0.6);
  Send("tap 540 900");
  WaitUntil("the popup's Continue", [&] { return CanTap("Continue"); });
  Send("stats");
  Tap("Continue");
  WaitFor("tab", "Home");
  Wait(2);
  const Data slow = Send("stats")["slow"];
  EXPECT_EQ(slow.Size(), 0) << "frames over 16 ms of processor time: " << slow.ToJson();
}

TEST_F(LevelEndJourney, KeepPlayingIsFreeOnceAndThenDearerEachTime) {
  StartAtLevel(2);
  RunOutOfTime();
  // Back must not dismiss the free offer: FreeButton has to be the one control left on screen.
  Send("back");
  Send("coins 500");
  Wait(0.5);
  EXPECT_EQ(Send("ui")["controls"].Size(), 1);
  Tap("FreeButton");
  // The clock was at zero, so the minute gained is all there is. The margin allows for time played
  // since the tap.
  EXPECT_NEAR(TimeLeft(), 60, 0.5);
  Wait(0.1);
  EXPECT_TRUE(Shows("+1:00"));

  int coins = 500;
  for (const int multiplier : {1, 2}) {
    RunOutOfTime();
    DoubleTap("Paid");
    // 500 less 120 leaves 380, and less 240 leaves 140, too little for the next continue. The
    // double tap must be charged once.
    coins -= multiplier * Price;
    EXPECT_EQ(Coins(), coins);
    EXPECT_NEAR(TimeLeft(), 60, 0.5);
    // The event's name ends in the level's number, here 2.
    EXPECT_EQ(Events("revive_2").back()["Price"].AsInt(), multiplier * Price);
  }

  RunOutOfTime();
  Tap("Paid");
  Wait(1);
  EXPECT_EQ(State()["popups"].Size(), 2) << "more coins are offered, and the level stays failed";
  // This closes the offer of coins and leaves the failed level's popup below. The next two bring
  // the warning and then give up the attempt.
  Send("back");
  Wait(1);
  EXPECT_TRUE(Shows(std::to_string(coins)));
  Send("back");
  WaitForText("You will lose");
  Send("back");
  Tap("TryAgain");
  RunOutOfTime();
  Tap("Paid");
  // 140 less 120, so the price has dropped back to its first step.
  EXPECT_EQ(Coins(), coins - Price) << "a new attempt starts the price over";
}

TEST_F(LevelEndJourney, PayingForSpaceClearsTheTrayAndAddsTimeOnlyWhenItIsShort) {
  StartAtLevel(5);
  const int goals = GoalsLeft();
  FillTheTray();
  float before = TimeLeft();
  // Counted with the tray full, so the seven items in it are not included.
  const std::size_t on_board = Send("board")["items"].Size();
  Tap("FreeButton");
  EXPECT_NEAR(TimeLeft(), before, 0.5);
  // The seven come back one by one, 0.15 s apart, and their cards count up with them.
  std::vector<int> frames_between;
  // Steps one frame at a time and notes how many pass before the next item is back. Two seconds
  // without one end the loop, so a stall fails the count below instead of hanging.
  for (int frames = 0; frames < 120 && Send("board")["items"].Size() < on_board + 7; ++frames) {
    const std::size_t back = Send("board")["items"].Size();
    Wait(1.0 / 60);
    if (Send("board")["items"].Size() == back) continue;
    // Two items in one frame would mean that they do not come singly.
    EXPECT_EQ(Send("board")["items"].Size(), back + 1);
    frames_between.push_back(frames);
    frames = 0;
  }
  // Seven items give six arrivals, because the first is already back when the counting starts. At
  // 60 frames a second, 0.15 s is about nine frames, within the range allowed below.
  ASSERT_EQ(frames_between.size(), 6);
  for (const int frames : frames_between) EXPECT_NEAR(frames, 8, 1);
  EXPECT_EQ(GoalsLeft(), goals);

  Wait(3);
  // Now time is short, so clearing the tray also adds 15 s, to nearly 30 in all. The first time
  // there was plenty, and the clock stayed as it was.
  Send("clock 14.9");
  FillTheTray();
  before = TimeLeft();
  Tap("Paid");
  EXPECT_NEAR(TimeLeft(), before + 15, 0.5);
  EXPECT_EQ(Send("board")["tray"].Size(), 0);
  WaitFor("playing", true);
  EXPECT_FALSE(Events("out_of_space").empty());
  // Both continues count as playing on, but only the paid one is a revive.
  EXPECT_EQ(Events("out_of_space_keep_playing").size(), 2);
  EXPECT_EQ(Events("revive_5").size(), 1);
}

TEST_F(LevelEndJourney, EachLossCostsOneLifeAndTheLastLeadsHome) {
  StartAtLevel(2);
  // Done first, so that every round below meets the same popups and costs one life.
  UseUpTheFreeOffer();
  for (int lives = Lives(); lives > 0; --lives) {
    RunOutOfTime();
    Tap("Close");
    WaitForText("You will lose");
    // The warning alone costs nothing. The life goes when it is closed, and a double tap must not
    // take two.
    EXPECT_EQ(Lives(), lives);
    DoubleTap("Close");
    EXPECT_EQ(Lives(), lives - 1);
    // With the last life gone there is no new attempt to ask for, and the game goes Home by
    // itself.
    if (lives > 1) Tap("TryAgain");
  }
  WaitFor("tab", "Home");
  EXPECT_EQ(Events("try_again_pressed").back()["Reason"].AsString(), "OutOfTime");

  Send("reach home");
  Tap("PlayButton");
  WaitForPopUp("RefillLivesPopup");
  EXPECT_EQ(State()["popups"].Size(), 1) << "no level begins without a life";
}

TEST_F(LevelEndJourney, PausingStopsTheClockAndQuittingCanBeTakenBack) {
  StartAtLevel(2);
  const int lives = Lives();
  // Lets a second pass and compares, so each call that finds the clock running also uses up a
  // second of the level.
  const auto clock_runs = [&] {
    const float before = TimeLeft();
    Wait(1);
    return TimeLeft() < before;
  };
  Tap("Pause");
  EXPECT_FALSE(clock_runs());
  Send("back");
  EXPECT_TRUE(clock_runs());

  // During play the back key pauses, and on the pause popup it resumes, as above.
  Send("back");
  Tap("Home");
  EXPECT_FALSE(clock_runs());
  // Home only asks about quitting. Resume must bring the level back with no life lost.
  Tap("Resume");
  EXPECT_TRUE(clock_runs());
  EXPECT_TRUE(State()["playing"].AsBool());
  EXPECT_EQ(Lives(), lives);

  // Leaving the app pauses the level, so the Home button is there on return without a tap on
  // Pause.
  Send("background");
  Send("foreground");
  Tap("Home");
  WaitForText("Quit Level?");
  Tap("Close");
  WaitForText("1 life lost");
  Send("back");
  WaitFor("tab", "Home");
  EXPECT_EQ(Lives(), lives - 1);
}

TEST_F(LevelEndJourney, ALevelThatHasEndedCannotBePausedWhileItsPopUpIsOnTheWay) {
  StartAtLevel(2);
  const auto expect_pop_up = [&](const std::string& ending, double seconds, const std::string& pop_up) {
    // After the ending come the back key and a trip to the background, either of which would pause
    // a running level.
    Send(ending);
    Send("back");
    Send("background");
    Send("foreground");
    // Looks 0.15 s before the popup is due and again 0.05 s after. For a win, due after 1 s, that
    // is at 0.85 s and 1.05 s.
    Wait(seconds - 0.15);
    EXPECT_EQ(State()["popups"].Size(), 0) << ending;
    Wait(0.2);
    EXPECT_EQ(State()["popups"].ToJson(), fmt::format(R"(["{}"])", pop_up));
  };
  Send("clock 0");
  // The clock is already at zero, and this short wait gives the level a moment to end.
  expect_pop_up("wait 0.02", 0.75, "LevelFailUIController");
  // The free continue lets the same level be won next, so both endings are tried in one launch.
  Tap("FreeButton");
  WaitFor("playing", true);
  expect_pop_up("win", 1, "LevelCompleteUIController");
}

TEST_F(LevelEndJourney, ThePigsExtraCoinsAreWonByAWholeVideoOrGoToTheGoldenPig) {
  StartAtLevel(13);
  WinWithAnOverflowingPig();
  const int extra = Events("extra_coins_rewarded").back()["ExtraCoins"].AsInt();
  int coins = Coins();
  int golden = GoldenPigCoins();
  Tap("Video");
  // The first video is closed early and a second one opened. Nothing may be paid until that one is
  // seen through to Collect.
  Tap("RewardedAd/Close");
  Tap("Video");
  EXPECT_EQ(Coins(), coins) << "leaving the video early pays nothing";
  Tap("Collect");
  Tap("Continue");
  EXPECT_EQ(Coins(), coins + extra);
  EXPECT_EQ(GoldenPigCoins(), golden);
  const Data paid = Events("coins_received").back();
  EXPECT_EQ(std::pair(paid["Reason"].AsString(), paid["Amount"].AsInt()), std::pair(std::string("Reward"), extra));

  EnterLevel();
  WinWithAnOverflowingPig();
  coins = Coins();
  golden = GoldenPigCoins();
  DoubleTap("NoThanks");
  Tap("Continue");
  EXPECT_EQ(Coins(), coins);
  // Turned down, the extra coins go to the golden pig and not to the balance, and the double tap
  // must not add them twice.
  EXPECT_EQ(GoldenPigCoins(), golden + extra);
}

TEST_F(LevelEndJourney, InterstitialsKeepTheirDistanceAndAVideoPutsThemOff) {
  PaceInterstitials(10);
  StartAtLevel(9);
  std::vector<int> levels_with_an_ad;
  for (int level = 9; level <= 18; ++level) {
    // Ads may start at level 10 and then keep three levels apart, which gives 10, 13 and 16. The
    // video at 16 puts the next off by two levels, to 18.
    if (level == 16) {
      WinWithAnOverflowingPig();
      Tap("Video");
      Tap("Collect");
    }
    if (WinAndGoHome()) levels_with_an_ad.push_back(level);
    EnterLevel();
  }
  EXPECT_EQ(levels_with_an_ad, (std::vector{10, 13, 18}));
}

TEST_F(LevelEndJourney, WithNoAdAVideoButtonGivesNothingAndBlocksNothing) {
  // Interstitials are allowed from the first level, so their absence below comes from having no ad
  // to show.
  PaceInterstitials(1);
  StartAtLevel(5, {.Arguments = {"--ads", "none"}});
  WinWithAnOverflowingPig();
  const int coins = Coins();
  Tap("Video");
  // The failed request must leave the popup usable, so the offer can still be turned down.
  Tap("NoThanks");
  EXPECT_FALSE(WinAndGoHome());
  EXPECT_EQ(Coins(), coins);
}

TEST_F(LevelEndJourney, WithNoAdTheNeighborsVideoSaysSoAfterAWhileAndATapAsksAgain) {
  StartAtLevel(9, {.Arguments = {"--ads", "none"}});
  UseUpTheFreeOffer();
  RunOutOfTime();
  Tap("Close");
  WaitForText("You will lose");
  DoubleTap("Close");
  WaitForText("NO VIDEO");
  EXPECT_FALSE(Shows("LOADING"));

  Tap("NeighborHelp/Video");
  EXPECT_TRUE(Shows("LOADING")) << "a tap asks for a video again";
  // Taken from the controller's own limit, with half a second over, so the test follows if that
  // limit changes.
  Wait(Ads::AdController::RewardedAdWaitSeconds + 0.5);
  EXPECT_TRUE(Shows("NO VIDEO"));
  EXPECT_FALSE(Shows("LOADING"));
  EXPECT_TRUE(CanTap("TryAgain"));
}

TEST_F(LevelEndJourney, TheAnalyticsTellALostAndAWonAttemptInTheirOrder) {
  StartAtLevel(14);
  Send("coins 500");
  Send("power-ups 3");
  // Used in the attempt that is lost. The won attempt must still report no power-up, so the flag
  // has to start over with each attempt.
  Tap("Magnet");
  Wait(2);
  RunOutOfTime();
  Tap("FreeButton");
  RunOutOfTime();
  Tap("Close");
  WaitForText("You will lose");
  DoubleTap("Close");
  Tap("TryAgain");
  RunOutOfTime();
  DoubleTap("Paid");
  WaitFor("playing", true);
  Send("win");
  // The popup shows that the win has gone through, so its events can be looked for in the records.
  WaitForPopUp("LevelCompleteUIController");

  // The app service reads every number as one, and keeps the "true"/"false" texts and a flag's "True"/"False".
  ExpectInOrder({
      {"level_start", "{Level: 14.0, UsedBooster: 'False'}"},
      {"powerup_used", "{Amount: 1.0, Name: Magnet, Reason: Gameplay, Level: 14.0, PurchasedWithCoins: 'false'}"},
      {"out_of_time", "{Level: 14.0, TotalCoins: 500.0, CrownLevel: 0.0}"},
      {"out_of_time_keep_playing", "{Level: 14.0, CrownLevel: 0.0}"},
      {"out_of_time", "{Level: 14.0}"},
      {"lives_lost", "{Amount: 1.0, Name: Gameplay, Reason: OutOfTime, Level: 14.0}"},
      {"level_fail", "{Level: 14.0, Reason: OutOfTime}"},
      {"try_again_shown", "{Level: 14.0, UsedBooster: 'False', Reason: OutOfTime}"},
      {"try_again_pressed", "{Level: 14.0, UsedBooster: 'False', Reason: OutOfTime}"},
      {"level_start", "{Level: 14.0}"},
      {"out_of_time", "{Level: 14.0}"},
      {"coins_used", fmt::format("{{Amount: {}.0, Name: Coins, Reason: IAP, Level: 14.0}}", Price)},
      {"revive_14", fmt::format("{{Price: {}.0}}", Price)},
      {"out_of_time_keep_playing", "{Level: 14.0}"},
      {"coins_received", "{Name: Gameplay, Reason: LevelCompleteReward, Level: 14.0}"},
      {"level_complete", "{Level: 14.0, UsedBooster: 'False', UsedPowerup: 'False'}"},
      {"match_speed", "{Level: 14.0}"},
      {"first_hard_level_complete", "{}"},
  });
  const std::vector<Data> starts = Events("level_start");
  // At least two are needed, as the check below reads the last but one. The new attempt must count
  // one more than the lost one.
  ASSERT_GE(starts.size(), 2);
  EXPECT_EQ(starts.back()["Attempts"].AsInt(), starts[starts.size() - 2]["Attempts"].AsInt() + 1);
}

}  // namespace
}  // namespace Pellmar::Testing
