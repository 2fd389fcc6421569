/*
 * Plays a level through the ways of losing it, by quitting from the pause popup and by running out
 * of time or space, and checks what the popups say and when the losses are applied. Each test
 * calls EnterLevel, which leaves a loaded level on the game tab. The tests then set lives, streak,
 * tower and event items straight on the singleton controllers, before the popup under test is
 * opened. Taps and Back carry them from one popup to the next, so the order of those calls is part
 * of what is tested.
 */
#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "engine/canvas/canvas.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/recurring/garage/garage_sale_controller.h"
#include "events/recurring/pass/season_pass_controller.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"
#include "gameplay/levels/level_controller.h"
#include "menus/level/bonus_items.h"
#include "offers/banners/banner_offers_controller.h"
#include "offers/banners/season_pass_banner_offer_view.h"
#include "offers/bundles/iap_controller.h"
#include "progression/streak/streak_crown_controller.h"
#include "support/menu_test.h"
#include "ui/popups/pop_up_type.h"

namespace Pellmar::UI {
namespace {

using BoxTower::BoxTowerController;

class LevelFailTest : public Testing::MenuTest {
 protected:
  static Gameplay::LivesSystemController& Lives() { return *Gameplay::LivesSystemController::Instance(); }

  /// In the second pack, where the streak and the tower are unlocked.
  static void EnterLevel() {
    EnterMenu(33);
    Saved().SetFTUESeen(FTUEType::FreeRevive, true);
    // Closed() is called on each popup directly, so that those found after entering the menu are
    // dealt with before the game tab is shown.
    for (const Ref<PopUp>& popup : Scenes::FindAll<PopUp>()) popup->Closed();
    TabController::Instance()->ShowTab(TabType::Game, true);
    Gameplay::LevelController::Instance()->LoadLevel();
    RunSeconds(6);
  }
  // Stops at the list of losses, with nothing lost yet. A test goes on with Back, which moves on
  // towards the failure, or with Resume, which returns to the level.
  static void QuitFromPause() {
    Click("Pause");
    Click("Buttons/Home");
  }
};

TEST_F(LevelFailTest, UnsecuredBoxesBringOneMoreWarningBeforeTheLifeIsTaken) {
  EnterLevel();
  BoxTowerController::SetSupportCraftingFTUE(true);
  BoxTowerController::Instance()->SetTowerHeight(7);
  const int lives = Lives().Lives();

  QuitFromPause();
  Back();
  EXPECT_TRUE(Shows("7 Boxes"));
  // Paying keeps the level going: 200 coins less 120 leaves 80. The same level can therefore run
  // out of time below and bring the warnings a second time.
  Click("Paid");
  EXPECT_EQ(Economy::EconomySystemController::Instance()->GetCurrency(Currency::Coins), 200 - 120);

  Gameplay::LevelController::Instance()->OutOfTime();
  RunSeconds(1.5);
  Back();
  Back();
  EXPECT_TRUE(IsOpen(PopUpType::TowerWillFall));
  // The figure is now twice the 120 paid before. The life count is compared on both sides of the
  // next Back, because that step and no earlier one may take the life.
  EXPECT_TRUE(Shows("240"));
  EXPECT_EQ(Lives().Lives(), lives);
  Back();
  EXPECT_TRUE(IsOpen(PopUpType::LevelFail));
  EXPECT_EQ(Lives().Lives(), lives - 1);
  EXPECT_TRUE(Shows("1 life lost"));
}

TEST_F(LevelFailTest, TheLossesAndTheFailSpeakOfNoLifeWhileLivesAreUnlimited) {
  EnterLevel();
  Progression::StreakCrownController::Instance()->GainStreak(2);
  QuitFromPause();
  const std::size_t with_life = Scenes::FindAll<BonusItemView>().size();
  Click("Resume");

  // The ordinary lives are drained first, so that the TryAgain check below can pass only through
  // the unlimited time and not on lives left over.
  Lives().SinkLives(Lives().Lives());
  Lives().GainInfinte(TimeSpan::FromSeconds(600));
  QuitFromPause();
  // One entry fewer than before means the life has dropped out. The view that Find returns must
  // then be the streak's, with its 2.
  ASSERT_EQ(Scenes::FindAll<BonusItemView>().size(), with_life - 1);
  EXPECT_EQ(Scenes::Find<BonusItemView>()->GetInChildren<Text>()->Value, "2");
  Back();
  EXPECT_TRUE(CanTap("TryAgain"));
  EXPECT_FALSE(Shows("1 life lost"));
  const Rect heart = ScreenRectOf(*Scenes::World().FindDeep("Loss/Heart"));
  const Rect message = ScreenRectOf(*Scenes::World().FindDeep("Loss/Message"));
  // Taking the larger difference gives the vertical gap whichever node is on top. With the heart
  // at 100 to 200 and the message at 210 to 250, the differences are 10 and -150, so the gap is
  // 10. Overlapping nodes give a negative number, which passes too.
  EXPECT_LE(std::max(message.Min().y - heart.Max().y, heart.Min().y - message.Max().y), 20)
      << "the message closes up under the heart";
}

TEST_F(LevelFailTest, TheLossesListWhatTheBoardHeldInTheirOrderAndAreForgottenBeforeTheStreak) {
  EnterLevel();
  auto& level = *Gameplay::LevelController::Instance();
  level.CurrentBoardsCount = 0;
  // The board carries the events' items; none of them has reached the tray yet.
  level.CurrentSeasonalEventItems = {{"HarvestFair", 17}};
  level.CurrentGarageEventItems = {{"HarvestSale", 23}};
  auto& garage = *RecurringEvents::GarageSale::GarageSaleController::Instance();
  // With no lamps collected, the 23 looked for below can come only from the items set on the
  // level.
  garage.ResetLevelCollectedLamps();
  Progression::StreakCrownController::Instance()->GainStreak(2);
  QuitFromPause();

  std::vector<std::string> counts;
  for (const Ref<BonusItemView>& view : Scenes::FindAll<BonusItemView>())
    counts.push_back(view->GetInChildren<Text>()->Value);
  // Gives the position of the first match, or the size of the list when the text is missing.
  const auto at = [&](const std::string& count) { return std::ranges::find(counts, count) - counts.begin(); };
  ASSERT_GE(counts.size(), 5U);
  EXPECT_EQ(counts[0], "1") << "the life";
  EXPECT_EQ(counts[1], "2") << "the streak";
  // This has to be asserted before the positions are compared. If "23" were missing and "17" came
  // last, both sides of the next check would equal the list's size and it would pass.
  ASSERT_LT(at("23"), std::ssize(counts)) << "the garage sale's items on the board";
  EXPECT_EQ(at("23"), at("17") + 1) << "the seasonal items, then the garage sale's";

  // What the level had gathered for the events is gone by the time the streak is lost.
  auto& seasonal = *RecurringEvents::SeasonalEventsController::Instance();
  seasonal.CollectLevelObject("HarvestFair");
  garage.CollectLevelLamps("HarvestSale", 2);
  // The starting value is one the handler won't produce here, so the check for 0 also fails if the
  // streak event never fires.
  std::size_t gathered_at_streak_loss = 99;
  // The handler captures locals by reference while the event is static, so it is unsubscribed
  // before the test ends. The level serves as the key for that. The check in between is an EXPECT,
  // which lets the test run on to the unsubscribing even when it fails.
  Progression::StreakCrownController::OnStreakLost.Subscribe(&level, [&] {
    gathered_at_streak_loss = seasonal.LevelCollectedObjects().size() + garage.LevelCollectedLamps().size();
  });
  Back();
  EXPECT_EQ(gathered_at_streak_loss, 0U);
  Progression::StreakCrownController::OnStreakLost.Unsubscribe(&level);
}

TEST_F(LevelFailTest, AnOfferOfThePassHasItsOwnBannerThatSpeaksOfTheFailureAndKeepsItsPlaceOnceBought) {
  using Offers::BannerOfferPlacement;
  auto& banners = Config<Offers::BannerOffersConfigs>();
  // With the special offers cleared and a single banner offer configured, the pass is the only
  // offer left for either placement.
  banners.SpecialOffers.clear();
  banners.BannerOffers = {{.OfferID = "BannerPass",
                           .OfferTitle = "SP_TITLE",
                           .Reward = {RewardType::SeasonPass, RewardCategory::Quantity, 1},
                           .PurchaseID = "season_pass",
                           .BannerPlacements = {BannerOfferPlacement::LevelLose, BannerOfferPlacement::LevelFail},
                           .Priority = 1}};
  EnterLevel();
  auto& pass = *RecurringEvents::SeasonPassController::Instance();
  const std::string season = pass.LatestEvent();
  ASSERT_FALSE(season.empty());
  // Pays for the "Paid" tap that continues the level after the first case.
  Economy::EconomySystemController::Instance()->GainCoins(1000, false);
  // Skips views that exist but are inactive or disabled, and returns an empty Ref when none is
  // showing. It searches afresh on each call, so it follows the banner from popup to popup.
  const auto pass_banner = [] {
    for (const auto& view : Scenes::FindAll<Offers::SeasonPassBannerOfferView>())
      if (view->IsActiveAndEnabled()) return view;
    return Ref<Offers::SeasonPassBannerOfferView>();
  };

  const struct {
    LevelFailReason Reason;
    PopUpType Type;
    std::string Said;
    std::string NotSaid;
  } cases[] = {
      {LevelFailReason::OutOfSpace, PopUpType::LevelFailOutOfSpace, "SP_BANNER_OFFER_SPACE", "SP_BANNER_OFFER_TIME"},
      {LevelFailReason::OutOfTime, PopUpType::LevelFailOutOfTime, "SP_BANNER_OFFER_TIME", "SP_BANNER_OFFER_SPACE"},
  };
  // The order of the cases matters. Paying after OutOfSpace lets the level fail again with
  // OutOfTime, and that second popup is left open for the purchase checks after the loop.
  for (const auto& [reason, type, said, not_said] : cases) {
    SCOPED_TRACE(EnumName(reason));
    Gameplay::LevelController::Instance()->LevelFail(reason);
    RunSeconds(3);
    ASSERT_TRUE(IsOpen(type));
    EXPECT_TRUE(Shows(Tessiv::GetLocal(said)));
    EXPECT_FALSE(Shows(Tessiv::GetLocal(not_said)));
    EXPECT_TRUE(Shows(pass.GetTitle(season)));
    EXPECT_TRUE(CanTap("PassBanner/Take"));
    EXPECT_FALSE(CanTap("Banner/Take")) << "the ordinary banner stays hidden";
    ASSERT_TRUE(pass_banner());
    EXPECT_EQ(pass_banner()->EventID(), season);
    if (reason == LevelFailReason::OutOfSpace) Click("Paid");
  }

  int purchases = 0;
  // Keeps hold of the view on screen now, so that the subscription can be removed from that same
  // view at the end.
  const Ref<Offers::SeasonPassBannerOfferView> bought = pass_banner();
  const Subscription counting = bought->PurchasedPass.Subscribe(bought, [&] { ++purchases; });
  // The bundle's name matches the PurchaseID of the configured offer, which is how the open banner
  // is tied to this purchase.
  Offers::IAPController::Instance()->GrantBundle("season_pass", true);
  RunSeconds(1);
  EXPECT_TRUE(pass.Active(season));
  EXPECT_EQ(purchases, 1);
  EXPECT_TRUE(IsOpen(PopUpType::StoreSuccess));
  ASSERT_TRUE(pass_banner()) << "the banner stays, to show the pass is bought";
  // The view outlives its offer: the config is empty and the Take button is off, while the banner
  // itself stays active.
  EXPECT_FALSE(pass_banner()->BannerOfferConfig());
  EXPECT_FALSE(pass_banner()->GetNode().Find("Take")->IsActive());
  // The fail popup is hidden behind the success popup, and is seen again once that one goes.
  PopUpsManager::IsOpen(PopUpType::StoreSuccess)->Close();
  RunSeconds(0.5);
  EXPECT_TRUE(IsOnScreen(*pass_banner()->GetNode().Find("Purchased")));
  EXPECT_FALSE(Offers::BannerOffersController::Instance()->TryGetBannerOffer(BannerOfferPlacement::LevelLose))
      << "a bought pass is not offered again";
  bought->PurchasedPass.Unsubscribe(counting);
}

}  // namespace
}  // namespace Pellmar::UI
