/*
 * Drives the services around the levels: notification permission and reminders, rating,
 * leaderboards and achievements, the survey and the testers' panel. Tests move to a given level,
 * win it or come home, and then look at which popup the menu brings. Several of them launch again
 * on the same data folder to show that an answer is remembered. Since different popups compete for
 * the same menu, some tests switch others off in the remote configuration, and a shared helper
 * closes those that come first.
 */
#include "localization/localization_manager.h"
#include "support/journey.h"
#include "support/loopback_server.h"

namespace Pellmar::Testing {
namespace {

// The fixture remembers the last level won, so a test has to win its levels in rising order.
class ServicesJourney : public Journey {
 protected:
  // Searches the whole list as text, so a popup is found wherever it lies in the stack.
  bool IsOpen(const std::string& popup) { return State()["popups"].ToJson().find(popup) != std::string::npos; }
  /// Closes whatever other popups the menu shows first; false when the menu comes to rest without this one.
  bool MenuShows(const std::string& popup) {
    // Forty steps of half a second give the menu about twenty seconds. The loop looks for the
    // popup before it sends a back, so the one sought is left open.
    for (int step = 0; step < 40 && !IsOpen(popup); ++step) {
      if (State()["popups"].Size() > 0) Send("back");
      Wait(0.5);
    }
    return IsOpen(popup);
  }
  /// Wins a level and leaves its celebration.
  void WinLevel(int number) {
    // The exchange hands over the last level won and stores the new one. The first WinLevel(8)
    // advances 8 - 1 - 0 = 7 levels from level 1. A following WinLevel(12) starts at level 9 and
    // advances 12 - 1 - 8 = 3.
    Send(fmt::format("advance {}", number - 1 - std::exchange(levels_won_, number)));
    Send("reach board");
    // A failed assertion leaves only this helper, and the test itself goes on.
    ASSERT_EQ(State()["level"].AsInt(), number);
    Send("win");
    Tap("Continue");
    Wait(1);
  }
  std::size_t PendingCount() { return Send("notifications")["pending"].Size(); }

 private:
  // Zero until the first win, which matches a new game at level 1.
  int levels_won_ = 0;
};

TEST_F(ServicesJourney, ThePrePromptComesBackUntilItIsAllowed) {
  DataFolder().Write("remote-config.json", R"({"RateScreenConfigs": {"IsEnabled": false}})");
  Launch();
  WinLevel(8);
  ASSERT_TRUE(MenuShows("LocalNotificationPopup"));
  Tap("Close");
  // Four levels after the refusal the question stays away, and after five it returns.
  WinLevel(12);
  EXPECT_FALSE(MenuShows("LocalNotificationPopup"));
  WinLevel(13);
  ASSERT_TRUE(MenuShows("LocalNotificationPopup"));
  Tap("Yes");
  // A yes to the game's own question schedules nothing yet; that waits for the answer to the
  // dialog that follows.
  EXPECT_EQ(PendingCount(), 0U);
  Tap("Allow");
  Wait(1);
  const std::size_t pending = PendingCount();
  EXPECT_GT(pending, 10U);

  Launch();
  WaitFor("scene", "Main");
  EXPECT_FALSE(MenuShows("LocalNotificationPopup"));
  // The same number after a new launch shows that the reminders are not scheduled a second time.
  EXPECT_EQ(PendingCount(), pending);
}

TEST_F(ServicesJourney, ALostLifeRemindsOnceOfTheFullRefillUntilTheLivesAreBought) {
  DataFolder().Write("remote-config.json", R"({"RateScreenConfigs": {"IsEnabled": false}})");
  Launch();
  WinLevel(8);
  ASSERT_TRUE(MenuShows("LocalNotificationPopup"));
  Tap("Yes");
  Tap("Allow");
  // Reminders carry no kind here, so the one for the lives is recognised by its title, read from
  // the game's own table.
  const std::string title =
      Data::ParseJson(Assets::ReadText("Localization/en", ".json"))["NOTIFICATION_LIVES_1_TITLE"].AsString();
  const auto refill_reminders = [&] {
    std::vector<double> seconds;
    // Named so that the answer lives as long as the loop over its items.
    const Data answer = Send("notifications");
    for (const Data& pending : answer["pending"].Items()) {
      if (pending["title"].AsString() == title) seconds.push_back(pending["seconds"].AsDouble());
    }
    return seconds;
  };
  // All five lives are there, so there is no refill to tell of.
  EXPECT_TRUE(refill_reminders().empty());

  // Two lives, so that the next one and the full refill are half an hour apart.
  for (int loss = 0; loss < 2; ++loss) {
    Send("reach board");
    WaitFor("playing", true);
    Tap("Pause");
    Tap("Home");
    Tap("Close");
    Wait(1);
    Send("back");
    WaitFor("tab", "Home");
  }
  ASSERT_EQ(State()["lives"].AsInt(), 3);
  const std::vector<double> reminders = refill_reminders();
  // Two lives were lost and one reminder is pending, so the second loss did not add another.
  ASSERT_EQ(reminders.size(), 1U);
  EXPECT_GT(reminders[0], 100);

  while (State()["popups"].Size() > 0) Send("back");
  Tap("Lives");
  WaitForPopUp("RefillLivesPopup");
  Tap("Refill");
  Wait(1);
  EXPECT_EQ(State()["lives"].AsInt(), 5);
  EXPECT_TRUE(refill_reminders().empty());
}

TEST_F(ServicesJourney, ARatingLeadsToTheReviewAndADenialEndsTheAsking) {
  Launch();
  WinLevel(6);
  Tap("Later");
  WinLevel(8);
  ASSERT_TRUE(MenuShows("LocalNotificationPopup"));
  Tap("Yes");
  Tap("Deny");

  WinLevel(11);
  ASSERT_TRUE(IsOpen("RatingScreen"));
  // The expected texts come from the rating's own table, so the test follows a change of wording.
  const IdiomData english("en", Assets::ReadText("Rating Localization/en", ".tsv"));
  for (const char* code : {"RATING_TITLE", "RATING_MSG", "RATING_FEEDBACK", "RATING_LATER", "RATING_NO"})
    EXPECT_TRUE(Shows(english.GetMessage(code))) << code;
  // Without a star there is nothing to submit.
  EXPECT_FALSE(CanTap("Submit"));
  Tap("Star4");
  Tap("Submit");
  WaitForPopUp("ReviewDialog");
  Tap("Post");
  WaitFor("tab", "Home");

  // Far past both earlier questions, neither the rating nor the notification prompt may return.
  WinLevel(24);
  EXPECT_FALSE(IsOpen("RatingScreen"));
  EXPECT_FALSE(MenuShows("LocalNotificationPopup"));
  EXPECT_EQ(PendingCount(), 0U);
}

TEST_F(ServicesJourney,
       TheLeaderboardsTellWhenTheTowerOpensThenItSetsBothScoresAndTheProfileEarnsAnAchievementForGood) {
  Launch();
  // Leads to level 4, below the tower's level 20. The 18 levels of the next launch lead to 22,
  // above it.
  Send("advance 3");
  Send("reach home");
  Tap("Settings");
  Tap("Leaderboards");
  Wait(0.5);
  EXPECT_TRUE(Shows("Box Tower opens at level 20"));
  EXPECT_FALSE(Shows("to set a score"));

  Launch();
  WaitFor("scene", "Main");
  Send("advance 18");
  Send("reach home");
  const std::string boxes = Send("save")["cloud"]["BoxTowerSaveData"]["TotalCollectedBoxes"].ToJson();
  Tap("Awards");
  Wait(0.5);
  const Data ui = Send("ui");
  // The box total from the save must stand in at least two texts. It is compared in its JSON form
  // because the texts are strings.
  EXPECT_GE(std::ranges::count(ui["texts"].Items(), Data(boxes), [](const Data& text) { return text["text"]; }), 2);
  EXPECT_FALSE(Shows("to set a score"));

  Launch();
  WaitFor("scene", "Main");
  Send("reach home");
  Tap("Settings");
  Tap("Achievements");
  Wait(0.5);
  EXPECT_TRUE(Shows(" / 63"));
  // A row reads its name, its description and then its state.
  const Data ui_after = Send("ui");
  std::vector<std::string> texts;
  for (const Data& text : ui_after["texts"].Items()) texts.push_back(text["text"].AsString());
  const auto persona = std::ranges::find(texts, "Persona");
  // When the row is missing, find returns the end and the distance is 0, so this stops the test
  // before persona[2] reads past the list.
  ASSERT_GE(texts.end() - persona, 3) << "no Persona row";
  EXPECT_EQ(persona[2], "Complete!");
}

TEST_F(ServicesJourney, TheSurveyIsOfferedOnceInTheSecondSession) {
  LoopbackServer server;
  server.Serve("/form", {.Body = "<h1>How is the move going?</h1>"});
  const Data survey = Data::Map({{"IsSurveyActive", true}, {"SurveyURL", server.Url("/form")}});
  DataFolder().Write("remote-config.json", Data::Map({{"GeneralSettingsConfig", survey}}).ToJson());
  Launch();
  // Ends at level 5, the level at which the second launch lets the notification prompt appear too.
  Send("advance 4");
  Send("reach home");
  // The first session must not even load the survey's page.
  EXPECT_TRUE(server.Requests().empty());

  // The notifications may now be asked about as well, though not before the survey has had its turn.
  const Data prompt = Data::Map({{"NotificationPermissionPopUpLevel", 5}});
  DataFolder().Write("remote-config.json",
                     Data::Map({{"GeneralSettingsConfig", survey}, {"LocalNotificationConfigs", prompt}}).ToJson());
  Launch();
  WaitForPopUp("SurveyPopup");
  Tap("Sure");
  Wait(0.45);
  EXPECT_TRUE(Shows("How is the move going?"));
  Wait(2);
  EXPECT_FALSE(IsOpen("LocalNotificationPopup")) << "nothing opens beneath the page";
  Tap("Toolbar/Close");
  WaitForPopUp("LocalNotificationPopup");
  Tap("Close");
  Tap("PlayButton");

  Launch();
  WaitFor("scene", "Main");
  EXPECT_FALSE(MenuShows("SurveyPopup"));
  // One request over three sessions: the page was loaded when the player agreed and not again.
  EXPECT_EQ(server.Requests().size(), 1U);
}

TEST_F(ServicesJourney, ATesterWinsChangesTheThemeAndSkipsLevelsFromThePanel) {
  Launch({.Fixtures = "testers"});
  Send("advance 5");
  Send("reach board");
  Tap("DebugToggle");
  // Opening the panel halts play, so the board is reached again before each later use of it.
  EXPECT_FALSE(State()["playing"].AsBool());
  Tap("Shadows");
  EXPECT_TRUE(Shows("Enable"));
  for (int theme = 0; theme < 3; ++theme) {
    Tap("ChangeBackground");
    Wait(0.5);
    Send("reach board");
    Tap("DebugToggle");
  }
  Tap("Actions/LevelComplete");
  WaitForPopUp("LevelCompleteUIController");

  Send("reach board");
  Tap("DebugToggle");
  // A press takes a position and not a name, so the button is looked up first. It is held for a
  // second, unlike a tap.
  const Data next = Send("find Level/Next");
  Send(fmt::format("press {} {}", next["x"].AsFloat(), next["y"].AsFloat()));
  Wait(1);
  Send("release");
  Tap("DebugToggle");
  Send("reach board");
  EXPECT_TRUE(Shows("57"));
}

}  // namespace
}  // namespace Pellmar::Testing
