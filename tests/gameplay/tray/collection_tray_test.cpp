/*
 * Plays level 2 against the real tray and records its signals as one line of text, so that a test
 * can compare their order as well as their content. The fixture subscribes after the level has
 * started; tests collect items by letter, then read the events, the tray's letters and the goal
 * cards. Taking the events also empties the record, which is why tests do so just before the step
 * they examine.
 */
#include "support/main_scene_test.h"

namespace Pellmar::Gameplay {
namespace {

/// Level 2, whose items go by letters: six each of the goals A and B, and three each of the extras C, D and E.
class CollectionTray : public Testing::MainSceneTest {
 protected:
  CollectionTray() {
    Play(2);
    CollectionTrayController::OnItemsCountChanged.Subscribe(Tray(), [this](int count) { Note(std::to_string(count)); });
    CollectionTrayController::OnCollected.Subscribe(Tray(),
                                                    [this](const std::string& id) { Note("+" + LetterOf(id)); });
    CollectionTrayController::OnItemsMatched.Subscribe(Tray(), [this](const ItemList& items) { Note(Letters(items)); });
    CollectionTrayController::OnItemsCleared.Subscribe(Tray(),
                                                       [this](const ItemList& items) { Note("-" + Letters(items)); });
  }

  static const std::string& IdOf(char letter) { return Level().CurrentLevelData().Items.at(letter - 'A').ID; }
  // The letter is the record's place in the level data: the third record gives 'A' + 2, which is
  // C. The id must belong to the level.
  static std::string LetterOf(const std::string& id) {
    const auto& records = Level().CurrentLevelData().Items;
    return {static_cast<char>('A' + (std::ranges::find(records, id, &ItemsData::Item::ID) - records.begin()))};
  }
  static std::string Letters(const ItemList& items) {
    std::string letters;
    for (const Ref<Item>& item : items) letters += LetterOf(item->ID);
    return letters;
  }
  // The search result is used unchecked, so the letter must still have an item on the board.
  static Ref<Item> OnBoard(char letter) { return *std::ranges::find(Items(), IdOf(letter), &Item::ID); }
  static void Collect(std::string_view letters) {
    for (const char letter : letters) Board().TryCollectSelectable(OnBoard(letter));
  }
  static int ShownCount(char letter) { return Goals().GetGoalCardView(IdOf(letter))->Count(); }

  void Note(const std::string& event) { events_ += (events_.empty() ? "" : " ") + event; }
  std::string TakeEvents() { return std::exchange(events_, ""); }

 private:
  std::string events_;
};

TEST_F(CollectionTray, GroupsEqualItemsAndMatchesAThirdEvenInTheLastHolder) {
  Collect("ABA");
  EXPECT_EQ(Letters(Tray().Items()), "AAB");
  Collect("CBC");
  EXPECT_EQ(Letters(Tray().Items()), "AABBCC");

  TakeEvents();
  Collect("B");
  // The third B makes 7 held and is announced before the match, which then leaves 4.
  EXPECT_EQ(TakeEvents(), "7 +B BBB 4");
  EXPECT_EQ(Letters(Tray().Items()), "AACC");
  EXPECT_FALSE(Level().HasEnded());

  // Four held items and these three fill all seven holders with no three alike, so the level fails
  // and the tray refuses the next item.
  Collect("DED");
  EXPECT_EQ(Level().Phase(), LevelController::LevelPhase::Failed);
  EXPECT_FALSE(Tray().Collect(OnBoard('A'), 0));
  EXPECT_EQ(Letters(Tray().Items()), "AACCDDE");
}

TEST_F(CollectionTray, ACardCountsDownWhenItsParticleLandsAndLeavesAtZero) {
  const Ref<GoalCardView> first = Goals().GetGoalCardView(IdOf('A'));
  const Ref<GoalCardView> second = Goals().GetGoalCardView(IdOf('B'));
  Collect("AAAAC");
  // The objective drops at once from 6 to 2, but the card still shows 6 until the particles land.
  EXPECT_EQ(Goals().Objectives()[0].Count, 2);
  EXPECT_EQ(ShownCount('A'), 6);
  RunSeconds(1);
  EXPECT_EQ(ShownCount('A'), 2);
  EXPECT_EQ(ShownCount('B'), 6);

  Collect("AA");
  EXPECT_EQ(Goals().ObjectiveCount(), 1);
  EXPECT_TRUE(first->Completed());
  RunSeconds(2);
  EXPECT_FALSE(first);
  EXPECT_EQ(second->GetNode().LocalPosition().x, 0);
}

TEST_F(CollectionTray, UndoThrowsTheRightmostItemOntoTheHeapAndCountsAGoalBack) {
  Collect("ACA");
  // Undone in the middle of their squash.
  RunSeconds(0.4);
  const ItemList held = Tray().Items();
  TakeEvents();
  Tray().UndoLastCollect(1300);
  Tray().UndoLastCollect(1300);
  // The tray holds A, A, C. The first undo takes the C, which is no goal, and reports a count
  // alone; the second takes an A and also reports it as cleared.
  EXPECT_EQ(TakeEvents(), "2 1 -A");
  EXPECT_NEAR(PointOf(held[1]).y, PointOf(held[0]).y, 10);

  RunSeconds(2);
  // Two of six were collected and one came back: 6 - 2 + 1.
  EXPECT_EQ(ShownCount('A'), 5);
  for (const Ref<Item>& undone : {held[1], held[2]}) {
    EXPECT_TRUE(Board().IsOnBoard(undone));
    EXPECT_EQ(undone->GetNode().LocalScale(), Vec3(1));
    EXPECT_NEAR(undone->GetNode().Position().y, Level().Floor()->Position().y + 1.5F, 1.5F);
  }
}

TEST_F(CollectionTray, ClearingSpaceReturnsItemsOneByOneUntilTheNextTapHurriesIt) {
  Collect("AABBCC");
  TakeEvents();
  Tray().ClearSpace();
  // The count falls to 0 at once, although the items leave one at a time from the right.
  EXPECT_EQ(TakeEvents(), "0 -C");
  RunSeconds(0.35);
  EXPECT_EQ(TakeEvents(), "-C -B");

  Collect("A");
  // The tap first sends back the three items still waiting, and then its own A is counted.
  EXPECT_EQ(TakeEvents(), "-B -A -A 1 +A");
  // All twelve goal items were owed again, less the A just collected.
  EXPECT_EQ(Goals().ObjectivesTotalCount(), 11);
}

TEST_F(CollectionTray, AnEventItemPassesThroughTheLastHolderAndABoosterTakesItemsSilently) {
  Collect("AACCDD");
  const Ref<Item> guest = OnBoard('E');
  guest->Category = ItemCategory::Event;
  guest->Collected();
  TakeEvents();
  Tray().CollectExtraItem(guest, 0.3F, "VFX/EventItem_Collect", "gameplay_pickup_event");
  // The guest makes seven beside six held items, but leaves again without failing the level.
  EXPECT_EQ(TakeEvents(), "7 +E 6");
  EXPECT_FALSE(Level().HasEnded());

  EXPECT_EQ(Letters(Tray().RemoveItemsByBooster(IdOf('C'))), "CC");
  EXPECT_EQ(TakeEvents(), "");
  RunSeconds(1.5);
  EXPECT_FALSE(guest);
  // A, A, D, D remain and close the gap, so the last index is 3.
  EXPECT_EQ(Tray().Items().back()->TrayIndex, 3);
}

}  // namespace
}  // namespace Pellmar::Gameplay
