/*
 * Plays through the menu's popups as taps, direct calls and passing seconds, and checks what they
 * show, charge and allow. A test enters the menu, puts lives, coins or books into a known state,
 * opens a popup, then lets time run before it looks, because popups and flying rewards take a
 * while to settle. The lives and coins singletons are the state shared between the popups and the
 * counters, so several tests compare the text on screen with the balance behind it. Most expected
 * amounts are computed from configs or from the state just set.
 */
#include "config/general_settings_config.h"
#include "core/time/time_extensions.h"
#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "economy/rewards/reward_view.h"
#include "economy/rewards/tier_reward_controller.h"
#include "engine/canvas/layout.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "localization/tessiv.h"
#include "menus/overlay/main_menu_play_button.h"
#include "menus/overlay/menu_overlay_controller.h"
#include "menus/overlay/top_bar.h"
#include "menus/popups/gift_pop_up.h"
#include "menus/popups/level_begin_pop_up.h"
#include "menus/popups/refill_lives_popup.h"
#include "menus/popups/store_pop_ups.h"
#include "menus/popups/upgrade_pop_up.h"
#include "offers/bundles/iap_controller.h"
#include "offers/package/daily_package_views.h"
#include "support/menu_test.h"
#include "ui/popups/pop_up_type.h"

namespace Pellmar::Testing {
namespace {

using Gameplay::LevelController;
using Pellmar::PopUps::GiftPopUp;
using Pellmar::PopUps::LevelBeginPopUp;

class MenuPopUpsTest : public MenuTest {
 protected:
  // Dereferenced without a null check, as is the purse below; the tests in this file use both
  // after EnterMenu.
  static Gameplay::LivesSystemController& Lives() { return *Gameplay::LivesSystemController::Instance(); }
  static Economy::EconomySystemController& Purse() { return *Economy::EconomySystemController::Instance(); }
  static int Coins() { return Purse().GetCurrency(Currency::Coins); }
  // Empties the purse by losing the whole balance and then gains the wanted sum, so the result
  // does not depend on what the player began with: from 120 coins, SetCoins(3) loses 120 and gains
  // 3.
  static void SetCoins(int coins) {
    Purse().LoseCoins(Coins());
    Purse().GainCoins(coins, true);
  }
  // Looks for the true balance as plain digits, so it is false while the visible counter still
  // lags behind the purse. The gift test relies on both answers.
  static bool CounterShowsBalance() { return Shows(std::to_string(Coins())); }
  /// With every life spent, on Home: the refill popup opened, and its countdown's label.
  static Ref<Text> RefillCountdown() {
    EnterMenu();
    // Sinking the maximum leaves no lives whatever the count was, and with no lives the countdown
    // to the next one is running.
    Lives().SinkLives(Lives().MaxLives());
    PopUpsManager::ShowPopUp(PopUpType::ReffilLives);
    RunSeconds(1);
    const auto popup = PopUpsManager::IsOpen<PopUps::RefillLivesPopup>();
    // Null when the popup did not open, so callers assert on the label before they read it.
    return popup ? popup->GetNode().FindDeep("Timer")->FindDeep("Label")->Get<Text>() : nullptr;
  }
};

TEST_F(MenuPopUpsTest, EachDifficultyGetsItsOwnLevelBeginPopUp) {
  using enum LevelDifficulty;
  EnterMenu();
  // Easy stands both first and last, so the popup is also checked when it returns to a difficulty
  // it has shown before.
  for (const LevelDifficulty difficulty : {Easy, VeryHard, Medium, Bonus, Hard, Easy}) {
    UI::MainMenuPlayButton::LoadLevelBeginPopUp(difficulty);
    RunSeconds(0.5);
    EXPECT_EQ(PopUpsManager::IsOpen<LevelBeginPopUp>()->LevelDifficulty, difficulty);
    // Closes this popup so that the next round's IsOpen cannot find the one from the round before.
    Back();
  }
}

// A level's bar names its difficulty under its number, as the play button and the level's popup do.
TEST_F(MenuPopUpsTest, TheLevelsBarNamesItsDifficulty) {
  EnterMenu();
  // Looks the tag up by its path under the bar. A bar without such a node gives an empty
  // reference, which the search below uses as its test.
  const auto tag_of = [](const Ref<TopBar>& bar, const std::string& name) {
    return bar->GetNode().Find("Play/" + name);
  };
  Ref<TopBar> bar;
  // Search::All takes in bars that are not active at the moment. Of the bars found, the one wanted
  // is the one that has difficulty tags at all.
  for (const Ref<TopBar>& each : Scenes::FindAll<TopBar>(Search::All)) {
    if (tag_of(each, "HardTag")) bar = each;
  }
  ASSERT_TRUE(bar);
  const std::pair<int, std::string> levels[] = {
      {14, "HardTag"}, {12, ""}, {30, "VeryHardTag"}, {17, "BonusTag"}, {15, ""}};
  for (const auto& [number, shown] : levels) {
    SCOPED_TRACE(number);
    // Does by hand what starting a level needs, in order: the old level's world goes first, then
    // the game tab and the bar's transition, and the new level loads last.
    LevelController::Instance()->ClearGameWorld();
    TabController::Instance()->ShowTab(TabType::Game, true);
    MenuOverlayController::Instance()->TopBarTransition(TopBarTransition::MainMenuGameplay);
    LevelController::Instance()->LoadLevel(*Packs().LevelWithNumber(number));
    RunSeconds(1);
    // Checks the three tags for each level, not just the expected one, so a tag left on by the
    // level before fails as well. For level 30 just VeryHardTag may be active, although level 14
    // had switched HardTag on earlier.
    for (const std::string tag : {"HardTag", "VeryHardTag", "BonusTag"})
      EXPECT_EQ(tag_of(bar, tag)->IsActiveSelf(), tag == shown) << tag;
  }
}

// Without the streak's row the frame is as much shorter, and keeps no empty space for it.
TEST_F(MenuPopUpsTest, LevelBeginFrameClosesUpWhenTheStreakRowIsHidden) {
  EnterMenu();
  UI::MainMenuPlayButton::TryShowLevelBeginPopUp();
  RunSeconds(0.5);
  const Ref<LevelBeginPopUp> popup = PopUpsManager::IsOpen<LevelBeginPopUp>();
  ASSERT_TRUE(popup);
  const Ref<Node> frame = popup->GetNode().Find("Frame");
  const Ref<Node> streak = frame->Find("Content/Streak");
  // The row has to be visible at first, or hiding it would change nothing and the sizes below
  // would prove nothing.
  ASSERT_TRUE(streak->IsActiveSelf()) << "the row tells the level at which the streak unlocks";
  const float with_row = frame->Box().Size().y;
  // A hidden row takes its own height and one gap of the column with it. With a row of 80 and a
  // spacing of 10 the frame must shrink by 90, not by 80.
  const float row = streak->Box().Size().y + frame->Find("Content")->Get<Engine::Column>()->Spacing;
  streak->SetActive(false);
  // Gives the layout frames in which to measure again; the frame's size is read after that.
  RunFrames();
  EXPECT_FLOAT_EQ(frame->Box().Size().y, with_row - row);
  // Showing the row again must bring back the first height, so that hiding it leaves no lasting
  // change.
  streak->SetActive(true);
  RunFrames();
  EXPECT_FLOAT_EQ(frame->Box().Size().y, with_row);
}

TEST_F(MenuPopUpsTest, PlayLoadsTheLevelOnceAlsoFromAPageThatHasNoTransition) {
  EnterMenu();
  // Starts from the store page rather than Home, the case in which no transition is there to carry
  // the player to the level.
  Click("Buttons/Store");
  int loads = 0;
  // Declared after the counter, so it is destroyed before it; the handler subscribed through it
  // writes to that counter by reference.
  const Lifetime listening;
  LevelController::OnLevelBeginLoad.Subscribe(listening.Watch(), [&] { ++loads; });
  UI::MainMenuPlayButton::TryShowLevelBeginPopUp();
  const Ref<LevelBeginPopUp> popup = PopUpsManager::IsOpen<LevelBeginPopUp>();
  popup->OnPlayClicked();
  // The second click comes before a single frame has run, so the popup has had no time to close or
  // to disable its button. It must still not load the level again.
  popup->OnPlayClicked();
  RunSeconds(1);
  EXPECT_EQ(loads, 1);
}

TEST_F(MenuPopUpsTest, WithNoLivesPlayOffersAVideoForOneAndCoinsForAll) {
  EnterMenu();
  Lives().SinkLives(Lives().MaxLives());
  Click("PlayButton");
  EXPECT_FALSE(PopUpsManager::IsOpen<LevelBeginPopUp>());
  Click("Video");
  // Closes the ad before its end. The lives stay at 0, so the reward depends on watching to the
  // end and not on opening the video.
  Click("RewardedAd/Close", 2);
  EXPECT_EQ(Lives().Lives(), 0);
  // Eight seconds let the ad play out; the life is there after Continue, and the popup has closed
  // by itself.
  Click("Video", 8);
  Click("Continue");
  EXPECT_EQ(Lives().Lives(), 1);
  EXPECT_FALSE(IsOpen(PopUpType::ReffilLives));

  // In this mode the popup has no video to tap and sells the refill for coins.
  Config<GeneralSettingsConfig>().RefillLivesMode = 1;
  // The price plus 7 makes the refill affordable and leaves a remainder that shows the exact price
  // was taken once.
  SetCoins(Purse().GetPrice(Purchase::RefillLives) + 7);
  PopUpsManager::ShowPopUp(PopUpType::ReffilLives);
  RunSeconds(2);
  EXPECT_FALSE(CanTap("Video"));
  Click("Refill");
  EXPECT_EQ(Lives().Lives(), Lives().MaxLives());
  EXPECT_EQ(Coins(), 7);
  EXPECT_FALSE(IsOpen(PopUpType::ReffilLives));
}

// Its countdown reads the time to the next life on every frame, also the frame on which that life comes and the count
// starts again.
TEST_F(MenuPopUpsTest, TheRefillCountdownShowsEachSecondAndStartsAgainOnTheFrameThatALifeComes) {
  const Ref<Text> label = RefillCountdown();
  ASSERT_TRUE(label);
  // Leaves 61.5 seconds, so the frames that follow cross from over a minute to under one, where
  // the two components of the text change.
  WallClock::Skip(Lives().GetTimeUntilFreeLife() - TimeSpan::FromSeconds(61.5));
  for (int frame = 0; frame < 3 * 60 && Lives().Lives() == 0; ++frame) {
    RunFrames();
    // Compared after each frame rather than once a second, so a label that is one frame late
    // fails.
    ASSERT_EQ(label->Value, TimeExtensions::FromTimeSpanToString2Components(Lives().GetTimeUntilFreeLife()));
  }
  // If a frame is a sixtieth of a second, 180 of them bring 61.5 seconds down to 58.5, and this
  // skip leaves half a second. The life then comes within the loop below.
  WallClock::Skip(TimeSpan::FromSeconds(58));
  // Stops on the very frame on which the life appears, because the label is judged on that frame.
  // The frame limit keeps a life that does not come from hanging the test, and the next assertion
  // reports it.
  for (int frame = 0; frame < 3 * 60 && Lives().Lives() == 0; ++frame) RunFrames();
  ASSERT_EQ(Lives().Lives(), 1);
  EXPECT_EQ(label->Value, TimeExtensions::FromTimeSpanToString2Components(Lives().GetTimeUntilFreeLife()));
  // More than the full wait less one second remains, so the count has really begun again and is
  // not standing at zero.
  EXPECT_GT(Lives().GetTimeUntilFreeLife(), Lives().FreeLivesTime() - TimeSpan::FromSeconds(1));
}

// The units' letters of a countdown are words of the language, like any other.
TEST_F(MenuPopUpsTest, ACountdownTakesTheLettersOfTheLanguagePickedWithinItsSecond) {
  const Ref<Text> label = RefillCountdown();
  ASSERT_TRUE(label);
  // The letter is looked for with a space after it, which ties it to the minutes' place in front
  // of the second component.
  const std::pair<std::string, std::string> cases[] = {{"ru", "м"}, {"ar", "د"}, {"en", "m"}};
  for (const auto& [language, minutes] : cases) {
    Tessiv::ChangeSelectedLanguageId(language);
    // A little over a second, so the countdown has passed at least one tick since the language
    // changed.
    RunSeconds(1.1);
    EXPECT_NE(label->Value.find(minutes + " "), std::string::npos) << language << ": " << label->Value;
  }
}

TEST_F(MenuPopUpsTest, APlayerShortOfCoinsTakesTheOfferAndTheChestLeavesTheCounterRight) {
  EnterMenu();
  // Three coins are too few for the refill, so tapping Refill leads to an offer of coins instead
  // of lives.
  SetCoins(3);
  Lives().SinkLives(Lives().MaxLives());
  Click("PlayButton");
  Click("Refill");
  Click("Take");
  // The coins are in the purse as soon as the offer is taken, before the chest is claimed; the
  // chest just shows them.
  EXPECT_GT(Coins(), 3);
  Click("Claim", 1.6);
  // The chest names the gain, not the balance: with 503 coins now and 3 before, it reads +500.
  EXPECT_TRUE(Shows(fmt::format("+{}", Coins() - 3)));
  RunSeconds(3);
  EXPECT_FALSE(IsOpen(PopUpType::StoreChest));
  EXPECT_TRUE(CounterShowsBalance());
  // Once the chest is gone the refill popup can be used again, so the player can spend what was
  // just bought.
  EXPECT_TRUE(CanTap("Refill"));
}

TEST_F(MenuPopUpsTest, TheChestsPowerUpsFlyEachToACounterOfItsOwnThatCountsThem) {
  EnterMenu();
  // Grants the bundle without a purchase; the success popup opened next then leads to that
  // bundle's chest.
  Offers::IAPController::Instance()->GrantBundle("starter_pack", false);
  PopUpsManager::ShowPopUp(PopUpType::StoreSuccess);
  Click("Claim", 2.6);
  const Ref<Node> chest = Scenes::Find<PopUps::StoreChestPopUp>()->GetNode().FindDeep("Frame");
  std::vector<std::string> counted;
  for (const char* counter : {"Gains/Gain1/Label", "Gains/Gain2/Label", "Gains/Gain3/Label"})
    counted.push_back(chest->Find(counter)->Get<Text>()->PlainText());
  const Gameplay::PowerUpsController& power_ups = *Gameplay::PowerUpsController::Instance();
  // The bundle's power-ups in the order of their kinds: undo, magnet, remove items.
  EXPECT_THAT(counted, testing::ElementsAre(std::to_string(power_ups.GetPowerUpInventory(PowerUpType::Undo)),
                                            std::to_string(power_ups.GetPowerUpInventory(PowerUpType::Magnet)),
                                            std::to_string(power_ups.GetPowerUpInventory(PowerUpType::RemoveItems))));
  // A set drops repeats, so three entries prove that no two bursts fly to the same counter. Which
  // burst has which counter is not checked here.
  std::set<std::string> aims;
  for (const char* burst : {"Bursts/Undo", "Bursts/Magnet", "Bursts/RemoveItems"})
    aims.insert(chest->Find(burst)->Get<Engine::ParticleSystem>()->Seek);
  EXPECT_EQ(aims, (std::set<std::string>{"ChestGain1", "ChestGain2", "ChestGain3"}));
}

TEST_F(MenuPopUpsTest, AGiftOpensSkipsAndClosesByThreeTapsAndStartsAfreshNextTime) {
  using enum RewardType;
  EnterMenu();
  // The None reward in the middle must get no view, which is why two views are expected below for
  // three rewards.
  const std::vector<Reward> rewards = {{Coins, RewardCategory::Quantity, 75},
                                       {None, RewardCategory::Quantity, 1},
                                       {PowerUp_Undo, RewardCategory::Quantity, 2}};
  for (int showing = 0; showing < 2; ++showing) {
    // Pays the rewards before the gift is shown. The popup then just presents them, and the
    // counter trails the purse until it closes.
    Rewards::TierRewardController::EvaluateRewards(rewards, "Test");
    const Ref<GiftPopUp> gift = PopUpsManager::ShowPopUp<GiftPopUp>()->Init(rewards, "Test");
    RunSeconds(1);
    // Going back must not close an unopened gift; the taps below still need it.
    Back();
    EXPECT_EQ(gift->GetAllInChildren<Rewards::RewardView>(Search::All).size(), 2);
    EXPECT_FALSE(Shows("75") || Shows("+75"));
    Click("TapButton", 0.1);
    // Comes a tenth of a second after the first tap, while the gift is still opening, so it skips
    // to the end of that and does not close the popup.
    Click("TapButton", 0.5);
    EXPECT_TRUE(Shows("75"));
    // The purse already holds the 75 coins, but the counter still shows the old sum.
    EXPECT_FALSE(CounterShowsBalance());
    Click("TapButton", 2);
    EXPECT_FALSE(IsOpen(PopUpType::Gift));
    EXPECT_TRUE(CounterShowsBalance());
  }
}

// At level 4 the Undo has been met, and the boosters have not.
TEST_F(MenuPopUpsTest, AGiftAndAPackageNameTheRewardsThatThePlayerHasNotMetYet) {
  using enum RewardType;
  struct Case {
    RewardType type;
    const char* name;
    bool named;
  };
  // Pairs rewards the player has not met with ones already known, so that a view naming
  // everything, or nothing, would fail.
  const Case cases[] = {{PowerUp_RemoveItems, "Remove Items", true},
                        {PowerUp_ExtraTime, "Extra Time", true},
                        {PowerUp_Undo, "Undo", false},
                        {Coins, "Coins", false}};
  EnterMenu();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const std::vector<Reward> rewards = {{each.type, RewardCategory::Quantity, 2}};
    PopUpsManager::ShowPopUp<GiftPopUp>()->Init(rewards, "Test");
    RunSeconds(1);
    Click("TapButton", 1);
    EXPECT_EQ(Shows(each.name), each.named) << "in the gift";
    // Here the second tap closes the gift, since a full second after the first one leaves no
    // opening to skip.
    Click("TapButton", 2);

    // The package's first day button is then filled by hand with this case's reward, so the check
    // does not depend on what the controller dealt for that day.
    const Ref<PopUp> package = PopUpsManager::ShowPopUp(PopUpType::DailyPackage);
    RunSeconds(0.5);
    package->GetInChildren<Offers::DailyPackageDayButton>()->Initialize(Offers::DailyButtonState::Claimed, true,
                                                                        rewards);
    RunSeconds(0.5);
    EXPECT_EQ(Shows(each.name), each.named) << "in the package";
    Back();
  }
}

TEST_F(MenuPopUpsTest, OnlyAFullBookShortOfItsLastStepCanBeUpgraded) {
  EnterMenu();
  auto& books = Progression::UpgradeProgressionSystemController::Instance()->Model();
  const std::string id = books.UpgradeConfigs().UpgradesData.front().BookID;
  // Steps count from 0 while the player sees levels from 1: with five rows the last step is 4 and
  // its level is 5.
  const int last_step = static_cast<int>(books.UpgradeProgression().size()) - 1;
  const Progression::UpgradeProgression first = books.Row(0);
  // Closes an upgrade popup left from the call before, then writes the book's record and the coins
  // before the tab is shown and the popup opened, so both are built from the new state.
  const auto open = [&](int collected, int upgrades, int coins) {
    if (IsOpen(PopUpType::Upgrade)) Back();
    books.SetUpgradeData(id, 1, collected, upgrades);
    SetCoins(coins);
    TabController::Instance()->ShowTab(TabType::Upgrades);
    RunSeconds(1);
    Scenes::Find<Progression::BookUpgradeView>()->GetInChildren<CorvaneButton>()->OnButtonClick();
    RunSeconds(0.5);
  };

  // The three refusals break one condition at a time: one book short, one coin short, and then
  // plenty of both on the last step, which has no next one to buy.
  open(first.TargetCount - 1, 0, 9999);
  EXPECT_FALSE(CanTap("Price/Upgrade"));
  open(first.TargetCount, 0, first.Cost - 1);
  EXPECT_FALSE(CanTap("Price/Upgrade"));
  open(999, last_step, 9999);
  EXPECT_FALSE(CanTap("Price/Upgrade"));
  EXPECT_TRUE(Shows(std::to_string(last_step + 1))) << "its level, and no score that the player sees nowhere else";
  EXPECT_FALSE(Shows(fmt::format("+{}XP", books.Row(last_step).XP)));

  // Two books and 50 coins too many. The count shown stops at the target, and the surplus must
  // survive the upgrade: 50 coins stay, and 2 books count towards the next step.
  open(first.TargetCount + 2, 0, first.Cost + 50);
  EXPECT_TRUE(Shows(fmt::format("{0} / {0}", first.TargetCount)));
  Click("Price/Upgrade");
  EXPECT_EQ(Coins(), 50);
  EXPECT_TRUE(Shows(fmt::format("2 / {}", books.Row(1).TargetCount)));
  EXPECT_TRUE(Shows(fmt::format("Level 2! Each of these books now scores {}.", books.Row(1).XP))) << "what it bought";
}

// The title is the word in the book's id; shown as it stands, it would be English in every language.
TEST_F(MenuPopUpsTest, TheUpgradePopUpNamesTheBookInThePlayersLanguage) {
  EnterMenu();
  auto& books = Progression::UpgradeProgressionSystemController::Instance()->Model();
  // Gives the first configured book one collected copy, so the upgrades page has a known record to
  // open.
  books.SetUpgradeData(books.UpgradeConfigs().UpgradesData.front().BookID, 1, 1, 0);
  const std::pair<std::string, std::string> cases[] = {{"de", "Rezepte"}, {"ja", "レシピ"}, {"en", "Recipes"}};
  for (const auto& [language, title] : cases) {
    Tessiv::ChangeSelectedLanguageId(language);
    // Shown again after the language changes, so the popup opened from it is built in the new
    // language.
    TabController::Instance()->ShowTab(TabType::Upgrades);
    RunSeconds(1);
    Scenes::Find<Progression::BookUpgradeView>()->GetInChildren<CorvaneButton>()->OnButtonClick();
    RunSeconds(0.5);
    EXPECT_TRUE(Shows(title)) << language;
    Back();
    RunSeconds(0.5);
  }
}

}  // namespace
}  // namespace Pellmar::Testing
