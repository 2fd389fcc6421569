/*
 * Walks through the story beside the levels: meeting a character, packing a keepsake, opening
 * chapters, changing to the next character and breaking the first crate. The helpers win levels
 * and dismiss popups in the order in which the game shows them, so a step left out would leave a
 * later wait without its popup. Several tests start from the same point, where the tutorial points
 * at the backpack, and differ in how the pack is opened or closed.
 */
#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

class CharactersJourney : public Journey {
 protected:
  void WinAndGoHome(int levels) {
    Send(fmt::format("advance {}", levels));
    Tap("Continue");
    WaitFor("tab", "Home");
  }
  void WaitForText(const std::string& text) {
    WaitUntil(text, [&] { return Shows(text); });
  }
  // The extra second lets the popup settle before the tap.
  void TapAway(const std::string& popup, const std::string& control) {
    WaitForPopUp(popup);
    Wait(1);
    Tap(control);
  }
  // Taps a place already looked up, which allows taps in the middle of an animation.
  void TapAt(const Data& place) { Send(fmt::format("tap {} {}", place["x"].As<int>(), place["y"].As<int>())); }
  /// A new player's first four wins, up to the tutorial that points at the backpack.
  void PlayToTheFirstKeepsake() {
    Launch();
    TapAway("IntroStoryPopup", "Tap");
    WaitForText("Prologue");
    // Two wins bring the greeting and the first of three stars; two more bring the keepsake.
    WinAndGoHome(2);
    TapAway("CharacterNewPopUp", "Say Hello");
    WaitFor("tutorial", "StarProgress");
    EXPECT_TRUE(Shows("1/3"));
    WinAndGoHome(2);
    WaitForText("Wedding Teapot");
    TapAway("CharacterItemDescription", "Tap");
    WaitFor("tutorial", "BackPackInteraction");
  }
};

TEST_F(CharactersJourney, ANewPlayerMeetsAudreyAndPacksHerFirstKeepsake) {
  PlayToTheFirstKeepsake();
  EXPECT_TRUE(Shows("1/5"));
  Tap("Window");
  WaitFor("tutorial", "CharacterItems");
  Wait(1);
  // A tap on the open pack closes it, and the play button coming back is the sign that it has.
  Tap("OpenPack");
  WaitUntil("the play button", [&] { return CanTap("PlayButton"); });

  Wait(1);
  Tap("ClosedPack");
  Tap("Open1");
  TapAway("CharacterItemDescription", "Tap");
  WaitUntil("the open pack again", [&] { return CanTap("Open1"); });
  Tap("OpenPack");
  WaitUntil("the play button", [&] { return CanTap("PlayButton"); });

  // The drag is sent in steps, moving 500 to the left in all, and turns the page away from the
  // pack.
  for (const char* step : {"press 800 700", "move 600 700", "move 300 700", "release", "wait 1"}) Send(step);
  EXPECT_FALSE(Shows("1/5"));
}

TEST_F(CharactersJourney, APopUpDueAtTheFirstKeepsakeWaitsUntilThePackIsClosed) {
  // The tower opening at level 5 puts its popup in the chain while the first keepsake's tutorials are running.
  DataFolder().Write("remote-config.json", R"({"BoxTowerConfigs": {"UnlockLevel": 5}})");
  PlayToTheFirstKeepsake();
  Wait(2);
  Tap("Window");
  WaitFor("tutorial", "CharacterItems");
  // The tower's popup is already due but held back; it appears after the tap that closes the pack.
  EXPECT_EQ(State()["popups"].Size(), 0) << "nothing covers the pack the tutorial points at";
  Wait(1);
  Tap("OpenPack");
  TapAway("BoxTowerUnlockedPopUp", "Let’s Go!");
  WaitFor("tab", "BoxTower");
}

TEST_F(CharactersJourney, BackOnTheKeepsakesTutorialClosesThePackAndItsTutorialAndAsksNothing) {
  PlayToTheFirstKeepsake();
  Wait(1);
  // The first of them waits for the tap that opens the pack, which the key does not take.
  Send("back");
  Wait(1);
  EXPECT_EQ(State()["tutorial"].AsString(), "BackPackInteraction");
  EXPECT_EQ(State()["popups"].Size(), 0);
  Tap("Window");
  WaitFor("tutorial", "CharacterItems");
  Wait(1);
  // This key press has to end the tutorial and close the pack together, with no question about
  // quitting.
  Send("back");
  Wait(1);
  EXPECT_TRUE(State()["tutorial"].IsNull());
  EXPECT_EQ(State()["popups"].Size(), 0) << "no quit popup over the pack";
  WaitUntil("the play button", [&] { return CanTap("PlayButton"); });
  EXPECT_FALSE(CanTap("OpenPack"));
}

TEST_F(CharactersJourney, TheKeepsakesTutorialWaitsForAPackThatOpensWhereThePlayerStays) {
  PlayToTheFirstKeepsake();
  // The pack is touched again after 0.2 seconds, so its tutorial must not start on an opening that
  // was broken off.
  TapAt(Send("find Window"));
  Wait(0.2);
  Send("tap 540 960");  // closes the pack before it has finished opening
  Wait(2);
  // The tab's place is read before the pack opens, so the tap can follow 0.3 seconds into the
  // opening.
  const Data store = Send("find Store");
  TapAt(Send("find ClosedPack"));
  Wait(0.3);
  TapAt(store);
  Wait(2);
  EXPECT_EQ(State()["tab"].AsString(), "Store");
  EXPECT_TRUE(State()["tutorial"].IsNull()) << "no tutorial points at a pack on a page that is gone";

  Tap("Home");
  WaitFor("tab", "Home");
  Wait(1);
  Tap("ClosedPack");
  // The tutorial was put off, not lost: it comes when the pack opens and the player stays.
  WaitFor("tutorial", "CharacterItems");
  Wait(1);
  Tap("OpenPack");
  WaitUntil("the play button", [&] { return CanTap("PlayButton"); });
}

TEST_F(CharactersJourney, AChapterOpensWithItsCardAndItsBarMovesOnAfterTheReward) {
  Launch();
  Send("advance 5");
  Send("reach home");
  Tap("PlayButton");
  Tap("Play");
  WaitForText("Chapter 1");
  Wait(3);
  // The level does not start while the chapter's card is up, even after three seconds.
  EXPECT_FALSE(State()["playing"].As<bool>());
  Tap("Tap");

  WinAndGoHome(5);
  WaitForText("5 / 5");
  Wait(2);
  // The full bar has to stay until the reward is over, and then it starts again for the next
  // chapter.
  EXPECT_FALSE(Shows("0 / 5"));
  WaitUntil("the next chapter", [&] { return Shows("0 / 5") && Shows("II"); }, 2);
}

TEST_F(CharactersJourney, AudreyMovesOutAndJamesMovesIn) {
  Launch({.Arguments = {"--ads", "none"}});  // no interstitial after level 30
  WinAndGoHome(30);
  // The last keepsake, the gift, the farewell and the new greeting come one after another, and the
  // next level is offered at the end.
  TapAway("CharacterItemDescription", "Tap");
  TapAway("GiftPopUp", "TapButton");
  Wait(2);
  Tap("TapButton");
  TapAway("CharacterEndPopUp", "Thanks, Audrey!");
  TapAway("CharacterNewPopUp", "Say Hello");
  WaitForText("0/5");
  EXPECT_TRUE(Shows("0/10"));
  TapAway("CharacterStartPopUp", "Continue");
  WaitForPopUp("LevelBeginPopUp");
}

TEST_F(CharactersJourney, ACrateTakesTwoTapsAndItsItemsWinTheLevel) {
  Launch();
  Send("level 32");
  WaitFor("tutorial", "JamesMechanic1");
  Wait(1);
  const Data before = Send("board");
  ASSERT_EQ(before["crates"].Size(), 1);
  const Data crate = before["crates"].Items().front();
  // Nothing can be reached at first, because no item has a place to tap until the crate is open.
  for (const Data& item : before["items"].Items()) EXPECT_TRUE(item["x"].IsNull());
  TapAt(crate);
  Wait(1);
  // The first tap releases nothing, so the number of items is unchanged.
  EXPECT_EQ(Send("board")["items"].Size(), before["items"].Size());
  TapAt(crate);
  Wait(0.7);
  const Data after = Send("board");
  // The second tap adds exactly as many items as the crate said it holds.
  EXPECT_EQ(after["items"].Size(), before["items"].Size() + crate["holds"].As<int>());
  EXPECT_EQ(after["crates"].Size(), 0);
  // The level is then played to a win with the released items on the board.
  EXPECT_TRUE(Send("attempt")["won"].As<bool>());
}

}  // namespace
}  // namespace Pellmar::Testing
