/*
 * Checks the game's offers at three depths: the shipped configs against the needs of the code that
 * reads them, the controllers with deliberately broken or tiny configs, and the offers as played
 * through the menu. Fixtures shrink the configs or silence unrelated popups before the menu is
 * entered, because entering it is what opens offers. The tests then move the wall clock or tap
 * cards and buttons, and compare the saved records, the purse and the power-up stock with what is
 * on screen. Waits are approached to within a second or two, so that each change is seen on both
 * sides of its moment.
 */
#include "core/time/time_extensions.h"
#include "economy/coins/economy_system_configs.h"
#include "economy/lives/lives_system_controller.h"
#include "economy/rewards/reward_tiers_configs.h"
#include "economy/rewards/simple_reward_view.h"
#include "economy/rewards/tier_rewards_helper.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "offers/banners/banner_conditions.h"
#include "offers/banners/banner_offers_configs.h"
#include "offers/bundles/iap_configs.h"
#include "offers/chains/chain_offer_pop_ups.h"
#include "offers/chains/chain_offers_controller.h"
#include "offers/firsttry/first_try_reward_controller.h"
#include "offers/neighbor/neighbor_help_controller.h"
#include "offers/package/daily_package_controller.h"
#include "offers/prizes/daily_prize_controller.h"
#include "offers/starter/starter_pack_controller.h"
#include "offers/starter/starter_pack_views.h"
#include "save/player_save.h"
#include "services/ads/ad_controller.h"
#include "support/economy_test.h"
#include "support/level_test.h"
#include "support/menu_test.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::Testing {
namespace {

using namespace ChainOffers;
using Offers::DailyPackageController;
using testing::Each;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

/// The number of reward types that a tier can give.
int TypesOf(int tier) {
  // A set, so that several amounts of one type count once: coins of 30, 50 and 100 are a single
  // type.
  std::set<RewardType> types;
  for (const Reward& reward : Config<RewardTiersConfigs>().Tiers.at(tier).TierRewards) types.insert(reward.RewardType);
  return static_cast<int>(types.size());
}

TEST_F(LevelTest, TheShippedOffersMeetWhatTheirCodeNeeds) {
  using namespace Offers;
  const ChainOffersConfigs& chains = Config<ChainOffersConfigs>();
  const IAPConfigs& bundles = Config<IAPConfigs>();
  std::vector<std::string> names;
  for (const ChainOfferConfig& chain : chains.ChainOffers) {
    SCOPED_TRACE(chain.Name);
    names.push_back(chain.Name);
    EXPECT_EQ(chains.DefectOf(chain), "");
    // The progress bar belongs to the Music Lessons alone; its gifts depend on it.
    EXPECT_EQ(chain.ProgressBarEnabled, chain.Name == MusicLessons);
  }
  // Compares the order too, because tests below rely on the Music Lessons being first and Memory
  // Lane last.
  EXPECT_EQ(names, std::vector<std::string>({MusicLessons, MemoryLane}));
  for (const std::string& id : chains.PaidOffers) EXPECT_NE(bundles.GetIAPData(id), nullptr) << id;
  const auto gives_lives = [](int tier) {
    const auto& rewards = Config<RewardTiersConfigs>().Tiers.at(tier).TierRewards;
    return std::ranges::count(rewards, RewardType::Lives_Count, &Reward::RewardType) > 0;
  };
  for (const auto* tiers : {&chains.FreeOffersDistribution, &chains.AdOffersDistribution}) {
    for (const int tier : *tiers) {
      EXPECT_GE(TypesOf(tier), 8) << "tier " << tier;
      EXPECT_FALSE(gives_lives(tier)) << "a card dealt at full lives could not pay a life, tier " << tier;
    }
  }
  for (const CurrencyRewardDistribution& gift : chains.CurrencyRewardDistribution) {
    for (const int tier : gift.RewardsTier) EXPECT_FALSE(gives_lives(tier)) << "gift tier " << tier;
  }

  const DailyPackageConfigs& package = Config<DailyPackageConfigs>();
  EXPECT_EQ(std::ssize(package.DailyPackages), package.MaxDays);
  EXPECT_GE(package.StartLevel, 6);
  // Counts the slots of the whole cycle before the present one, across days, since a type given on
  // an earlier day is avoided later.
  int earlier_slots = 0;
  for (const DailyPackage& day : package.DailyPackages) {
    for (const DailyPackageReward& slot : day.Rewards) {
      // The upper tier is exclusive, but a range that is empty or a single tier still means its
      // lower one: 2 to 5 checks tiers 2, 3 and 4, while 0 to 0 checks tier 0.
      for (int tier = slot.MinTierReward; tier < std::max(slot.MaxTierReward, slot.MinTierReward + 1); ++tier)
        EXPECT_GT(TypesOf(tier) - 1, earlier_slots) << day.Name << ": full lives and the cycle's earlier types";
      ++earlier_slots;
    }
  }

  const BannerOffersConfigs& banners = Config<BannerOffersConfigs>();
  // Priorities must come sorted and without gaps. The run 1, 1, 2, 3 passes, whereas 1, 3 or 2, 1
  // fails at its second entry.
  int priority = 1;
  for (const BannerOfferConfig& offer : banners.BannerOffers) {
    SCOPED_TRACE(offer.OfferID);
    EXPECT_TRUE(offer.Priority == priority || offer.Priority == priority + 1);
    priority = offer.Priority;
    EXPECT_NE(bundles.GetIAPData(offer.PurchaseID), nullptr);
    for (const Tiebreaker& tiebreaker : offer.Tiebreakers) {
      // Counting uses makes sense just for something that can be used, so the offered reward has
      // to be a power-up or a booster.
      if (tiebreaker.Type == Tiebreaker::TiebreakerType::Uses)
        EXPECT_TRUE(Rewards::TierRewardsHelper::IsPowerUpOrBooster(offer.Reward.RewardType));
    }
  }
  EXPECT_EQ(priority, banners.MaxPriority());
  EXPECT_TRUE(std::ranges::any_of(banners.BannerOffers, [](const BannerOfferConfig& offer) {
    return Rewards::TierRewardsHelper::IsLives(offer.Reward.RewardType);
  })) << "the refill popup offers lives";
  for (const SepcialBannerOfferConfig& special : banners.SpecialOffers) {
    EXPECT_FALSE(special.Conditions.empty()) << special.OfferID;
    // The id is a pattern here: the placeholder stands where the name of the used power-up goes.
    if (special.Type == SepcialBannerOfferConfig::SpecialConditionType::UsedPowerUp)
      EXPECT_THAT(special.OfferID, testing::HasSubstr("{PowerUp}"));
  }

  // These are the lines the starter pack must contain; the pointer is asserted first because the
  // loop goes through it.
  const IAPData* starter = bundles.GetIAPData(StarterPackPopUp::STARTER_PACK_ID);
  ASSERT_NE(starter, nullptr);
  for (const IapRewardType line : {IapRewardType::Coins, IapRewardType::PowerUp_Magnet, IapRewardType::PowerUp_Undo,
                                   IapRewardType::PowerUp_RemoveItems})
    EXPECT_NE(starter->GetReward(line), nullptr) << EnumName(line);
  const auto* coins_offer = Config<IapOffersConfig>().GetIapOffer("CoinsOffer");
  ASSERT_NE(coins_offer, nullptr);
  // The coins must be the bundle's first line, not merely one of its lines.
  EXPECT_EQ(bundles.GetIAPData(coins_offer->IapID)->Rewards.at(0).Reward, IapRewardType::Coins);
  for (const std::string id : {"golden_pig", "season_pass"}) EXPECT_NE(bundles.GetIAPData(id), nullptr) << id;

  // Goes through the enum rather than the table, so a difficulty added later without a first-try
  // reward fails here, as does one listed twice.
  for (const LevelDifficulty difficulty : EnumValues<LevelDifficulty>()) {
    const auto& rewards = Config<FirstTryRewardConfigs>().FirstTryRewardData;
    EXPECT_TRUE(std::ranges::count(rewards, difficulty, &FirstTryRewardData::LevelDifficulty) == 1)
        << EnumName(difficulty);
  }
  EXPECT_GE(Config<NeighborHelpConfigs>().StartLevel, 4);
  EXPECT_LE(Config<NeighborHelpConfigs>().RefreshTime, 24 * 60 * 60);
}

/// The shipped chains, both running from the first level, and a pocket tier of coins and magnets alone.
class OffersTest : public EconomyTest {
 protected:
  // Runs before each test of this fixture and of those derived from it. Tier 0 is reduced to two
  // types, so a test can foresee when the types run out.
  OffersTest() {
    Chains().UnlockLevel = 1;
    for (ChainOfferConfig& chain : Chains().ChainOffers) chain.UnlockDay = 0;
    Config<RewardTiersConfigs>().Tiers.front().TierRewards = {
        {RewardType::Coins, RewardCategory::Quantity, 30}, {RewardType::PowerUp_Magnet, RewardCategory::Quantity, 1}};
  }

  static ChainOffersConfigs& Chains() { return Config<ChainOffersConfigs>(); }
  // Gives a reference into the live config, so a test can edit the chain in place. The name has to
  // exist, since the search result is dereferenced as it is.
  static ChainOfferConfig& Chain(const std::string& name) {
    return *std::ranges::find(Chains().ChainOffers, name, &ChainOfferConfig::Name);
  }
};

TEST_F(OffersTest, AChainWhoseContentCannotWorkIsLeftOutAndTheOthersRun) {
  // One way of breaking the content, with the chains that should still run after it, in config
  // order.
  struct Case {
    std::string What;
    std::function<void()> Break;
    std::vector<std::string> Running;
  };
  // Free tiers, video tiers and bundles are shared by the chains, so losing one of those lists
  // stops both. A bad date, cycle or card list stops just its own chain, and missing gifts stop
  // the Music Lessons, the chain with a progress bar.
  const std::vector<Case> cases = {
      {"nothing", [] {}, {MusicLessons, MemoryLane}},
      {"no date", [] { Chain(MusicLessons).FirstDay = "soon"; }, {MemoryLane}},
      {"a still cycle", [] { Chain(MusicLessons).Cycle.Cycle.Value = 0; }, {MemoryLane}},
      {"no cards", [] { Chain(MusicLessons).OfferDistribution.clear(); }, {MemoryLane}},
      {"no free tiers", [] { Chains().FreeOffersDistribution.clear(); }, {}},
      {"no video tiers", [] { Chains().AdOffersDistribution.clear(); }, {}},
      {"no bundles", [] { Chains().PaidOffers.clear(); }, {}},
      {"no gifts", [] { Chains().CurrencyRewardDistribution.clear(); }, {MemoryLane}},
      {"an empty gift", [] { Chains().CurrencyRewardDistribution.back().Amount = 0; }, {MemoryLane}},
  };
  // A copy by value, put back before each case so that the breaks do not pile up.
  const ChainOffersConfigs shipped = Chains();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    Chains() = shipped;
    each.Break();
    // Three queries must agree on the same chains: the list of running ones, the single answer,
    // and whether there are any cards.
    EXPECT_EQ(ChainOffersController::GetActiveOffers(), each.Running);
    for (const std::string name : {MusicLessons, MemoryLane}) {
      const bool runs = std::ranges::count(each.Running, name) > 0;
      EXPECT_EQ(ChainOffersController::IsActive(name), runs) << name;
      EXPECT_EQ(ChainOffersController::GetOffers(name).empty(), !runs) << name;
    }
  }
}

TEST_F(OffersTest, AChainWithoutARecordAnswersNoneAndAskingMakesNoRecord) {
  // The three names cover a chain that cannot run, one that could but has no record yet, and one
  // that no config knows.
  Chain(MusicLessons).FirstDay = "soon";
  for (const std::string name : {MusicLessons, MemoryLane, "Piano Nights"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ChainOffersController::GetOfferState(name, 0), OfferState::None);
    EXPECT_EQ(ChainOffersController::ChainOfferRewardIndex(name), -1);
    EXPECT_EQ(ChainOffersController::ChainOfferCycle(name), -1);
    EXPECT_EQ(ChainOffersController::TimeUntilOfferEnd(name), TimeSpan::Zero());
    EXPECT_FALSE(ChainOffersController::IsActive(name));
    EXPECT_FALSE(ChainOffersController::TryClaimOffer(name, OfferType::Free, "Coins_Quantity"));
    // Asked last, after the other queries and a refused claim, to show that none of them created a
    // record on the way.
    EXPECT_EQ(ChainOffersController::TryGetChainOfferData(name), nullptr);
  }
  std::vector<std::string> running;
  // This call does start the chain that can run. From here Memory Lane has a record, with its
  // index at 0 and a cycle above 0.
  EXPECT_TRUE(ChainOffersController::TryGetActiveOffers(running));
  EXPECT_EQ(running, std::vector<std::string>{MemoryLane});
  EXPECT_EQ(ChainOffersController::ChainOfferRewardIndex(MemoryLane), 0);
  EXPECT_GT(ChainOffersController::ChainOfferCycle(MemoryLane), 0);
  EXPECT_EQ(ChainOffersController::GetOfferState(MemoryLane, 0), OfferState::Unlocked);
  EXPECT_EQ(ChainOffersController::TryGetChainOfferData("Piano Nights"), nullptr);
}

TEST_F(OffersTest, ARowStaysFullWhenItsTierRunsOutOfTypesAndSkipsWhatIsMissing) {
  ChainOfferConfig& lessons = Chain(MusicLessons);
  // Free, video and paid cards repeat down the row. With the sole bundle missing, the paid places
  // must be passed over and the row filled from the other two kinds.
  lessons.OfferDistribution = {OfferType::Free, OfferType::Ad, OfferType::Paid};
  Chains().FreeOffersDistribution = {0};
  Chains().AdOffersDistribution = {0};
  Chains().PaidOffers = {"no_such_bundle"};
  // Creates the record and sets it as if four cards were taken. The row then holds those four as
  // well as the OfferCount cards still on offer.
  ChainOffersController::GetChainOfferData(MusicLessons).RewardIndex = 4;

  const std::vector<OfferData> row = ChainOffersController::GetOffers(MusicLessons);
  ASSERT_THAT(row, SizeIs(lessons.OfferCount + 4));
  EXPECT_THAT(row, Each(Field(&OfferData::OfferType, testing::Ne(OfferType::Paid))));
  // The pocket tier has two types, so the first two cards can differ and the third has to repeat
  // one.
  EXPECT_NE(row[0].Offer.RewardType, row[1].Offer.RewardType) << "types repeat only once the tier has no other";

  Chains().FreeOffersDistribution = {99};
  Chains().AdOffersDistribution = {99};
  EXPECT_THAT(ChainOffersController::GetOffers(MusicLessons), IsEmpty()) << "a tier past the table gives no cards";
}

/// Three days of one slot each from the pocket tier, claimed one local day after another.
class DailyPackageTest : public OffersTest {
 protected:
  // The base constructor has already cut tier 0 down to coins and a magnet, so three single-slot
  // days need one type more than the tier has.
  DailyPackageTest() {
    Configs().StartLevel = 1;
    Configs().MaxDays = 3;
    Configs().DailyPackages = {{"One", {{0, 0}}}, {"Two", {{0, 0}}}, {"Three", {{0, 0}}}};
  }

  static Offers::DailyPackageConfigs& Configs() { return Config<Offers::DailyPackageConfigs>(); }
  static DailyPackageController& Package() { return *DailyPackageController::Instance(); }
  // Moves a full day on and initializes again, so that the controller works out the new day before
  // it is asked to claim.
  static std::vector<Reward> ClaimTomorrow() {
    WallClock::Skip(TimeSpan::FromDays(1));
    Package().Initialize();
    return Package().ClaimPackage();
  }
};

TEST_F(DailyPackageTest, ASlotWhoseTierHoldsOnlyEarlierTypesRepeatsOneAndAMissingPackageGivesNothing) {
  Package().Initialize();
  const std::vector<Reward> first = Package().ClaimPackage();
  ASSERT_THAT(first, SizeIs(1));
  EXPECT_THAT(Package().ClaimPackage(), IsEmpty()) << "one claim a day";
  const std::vector<Reward> second = ClaimTomorrow();
  ASSERT_THAT(second, SizeIs(1));
  EXPECT_NE(second.front().RewardType, first.front().RewardType);
  EXPECT_THAT(ClaimTomorrow(), SizeIs(1)) << "the third day finds both types taken";

  // Takes away the third package while MaxDays stays 3, so the next cycle has a day with nothing
  // defined for it.
  Configs().DailyPackages.pop_back();
  ClaimTomorrow();
  ClaimTomorrow();
  // The sixth claim, which is the third day of the second cycle. It gives nothing, yet the day
  // still counts, so the total becomes 6 and the seventh claim is the first day again.
  EXPECT_THAT(ClaimTomorrow(), IsEmpty());
  EXPECT_THAT(Package().GetClaimedRewards(2), IsEmpty()) << "the day without a package keeps an empty list";
  EXPECT_EQ(Package().TotalDays(), 6);
  EXPECT_THAT(ClaimTomorrow(), SizeIs(1)) << "the next cycle goes on";

  // A cycle of no days must be answered too: the package cannot be shown, the day is 0 and a claim
  // pays nothing.
  Configs().MaxDays = 0;
  Package().Initialize();
  EXPECT_FALSE(DailyPackageController::CanShow());
  EXPECT_EQ(Package().Day(), 0);
  EXPECT_THAT(ClaimTomorrow(), IsEmpty());
}

TEST_F(OffersTest, MissingOrBrokenOfferContentGivesNothingRatherThanAFault) {
  using namespace Offers;
  FirstTryRewardConfigs& first_try = Config<FirstTryRewardConfigs>();
  // Removes the Hard entry and leaves the others. The lookup must answer with inactive data for
  // Hard and still find Easy.
  std::erase_if(first_try.FirstTryRewardData,
                [](const FirstTryRewardData& data) { return data.LevelDifficulty == LevelDifficulty::Hard; });
  EXPECT_FALSE(FirstTryRewardController::GetRewardData(LevelDifficulty::Hard).Active);
  EXPECT_TRUE(FirstTryRewardController::GetRewardData(LevelDifficulty::Easy).Active);

  using enum SepcialBannerOfferConfig::SpecialConditionType;
  EXPECT_FALSE(SpecialConditionChecker::SpecialCondition(LoseHearts, {}, "hearts")) << "a special needs a condition";
  // At least 0 holds for a player with no coins as well, so the later failure can come just from
  // the price.
  const Condition any{ConditionType::GreaterEqual, 0};
  EXPECT_TRUE(ConditionChecker::CoinsCondtion(any));
  for (PurchaseData& row : Config<EconomySystemConfigs>().PurchasesData) {
    if (row.Type == Purchase::RefillLives) row.Price = 0;
  }
  EXPECT_FALSE(ConditionChecker::CoinsCondtion(any)) << "coins buy no refills of no price";
}

/// The menu of a player past the chains' level, who has the Music Lessons open at launch.
class ChainOffersMenuTest : public MenuTest {
 protected:
  // Lets the test edit the config first, because the chains are opened while the menu is entered.
  // An ASSERT that fails in here ends this helper and not the test that called it.
  static void Open(const std::function<void(ChainOffersConfigs&)>& author = {}) {
    if (author) author(Config<ChainOffersConfigs>());
    EnterMenu(ChainOffersController::Config().UnlockLevel + 1);
    ASSERT_TRUE(IsOpen(PopUpType::ChainOfferMusicLessons));
    ASSERT_TRUE(ChainOffersController::Instance()->IsShowing());
  }
  static int Coins() { return Economy::EconomySystemController::Instance()->GetCurrency(Currency::Coins); }
  // A reference to the saved record, so tests can set the earned notes directly as well as read
  // them.
  static Save::ChainOfferData& Record() { return ChainOffersController::GetChainOfferData(MusicLessons); }
  /// The cards' take buttons that a tap reaches, from the top.
  static std::vector<Vec2> TakeButtons() {
    std::vector<Vec2> points;
    for (const auto& [target, point] : EventSystem::ReachableControls()) {
      if (target->Path().ends_with("/TakeOffer")) points.push_back(point);
    }
    // Sorts by falling y, and y grows upwards on the screen, so slot 0 is the topmost card.
    std::ranges::sort(points, std::greater{}, &Vec2::y);
    return points;
  }
  static void TakeCard(int slot, double seconds = 0.1) {
    // Looks the buttons up afresh for each tap, since the row moves after a card is taken and old
    // points would miss.
    const std::vector<Vec2> buttons = TakeButtons();
    ASSERT_GT(std::ssize(buttons), slot);
    Tap(buttons[slot]);
    RunSeconds(seconds);
  }
};

TEST_F(ChainOffersMenuTest, ALockedCardRefusesTheFirstPaysThenTheRowMovesUpAndTheNextChainFollows) {
  // Opens the last chain from the first day, so that there is a second one to follow when the
  // Music Lessons are closed.
  Open([](ChainOffersConfigs& chains) { chains.ChainOffers.back().UnlockDay = 0; });
  ASSERT_THAT(TakeButtons(), SizeIs(ChainOffersController::Config().ChainOffers.front().OfferCount));
  // The second card is locked while the first is still there. The tap must leave the index at 0
  // and tell the player why.
  TakeCard(1);
  EXPECT_EQ(Record().RewardIndex, 0);
  EXPECT_TRUE(Shows("Claim the offer before this one first!"));

  // Kept from before the claim, to show that the cards below are not dealt anew when one is taken.
  const std::vector<OfferData> before = ChainOffersController::GetOffers(MusicLessons);
  TakeCard(0, 0.3);
  EXPECT_EQ(Record().RewardIndex, 1);
  // A free card brings two notes; the tests below show three for a video and four for a bundle.
  EXPECT_EQ(Record().CurrencyEarned, 2);
  EXPECT_THAT(TakeButtons(), IsEmpty()) << "the cards take no taps while they move";
  RunSeconds(3);
  EXPECT_THAT(TakeButtons(), SizeIs(3));
  EXPECT_EQ(ChainOffersController::GetOffers(MusicLessons)[1], before[1]) << "a taken card changes no other";

  Back(1);
  EXPECT_TRUE(IsOpen(PopUpType::ChainOfferMemoryLanes));
  EXPECT_TRUE(ChainOffersController::Instance()->IsShowing());
  Back(1);
  EXPECT_FALSE(ChainOffersController::Instance()->IsShowing());

  const std::vector<Ref<ChainOfferFloatingButton>> buttons = Scenes::FindAll<ChainOfferFloatingButton>();
  ASSERT_THAT(buttons, SizeIs(2));
  // Destroys one chain's floating button. Coming back to Home must still show the other, so the
  // refresh has to cope with a button that is gone.
  buttons.front()->GetNode().DestroyNow();
  TabController::Instance()->ShowTab(TabType::Store);
  TabController::Instance()->ShowTab(TabType::Home);
  RunSeconds(1);
  EXPECT_TRUE(buttons.back()->GetNode().IsActiveSelf());
}

TEST_F(ChainOffersMenuTest, TheDebugPanelOpensAChainThatCannotRunWithNoCardsToTake) {
  // An unreadable first day means the chain cannot run, so the menu must not open it by itself.
  // Opened directly, the popup still appears, just without cards.
  Config<ChainOffersConfigs>().ChainOffers.front().FirstDay = "soon";
  EnterMenu(ChainOffersController::Config().UnlockLevel + 1);
  ASSERT_FALSE(IsOpen(PopUpType::ChainOfferMusicLessons));
  PopUpsManager::ShowPopUp<MusicLessonsPopUp>()->Initialize(MusicLessons);
  RunSeconds(0.5);
  EXPECT_TRUE(IsOpen(PopUpType::ChainOfferMusicLessons));
  EXPECT_THAT(TakeButtons(), IsEmpty());
}

TEST_F(ChainOffersMenuTest, OneTapOnABundleThatRepeatsDownTheRowTakesOneCardAndShowsOnlyLinesWithALook) {
  using enum Offers::IapRewardType;
  // Four lines, of which the pig and the pass have no look of their own in a card. The magnet and
  // the coins do.
  Config<Offers::IAPConfigs>().IAPData.push_back(
      {"pig_and_pass", {}, {{GoldenPig}, {PowerUp_Magnet, 1}, {SeasonPass}, {Coins, 15}}});
  Open([](ChainOffersConfigs& chains) {
    // Makes each card of the row the same bundle, so a single purchase might be taken for all of
    // them.
    chains.ChainOffers.front().OfferDistribution = {OfferType::Paid};
    chains.PaidOffers = {"pig_and_pass"};
  });
  const Ref<PopUp> popup = PopUpsManager::IsOpen(PopUpType::ChainOfferMusicLessons);
  // Three cards with two visible lines each.
  EXPECT_THAT(popup->GetAllInChildren<Rewards::SimpleRewardView>(Search::Active), SizeIs(3 * 2));
  const Gameplay::PowerUpsController& power_ups = *Gameplay::PowerUpsController::Instance();
  const int magnets = power_ups.NumberOfUses(PowerUpType::Magnet);
  const int taken = Saved().BundlesTakenCount();
  TakeCard(0, 3);
  EXPECT_EQ(Record().RewardIndex, 1);
  // The bundle count, the magnets and the index each go up by one, so the tap paid for one card
  // and not for its twins below.
  EXPECT_EQ(Saved().BundlesTakenCount(), taken + 1);
  EXPECT_EQ(power_ups.NumberOfUses(PowerUpType::Magnet), magnets + 1);
  EXPECT_EQ(Record().CurrencyEarned, 4);
}

TEST_F(ChainOffersMenuTest, FreeVideoAndBundleCardsFillTheBarAndItsGiftPaysOnClosingAndLeavesTheRest) {
  constexpr int GiftCoins = 77;
  // Replaces the tier of the first gift, so the sum it pays is known and cannot be a random
  // reward.
  Config<RewardTiersConfigs>()
      .Tiers.at(ChainOffersController::GetCurrencyRewardDistribution(0).RewardsTier.at(0))
      .TierRewards = {{RewardType::Coins, RewardCategory::Quantity, GiftCoins}};
  Open();
  TakeCard(0, 3);
  // The second card is a video: eight seconds to play it, and Continue to collect. The third is a
  // bundle and needs neither.
  TakeCard(0, 8);
  Click("Continue", 3);
  TakeCard(0, 3);
  EXPECT_EQ(Record().CurrencyEarned, 2 + 3 + 4);
  EXPECT_TRUE(Shows("9 / 10"));
  // Another video adds three notes, 9 + 3 = 12. The gift costs 10, so 2 notes stay in the bar and
  // the gift index moves on.
  TakeCard(0, 8);
  Click("Continue", 4);
  ASSERT_TRUE(IsOpen(PopUpType::Gift)) << "12 of 10 notes";
  EXPECT_EQ(Record().CurrencyEarned, 2);
  EXPECT_EQ(Record().CurrencyRewardIndex, 1);
  // Read while the gift is open, so the 77 coins must come between here and its closing.
  const int coins = Coins();
  for (int tap = 0; tap < 3; ++tap) Click("TapButton", 1);
  EXPECT_FALSE(IsOpen(PopUpType::Gift));
  EXPECT_EQ(Coins(), coins + GiftCoins);
  RunSeconds(3);
  // The next gift asks for 20 notes and starts from the 2 left over.
  EXPECT_TRUE(Shows("2 / 20"));
}

TEST_F(ChainOffersMenuTest, AFullBarOpensOneGiftWhateverTheRepeatsAndLeavesTheRestOfTheNotes) {
  Open();
  ChainOffersController& chains = *ChainOffersController::Instance();
  // Sets the notes one short of the first bar, so claiming must change nothing.
  Record().CurrencyEarned = 9;
  MusicLessonsPopUp::OnCurrencyRewardClaimed(MusicLessons);
  EXPECT_EQ(Record().CurrencyEarned, 9) << "the bar of 10 is not full";
  EXPECT_FALSE(IsOpen(PopUpType::Gift));

  Record().CurrencyEarned = 12;
  chains.CurrencyRewardClaimed(MusicLessons);
  // The repeat finds 2 notes, 12 less the 10 already spent, and a gift on screen, so it must not
  // take more or move the index again.
  chains.CurrencyRewardClaimed(MusicLessons);
  EXPECT_EQ(Record().CurrencyEarned, 2);
  EXPECT_EQ(Record().CurrencyRewardIndex, 1);
  const Ref<PopUp> gift = PopUpsManager::IsOpen(PopUpType::Gift);
  ASSERT_TRUE(gift);

  // Enough for the second bar of 20, with 2 to spare, but the first gift is still open and has to
  // be closed before the next may come.
  Record().CurrencyEarned = 22;
  chains.CurrencyRewardClaimed(MusicLessons);
  EXPECT_EQ(Record().CurrencyRewardIndex, 1) << "the open gift is not replaced";
  gift->Closed();
  // Time for the bar to refill and complete; the second gift takes 20 of the 22 notes.
  RunSeconds(4);
  EXPECT_EQ(Record().CurrencyRewardIndex, 2) << "the bar refills when the gift closes, and completes again";
  EXPECT_EQ(Record().CurrencyEarned, 2);
  EXPECT_TRUE(IsOpen(PopUpType::Gift));
}

TEST_F(ChainOffersMenuTest, AChainsButtonComesWhenItsWindowBeginsAndGoesWhenItEndsWithNothingElseHappening) {
  // The first window begins an hour after the game starts.
  Config<ChainOffersConfigs>().ChainOffers.front().FirstDay =
      TimeExtensions::ToStringInvariant(WallClock::UtcNow().AddHours(1));
  // Out of reach for this player, so the daily package and the starter pack do not open over the
  // button that is to be watched.
  Config<Offers::DailyPackageConfigs>().StartLevel = 999;
  Config<Offers::StarterPackConfigs>().LevelToShow = 999;
  EnterMenu(ChainOffersController::Config().UnlockLevel + 1);
  // Closes whatever the menu opened by itself. The bound of six ends the loop if a popup refuses
  // to close, and the assertion then names it.
  for (int popup = 0; popup < 6 && PopUpsManager::PopUpOpen(); ++popup) Back(1);
  ASSERT_FALSE(PopUpsManager::PopUpOpen()) << PopUpsManager::CurrentPopUp()->GetNode().Name();
  EXPECT_FALSE(CanTap("MusicLessons"));
  const std::optional<DateTime> start = ChainOffersController::UpcomingStart(MusicLessons);
  ASSERT_TRUE(start);
  // One second before the window begins. After half a second the button must still be missing, and
  // after one and a half it must be there, with no tap or page change to prompt it.
  WallClock::Skip(*start - WallClock::UtcNow() - TimeSpan::FromSeconds(1));
  RunSeconds(0.5);
  EXPECT_FALSE(CanTap("MusicLessons"));
  RunSeconds(1);
  EXPECT_TRUE(CanTap("MusicLessons"));

  // Leaves 1.5 seconds, so the countdown goes from 1s to 0s and then the window ends, which takes
  // the button away.
  WallClock::Skip(ChainOffersController::TimeUntilOfferEnd(MusicLessons) - TimeSpan::FromSeconds(1.5));
  ExpectTicksOnItsSecond("1s", "0s");
  RunSeconds(2);
  EXPECT_FALSE(CanTap("MusicLessons"));
}

/// The menu with none of its own popups, for the prizes and the neighbor help.
class QuietMenuTest : public MenuTest {
 protected:
  // The start levels are raised before the menu is entered, since that is when the popups would
  // open. A failed ASSERT in here returns to the test, which goes on.
  static void Enter(int levels_won) {
    Config<ChainOffersConfigs>().UnlockLevel = 999;
    Config<Offers::DailyPackageConfigs>().StartLevel = 999;
    Config<Offers::StarterPackConfigs>().LevelToShow = 999;
    EnterMenu(levels_won);
    // The notification permission and the golden pig ask first.
    for (int popup = 0; popup < 6 && PopUpsManager::PopUpOpen(); ++popup) Back(1);
    ASSERT_FALSE(PopUpsManager::PopUpOpen()) << PopUpsManager::CurrentPopUp()->GetNode().Name();
  }
  static int Coins() { return Economy::EconomySystemController::Instance()->GetCurrency(Currency::Coins); }
  // Eight seconds let the video run to its end; the reward waits for Continue.
  static void WatchVideo(const std::string& button) {
    Click(button, 8);
    Click("Continue", 1);
  }
};

TEST_F(QuietMenuTest, APrizeTakesOnlyTheVideoThatItsOwnButtonAskedFor) {
  Enter(6);
  Click("Store", 1);
  // Remembers the other prize's last claim, so that a video credited to both prizes would show as
  // a changed time.
  const DateTime random_prize = Saved().LastClaimedPrizeTime();
  const int coins = Coins();
  WatchVideo("CoinPrize/Video");
  EXPECT_EQ(Coins(), coins + Config<Offers::DailyPrizeConfigs>().CoinsAmount);
  // The random prize keeps its time and can still be claimed, while the coin prize has begun its
  // wait.
  EXPECT_EQ(Saved().LastClaimedPrizeTime(), random_prize);
  EXPECT_TRUE(CanTap("RandomPrize/Video"));
  EXPECT_FALSE(CanTap("CoinPrize/Video"));

  const PrizeType kind = Saved().PrizeType();
  ASSERT_NE(kind, PrizeType::Coin) << "a random prize of coins would claim with the coin prize's video";
  const PowerUpType power_up = PrizeTypeExtensions::ToPowerUpType(kind);
  // Read before the second video, so the gain can be compared with exactly one PrizeAmount.
  const int stock = Gameplay::PowerUpsController::Instance()->NumberOfUses(power_up);
  WatchVideo("RandomPrize/Video");
  EXPECT_NE(Saved().LastClaimedPrizeTime(), random_prize);
  EXPECT_FALSE(CanTap("RandomPrize/Video"));
  EXPECT_EQ(Gameplay::PowerUpsController::Instance()->NumberOfUses(power_up),
            stock + Config<Offers::DailyPrizeConfigs>().PrizeAmount);
}

TEST_F(QuietMenuTest, DuringItsWaitTheNeighborHelpPlaysNoVideoAndAfterItTheLevelGetsItsPowerUps) {
  using Offers::NeighborHelpController;
  Enter(NeighborHelpController::StartLevel() + 1);
  NeighborHelpController& help = *NeighborHelpController::Instance();
  // Stamps the help as used just now and initializes again, so that the controller takes its wait
  // from the new stamp.
  Saved().SetLastNeighborHelpUsedTime(WallClock::UtcNow());
  help.Initialize();
  Click("PlayButton", 1);
  // This tap falls within the wait. No video may start, the popup must stay usable, and nothing is
  // marked as claimed.
  Click("NeighborHelp/Video", 1);
  EXPECT_FALSE(CanTap("Continue")) << "no video";
  EXPECT_TRUE(CanTap("Play"));
  EXPECT_FALSE(help.Model().HelpClaimed);

  // Passes the full wait, after which the same button has to play its video.
  WallClock::Skip(TimeSpan::FromSeconds(Config<Offers::NeighborHelpConfigs>().RefreshTime));
  RunSeconds(1);
  WatchVideo("NeighborHelp/Video");
  // The level starts without a tap on Play once the help is earned, so time is enough here.
  RunSeconds(8);
  EXPECT_EQ(CurrentTab(), TabType::Game);
  EXPECT_FALSE(help.Model().HelpClaimed) << "the level has taken the help";
  const Gameplay::ItemList& items = Gameplay::GameplayController::Instance()->Items();
  for (const std::string id : {"PO_Magnet", "PO_Undo", "PO_Freeze", "PO_Shuffle"}) {
    // Counts the help's items by id on the board, so the power-ups are checked where they are used
    // and not in the player's stock.
    EXPECT_EQ(std::ranges::count(items, id, [](const Ref<Gameplay::Item>& item) { return item->ID; }),
              NeighborHelpController::NumPowerUps())
        << id;
  }
  // Taking the help stamps it again, so a new wait has begun and hardly any of it has passed.
  EXPECT_GT(help.TimeUntilHelpAvailable(), TimeSpan::FromHours(3.9));
}

TEST_F(QuietMenuTest, APrizesWaitTicksOnEachSecondAndTheStoreTabCountsWhatIsReadyOnTheFrameItChanges) {
  using Offers::CoinPrizeController;
  Enter(6);
  const auto store = [] { return BadgeCount("InGameStoreNotificationView"); };
  // The coin and random prizes have a video; full lives leave no room for the free one.
  EXPECT_EQ(store(), "2");
  Click("Store", 1);
  EXPECT_EQ(store(), "") << "not on its own tab";
  CoinPrizeController& coin = *Scenes::Find<CoinPrizeController>();
  const double wait = Config<Offers::DailyPrizeConfigs>().CoinsClaimSeconds;
  // Places the last claim so that 61.5 seconds of the wait remain. With a wait of 3600 seconds
  // that is 3538.5 seconds ago.
  Saved().SetLastClaimedCoinTime(WallClock::UtcNow() - TimeSpan::FromSeconds(wait - 61.5));
  coin.Initialize();
  ExpectTicksOnItsSecond("1m 1s", "1m 0s");
  EXPECT_FALSE(CanTap("CoinPrize/Video"));

  Click("Home", 1);
  EXPECT_EQ(store(), "1");
  // Half a second before the coin prize is ready. At 0.4 seconds the badge still says 1, and at
  // 0.6 it must say 2 without a change of tab.
  WallClock::Skip(coin.GetTimeUntilPrizeClaim() - TimeSpan::FromSeconds(0.5));
  RunSeconds(0.4);
  EXPECT_EQ(store(), "1");
  RunSeconds(0.2);
  EXPECT_EQ(store(), "2") << "the wait is over";
  // With a life missing, the free life prize becomes claimable too, and the badge must follow on
  // the next frame.
  Gameplay::LivesSystemController::Instance()->LoseLife();
  RunFrames(1);
  EXPECT_EQ(store(), "3") << "room for the free life";
  // Uses up the loaded video for something else. The coin and random prizes need one, so for now
  // just the free life counts.
  Ads::AdController::Instance()->ShowRewardVideo({.RewardedAdType = RewardedAdType::RefillLives});
  RunFrames(1);
  EXPECT_EQ(store(), "1") << "the video is spent";
  RunSeconds(8);
  Click("Continue", 1);
  EXPECT_EQ(store(), "3") << "the next video has come";
}

TEST_F(QuietMenuTest, AClockSetBackAYearStretchesNoWaitOrOfferOfTheMenus) {
  using Offers::DailyPrizeController;
  using Offers::NeighborHelpController;
  using Offers::StarterPackController;
  Enter(NeighborHelpController::StartLevel() + 1);
  NeighborHelpController& help = *NeighborHelpController::Instance();
  const auto prizes = Scenes::FindAll<DailyPrizeController>(Search::All);
  ASSERT_EQ(prizes.size(), 3);
  const Offers::DailyPrizeConfigs& times = Config<Offers::DailyPrizeConfigs>();
  // The transparent comparator lets a string_view be looked up without making a string of it. The
  // keys are the class names that the prizes report below.
  const std::map<std::string, double, std::less<>> waits{
      {"CoinPrizeController", times.CoinsClaimSeconds},
      {"LifePrizeController", times.LifeClaimSeconds},
      {"RandomPrizeController", times.PrizeClaimSeconds},
      {"NeighborHelpController", Config<Offers::NeighborHelpConfigs>().RefreshTime},
      {"StarterPackController", Config<Offers::StarterPackConfigs>().Hours * 3600.0}};
  const TimeSpan year = TimeSpan::FromDays(365);
  const TimeSpan passed = TimeSpan::FromMinutes(10);
  // Set back while the game runs, or before it was started: then the claims were stamped a year ahead of the clock.
  for (const bool while_running : {true, false}) {
    SCOPED_TRACE(while_running ? "while running" : "while closed");
    // While running, the claim lies ten minutes back and the clock moves afterwards. While closed,
    // the claim is already a year less ten minutes ahead when the controllers are initialized.
    const DateTime claimed = WallClock::UtcNow() - passed + (while_running ? TimeSpan::Zero() : year);
    Saved().SetLastNeighborHelpUsedTime(claimed);
    Saved().SetLastClaimedCoinTime(claimed);
    Saved().SetLastClaimedLifeTime(claimed);
    Saved().SetLastClaimedPrizeTime(claimed);
    Saved().SetStarterPackOfferedTime(claimed);
    Saved().SetLastGainedPackageDay(claimed.ToLocalTime().Date());
    // The stamps were written behind the controllers' backs, so each one has to read them again.
    help.Initialize();
    for (const auto& prize : prizes) prize->Initialize();
    StarterPackController::Instance()->Initialize();
    DailyPackageController::Instance()->Initialize();
    // Follows Initialize on purpose: the controllers have seen the true time, and the jump happens
    // under them.
    if (while_running) WallClock::Skip(-year);
    RunFrames(2);

    const auto left = [&](std::string_view name) {
      const TimeSpan wait = TimeSpan::FromSeconds(waits.find(name)->second);
      // A controller that saw the jump keeps the ten minutes already waited; one that meets a
      // stamp from the future starts the wait again. For a wait of 4 hours that is 13800 seconds
      // left, or 14400.
      return (while_running ? wait - passed : wait).TotalSeconds();
    };
    EXPECT_NEAR(help.TimeUntilHelpAvailable().TotalSeconds(), left("NeighborHelpController"), 1);
    // The stamp itself must have been brought back to the present clock, not just the answer
    // worked out from it.
    EXPECT_LE(Saved().LastNeighborHelpUsedTime(), WallClock::UtcNow());
    EXPECT_NEAR(StarterPackController::Instance()->TimeUntilOfferEnd().TotalSeconds(), left("StarterPackController"),
                1);
    EXPECT_LE(DailyPackageController::Instance()->TimeUntilPackageClaim(), TimeSpan::FromDays(1));
    for (const auto& prize : prizes) {
      EXPECT_NEAR(prize->GetTimeUntilPrizeClaim().TotalSeconds(), left(prize->ClassName()), 1) << prize->ClassName();
    }
    // After one more day everything must be claimable, which would fail if a wait still reached
    // into the lost year.
    WallClock::Skip(TimeSpan::FromDays(1));
    RunFrames(2);
    EXPECT_TRUE(help.Model().CanClaimHelp());
    for (const auto& prize : prizes) EXPECT_TRUE(prize->CanClaimPrize()) << prize->ClassName();
    EXPECT_TRUE(DailyPackageController::Instance()->CanClaimPackage());
  }
}

TEST_F(QuietMenuTest, TheLevelBeginBannerIsTakenAndItsChestLeavesTheCounterRight) {
  // Leaves the player one level short of the banner's unlock level, so the popup must come without
  // it.
  Enter(Config<Offers::BannerOffersConfigs>().UnlockLevel - 2);
  Click("PlayButton", 1);
  EXPECT_FALSE(CanTap("Take")) << "no banner before its level";
  Back(1);
  ASSERT_FALSE(PopUpsManager::PopUpOpen());
  // One more win reaches the unlock level.
  Enter(1);
  Click("PlayButton", 1);
  const int coins = Coins();
  Click("Take", 1);
  ASSERT_TRUE(IsOpen(PopUpType::StoreSuccess));
  Click("Claim", 1);
  EXPECT_TRUE(IsOpen(PopUpType::StoreChest));
  RunSeconds(4);
  EXPECT_FALSE(IsOpen(PopUpType::StoreChest));
  EXPECT_TRUE(Shows(std::to_string(Coins())));
  // The banner need not contain coins, so the balance may stay as it was, but the counter has to
  // agree with it either way.
  EXPECT_GE(Coins(), coins);
  EXPECT_EQ(Saved().BundlesTakenCount(), 1);
}

TEST_F(MenuTest, TheDailyPackageOpensByItselfPaysTodaysButtonOnlyAndUnlocksTheNextAtMidnight) {
  // Winning one level fewer than StartLevel makes StartLevel the next one to play, which is when
  // the package opens.
  EnterMenu(DailyPackageController::Config().StartLevel - 1);
  const DailyPackageController& package = *DailyPackageController::Instance();
  ASSERT_TRUE(IsOpen(PopUpType::DailyPackage));
  EXPECT_FALSE(CanTap("Day2")) << "tomorrow's is locked";
  Click("Day1", 1);
  EXPECT_TRUE(IsOpen(PopUpType::Gift));
  EXPECT_THAT(package.GetClaimedRewards(0), SizeIs(1));
  EXPECT_EQ(package.TotalDays(), 1);
  // Opens, skips and closes the gift. The day's button behind it can then be reached, and must
  // refuse a second claim.
  for (int tap = 0; tap < 3; ++tap) Click("TapButton", 1);
  EXPECT_FALSE(IsOpen(PopUpType::Gift));
  EXPECT_FALSE(CanTap("Day1"));

  // Goes to one minute before local midnight. The next day unlocks with the calendar date and not
  // 24 hours after the claim.
  WallClock::Skip(WallClock::LocalToday().AddDays(1) - WallClock::LocalNow() - TimeSpan::FromMinutes(1));
  RunSeconds(1);
  EXPECT_FALSE(CanTap("Day2"));
  WallClock::Skip(TimeSpan::FromMinutes(1));
  RunSeconds(1);
  Click("Day2", 1);
  EXPECT_TRUE(IsOpen(PopUpType::Gift));
  EXPECT_EQ(package.TotalDays(), 2);
}

TEST_F(MenuTest, TheStarterPackOpensAtItsLevelAndOnceTakenItsButtonIsGone) {
  using Offers::StarterPackController;
  EnterMenu(Config<Offers::StarterPackConfigs>().LevelToShow - 1);
  ASSERT_TRUE(IsOpen(PopUpType::StarterPack));
  // A moment of the offer has already passed, so the last full day reads as 23 hours: an offer of
  // 48 hours shows 1d 23h.
  EXPECT_TRUE(Shows(fmt::format("Limited offer: {}d 23h", Config<Offers::StarterPackConfigs>().Hours / 24 - 1)));
  Back(2);
  EXPECT_TRUE(IsOpen(PopUpType::DailyPackage)) << "the menu's next popup follows";
  // Closes the rest of the menu's popups, at most six, so the pack's button can be tapped.
  for (int popup = 0; popup < 6 && PopUpsManager::PopUpOpen(); ++popup) Back(1);
  Click("StarterPack", 1);
  ASSERT_TRUE(IsOpen(PopUpType::StarterPack));
  Click("Take", 1);
  EXPECT_TRUE(StarterPackController::Instance()->HasCollectedOffer());
  EXPECT_TRUE(IsOpen(PopUpType::StoreSuccess));

  // Enters the menu again with no further win. The taken offer must stay away, both as a popup and
  // as a button.
  EnterMenu(0);
  EXPECT_FALSE(IsOpen(PopUpType::StarterPack));
  EXPECT_FALSE(CanTap("StarterPack"));
}

TEST_F(MenuTest, AnOffersCountdownTicksOnEachSecondAndTheOfferEndsAtItsMomentWithNothingElseHappening) {
  using Offers::StarterPackController;
  EnterMenu(Config<Offers::StarterPackConfigs>().LevelToShow - 1);
  for (int popup = 0; popup < 6 && PopUpsManager::PopUpOpen(); ++popup) Back(1);
  ASSERT_TRUE(CanTap("StarterPack"));
  StarterPackController& pack = *StarterPackController::Instance();
  // Leaves 61.5 seconds, half a second into 1m 1s, so the next tick is close by.
  WallClock::Skip(pack.TimeUntilOfferEnd() - TimeSpan::FromSeconds(61.5));
  ExpectTicksOnItsSecond("1m 1s", "1m 0s");
  // Brings the offer into its last second. It shows 0s but still counts as running, since a part
  // of that second remains.
  RunSeconds(60);
  EXPECT_TRUE(Shows("0s"));
  EXPECT_TRUE(pack.CanShowOffer());
  // Passes the end with no tap or page change, so the offer and its button must go by themselves.
  RunSeconds(2);
  EXPECT_FALSE(pack.CanShowOffer()) << "expired";
  EXPECT_FALSE(CanTap("StarterPack"));
}

}  // namespace
}  // namespace Pellmar::Testing
