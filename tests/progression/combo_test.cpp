/*
 * Drives the combo bar through simulated time and checks the multiplier it holds and the coins it
 * banks in the pig. A match raises the multiplier and fills the bar; when the bar has drained, the
 * multiplier falls straight back to 1. Both controllers are shared instances, set up again by the
 * fixture for each test. Most cases first win a level, because the combo does not work in the
 * first one.
 */
#include "contests/pigs/combo_pig_controller.h"
#include "gameplay/levels/level_controller.h"
#include "localization/tessiv_text.h"
#include "menus/level/pause_popup.h"
#include "progression/combo/combo_bar_controller.h"
#include "support/economy_test.h"

namespace Pellmar::Progression {
namespace {

using Gameplay::PausePopup;

class ComboTest : public Testing::EconomyTest {
 protected:
  ComboTest() {
    Pig().Initialize();
    Combo().Initialize();
  }

  static ComboBarController& Combo() { return *ComboBarController::Instance(); }
  static ComboPigController& Pig() { return *ComboPigController::Instance(); }
  static int MultiplierAfter(double seconds) {
    RunSeconds(seconds);
    return Combo().Multiplier();
  }
};

TEST_F(ComboTest, QuickMatchesRaiseTheMultiplierUntilTheBarRunsEmpty) {
  Combo().BankMatch();
  EXPECT_EQ(Combo().Multiplier(), 1) << "not in the first level";

  WinLevels(1);
  Combo().BankMatch();
  EXPECT_EQ(MultiplierAfter(7.9), 2);
  Combo().BankMatch();
  Combo().BankMatch();
  // Each match pays the multiplier that stood before it: 1, 2, then 3. The first-level match adds
  // nothing.
  EXPECT_EQ(Pig().Coins(), 1 + 2 + 3);
  EXPECT_EQ(MultiplierAfter(4.9), 3);
  // At 3 the bar lasts about 5 seconds, against about 8 at 2: 4.9 + 0.2 is just past its end.
  EXPECT_EQ(MultiplierAfter(0.2), 1);
}

TEST_F(ComboTest, PausesHoldTheBarAndAResumeLeavesAFrozenOneFrozen) {
  WinLevels(1);
  Combo().ItemsMatched();
  Combo().PauseBar(1);
  RunSeconds(0.6);
  // The second pause starts at 0.6 and runs to 1.6, so the bar is still held at 1.5. Had it been
  // ignored, draining would have begun at 1.0.
  Combo().PauseBar(1);
  RunSeconds(0.9);
  Combo().Model().Deactivate();
  PausePopup::OnPause();
  // Resuming must not undo the separate Deactivate, so the next second drains nothing.
  PausePopup::OnResume();
  RunSeconds(1);
  Combo().Model().Activate();
  PausePopup::OnPause();
  RunSeconds(1);
  EXPECT_EQ(Combo().Model().BarFill, 1);

  PausePopup::OnResume();
  EXPECT_EQ(MultiplierAfter(8.1), 1);
}

TEST_F(ComboTest, AMaximumBeyondTheDrainListUsesItsLastRate) {
  WinLevels(1);
  Combo().Model().Config.MaxMultiplier = 9;
  for (int match = 0; match < 9; ++match) Combo().ItemsMatched();
  EXPECT_EQ(MultiplierAfter(4.9), 9);
  EXPECT_EQ(MultiplierAfter(0.2), 1);
}

TEST_F(ComboTest, NoMaximumOrNoDrainsKeepTheBarSound) {
  WinLevels(1);
  Combo().Model().Config.MaxMultiplier = 0;
  Combo().ItemsMatched();
  EXPECT_EQ(MultiplierAfter(0.1), 1);

  Combo().Model().Config.MaxMultiplier = 3;
  Combo().Model().Config.BarDepletionPerSecond.clear();
  Combo().ItemsMatched();
  EXPECT_EQ(MultiplierAfter(60), 2) << "nothing drains the bar";
}

TEST_F(ComboTest, OneCoinLandsOnThePigForEachThatIsBanked) {
  Tessiv::Init();
  WinLevels(1);
  const Ref<Node> screen = InstantiateYaml(R"(
/Camera: {tag: MainCamera, Camera: }
/Effects: {extends: Effects/Parents}
/Screen:
  Canvas:
  /Bar: {extends: Progression/ComboBar}
  /Pig: {extends: Pigs/TopBarPig, pos: [400, 0]}
)");
  const Ref<Text> counter = screen->FindDeep("Pig/Label")->Get<Text>();
  // The 6-second pause outlasts the bar at 3, so the last two matches pay 1 and 2. The final
  // second lets the last coins reach the counter.
  for (const double pause : {0.05, 0.05, 1.0, 0.05, 6.0, 1.0, 1.0}) {
    Combo().BankMatch();
    RunSeconds(pause);
  }
  EXPECT_EQ(Pig().Coins(), 1 + 2 + 3 + 3 + 3 + 1 + 2);
  EXPECT_EQ(counter->Value, std::to_string(Pig().Coins()));

  Pig().SetCoins(Pig().PigCapacity());
  EXPECT_EQ(counter->Value, Tessiv::GetLocal("MAX"));
}

}  // namespace
}  // namespace Pellmar::Progression
