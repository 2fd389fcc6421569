/*
 * Runs the chain of popups between a failed or abandoned level and its end. One class serves them,
 * told apart by Type, with a small subclass for the falling tower; parts that a popup may lack are
 * tested before use. Opening stops the clocks and fills the view. The player then either keeps
 * playing, which gives time or tray space by the failure's reason, or closes the popup, which
 * leads to the next warning. Only when the warnings are done is the level lost, and a retry or the
 * menu follows. The banner offer is handed along from popup to popup.
 */
#include "menus/level/level_fail_ui_controller.h"

#include "audio/audio_manager.h"
#include "config/config_controller.h"
#include "contests/shopping_run/shopping_run_controller.h"
#include "core/coroutine_manager.h"
#include "core/extensions/debug_extensions.h"
#include "economy/coins/economy_buttons.h"
#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "economy/rewards/tier_reward_references_config.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/recurring/garage/garage_sale_controller.h"
#include "events/recurring/pass/season_pass_controller.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/goals/goal_card_tray_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/powerups/boosters/boosters_controller.h"
#include "gameplay/tray/collection_tray_controller.h"
#include "menus/level/in_game_ui_controller.h"
#include "menus/level/level_label.h"
#include "menus/overlay/menu_overlay_controller.h"
#include "offers/banners/banner_offer_view.h"
#include "offers/banners/banner_offers_controller.h"
#include "offers/banners/season_pass_banner_offer_view.h"
#include "offers/neighbor/neighbor_help_controller.h"
#include "offers/neighbor/neighbor_help_views.h"
#include "progression/combo/combo_bar_controller.h"
#include "progression/streak/streak_crown_controller.h"
#include "save/player_save.h"
#include "services/analytics/analytics_manager.h"
#include "ui/input/cv_input_module.h"
#include "ui/popups/pop_up_buttons.h"
#include "ui/popups/pop_up_type.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::UI {
namespace {

using Analytics::AnalyticsManager;
using BoxTower::BoxTowerController;
using Economy::EconomySystemController;
using Gameplay::CollectionTrayController;
using Gameplay::CountdownTimerController;
using Gameplay::LevelController;
using Gameplay::LivesSystemController;
using Offers::BannerOfferConfig;
using Offers::BannerOfferPlacement;
using Offers::BannerOffersController;
using Progression::ComboBarController;

// Added whatever the clock shows. GiveMoreTime's log line spells out the number, so it has to
// change along with this.
constexpr float OutOfTimeSeconds = 60;
/// Added with a cleared tray, when less than this is left.
constexpr float OutOfSpaceSeconds = 15;

LevelController& Level() {
  return *LevelController::Instance();
}

std::string FailReasonName() {
  return std::string(EnumName(Level().LevelFailReason()));
}

/// Sends one of the four events about a keep-playing offer, which all take the same values.
void SendOfferEvent(void (*log)(int level, int total_coins, int crown_level, bool near_miss)) {
  log(Level().CurrentLevelNumber(), EconomySystemController::Instance()->GetCurrency(Currency::Coins), 0,
      Gameplay::GoalCardTrayController::Instance()->IsNearMiss());
}

bool TowerWouldFall() {
  return BoxTowerController::Unlocked() && BoxTowerController::GetBoxesToFall() > 0;
}

// Counterpart of the two stops in OnEnable: a way back into play that left one out would keep the
// countdown or the combo bar frozen.
void StartClocks() {
  CountdownTimerController::Instance()->StartTimer();
  ComboBarController::Instance()->StartBar();
}

void SetTopBar(TopBarTransition transition) {
  MenuOverlayController::Instance()->TopBarTransition(transition);
}

}  // namespace

PELLMAR_REGISTER(LevelFailUIController)

void LevelFailUIController::OnEnable() {
  Base::OnEnable();
  CountdownTimerController::Instance()->StopTimer();
  ComboBarController::Instance()->StopBar();
  Listen(EconomySystemController::OnPurchased, &LevelFailUIController::OnPurchased);
  Listen(EconomySystemController::OnEconomySystemUpdate, &LevelFailUIController::Refresh);
  if (NeighborsHelpButton) {
    Listen(NeighborsHelpButton->OnPlay, &LevelFailUIController::OnNeighborHelpPlay);
    Listen(NeighborsHelpButton->OnHelpClaimed, &LevelFailUIController::OnHelpClaimed);
    NeighborsHelpButton->SetActive(Offers::NeighborHelpController::CanShow());
  }
  if (SeasonPassBannerOfferView) Listen(SeasonPassBannerOfferView->PurchasedPass, &LevelFailUIController::Refresh);

  // Decided before the save is marked below, because from then on the save says that the free
  // revive was seen. The member keeps the answer, so a later Refresh still shows the free button.
  free_offer_ = FreeButton && !PlayerSave::Instance()->GetFTUESeen(FTUEType::FreeRevive);
  if (free_offer_) {
    PlayerSave::Instance()->SetFTUESeen(FTUEType::FreeRevive, true);
    // Only the free button takes taps until FreeKeepPlayingClicked lifts the restriction.
    CvInputModule::Instance()->RestrictInput({&FreeButton->GetNode()});
  }
  Refresh();
}

void LevelFailUIController::Initialize(const BannerOfferConfig* offer) {
  if (!BannerOfferView) return;
  // Nothing is sold beside the free revive. This relies on OnEnable having set free_offer_ before
  // the offer is handed over.
  if (free_offer_) offer = nullptr;
  const bool sells_pass = offer != nullptr && offer->Reward.RewardType == RewardType::SeasonPass;
  // A season pass goes to its own view and other offers to the general one, while the view that is
  // passed over gets null. A pass offer is dropped when the popup has no view for it.
  BannerOfferView->Initialize(sells_pass ? nullptr : offer);
  if (SeasonPassBannerOfferView) {
    SeasonPassBannerOfferView->Initialize(sells_pass ? offer : nullptr, Level().LevelFailReason());
  }
}

const BannerOfferConfig* LevelFailUIController::Offer() const {
  // The views hold the offer, and the popup keeps no copy. Initialize fills at most one of them.
  if (BannerOfferView && BannerOfferView->BannerOfferConfig()) return BannerOfferView->BannerOfferConfig();
  return SeasonPassBannerOfferView ? SeasonPassBannerOfferView->BannerOfferConfig() : nullptr;
}

void LevelFailUIController::AppearSound() {
  switch (Type) {
    case PopUpType::LevelFailOutOfTime:
      return AudioManager::PlaySFX(AudioConsts::POP_UP_OUT_OF_TIME);
    case PopUpType::LevelFailOutOfSpace:
      return AudioManager::PlaySFX(AudioConsts::POP_UP_OUT_OF_SPACE);
    case PopUpType::LevelFail:
      return AudioManager::PlaySFX(AudioConsts::POP_UP_LEVEL_FAIL);
    default:
      return Base::AppearSound();
  }
}

// Runs on opening, at each change of the economy and after a pass is bought, so the view's parts
// are set anew each time instead of added to.
void LevelFailUIController::Refresh() {
  if (CollectionTrayMask) PlaceTrayMask();
  if (HeartLost) {
    // Under unlimited lives the loss costs none.
    const bool costs_life = !LivesSystemController::Instance()->Infinite();
    HeartLost->SetActive(costs_life);
    if (costs_life) HeartLost->SetTextByKeyInt("X_HEART_LOST", 1);
  }
  if (LevelNumber) LevelLabel(Level().CurrentLevelNumber()).ShowOn(*LevelNumber);
  ShowKeepPlayingButtons();
  if (LostItemsContainer) SetLostItems();
  SendPopUpEvent();
}

void LevelFailUIController::ShowKeepPlayingButtons() const {
  if (EconomyPurchaseButton) {
    // Both tests are needed. During the free offer the save already says seen, so free_offer_ has
    // to hide the paid button; and a popup without a free button must not sell a revive before the
    // free one was given.
    EconomyPurchaseButton->SetActive(!free_offer_ && PlayerSave::Instance()->GetFTUESeen(FTUEType::FreeRevive));
    EconomyPurchaseButton->SetMultiplier(InGameUIController::Instance()->RetryCount());
  }
  if (!FreeButton) return;
  FreeButton->GetNode().Parent()->SetActive(free_offer_);
  // The close buttons go while the free revive is offered. Search::All also finds inactive ones,
  // without which a hidden button could not be shown again.
  for (const auto& button : GetAllInChildren<PopUpCloseButton>(Search::All)) button->SetActive(!free_offer_);
}

void LevelFailUIController::PlaceTrayMask() const {
  // A banner would hang over the lit tray.
  CollectionTrayMask->SetActive(!BannerOffersController::Unlocked());
  NoTrayMask->SetActive(BannerOffersController::Unlocked());
  // The tray is on another camera's canvas, so the screen is the only space that the two share.
  const Vec2 tray = ScreenRectOf(CollectionTrayController::Instance()->View->RectTransform()).Center();
  const auto place = GetInParents<Canvas>()->ScreenToLocal(*CollectionTrayMask->Parent(), tray);
  if (place) CollectionTrayMask->SetLocalPosition({*place, 0});
}

void LevelFailUIController::SetLostItems() {
  // Destroyed at once, so that the layout at the end counts the new items only.
  for (const Ref<Node>& item : LostItemsContainer->Children()) item->DestroyNow();
  LostItems.clear();

  if (!LivesSystemController::Instance()->Infinite())
    AddLostItem(Config<Rewards::TierRewardReferencesConfig>().AssetsOf(RewardType::Lives_Count).Icon, 1);
  auto& crown = *Progression::StreakCrownController::Instance();
  if (crown.Unlocked() && crown.HasStreak()) AddLostItem(crown.GetStreakIcon(), static_cast<int>(crown.Streak()));
  using Tower = BoxTower::BoxTowerController;
  if (Tower::Unlocked()) {
    // These are the amounts tied to this level, not the player's totals. AddLostItem drops a zero,
    // so none of them needs its own test.
    const auto& level = *Gameplay::LevelController::Instance();
    AddLostItem(Tower::GetBoxesIcon(), Tower::GetLevelBoxes(level.CurrentLevelDifficulty()));
    AddLostItem(Tower::GetBoardsIcon(), level.CurrentBoardsCount);
  }
  const auto& seasonal = *RecurringEvents::SeasonalEventsController::Instance();
  for (const auto& [id, objects] : Level().CurrentSeasonalEventItems) AddLostItem(seasonal.GetEventIcon(id), objects);
  using RecurringEvents::GarageSale::GarageSaleController;
  for (const auto& [id, lamps] : Level().CurrentGarageEventItems)
    AddLostItem(GarageSaleController::GetEventIcon(), lamps);
  using Run = ShoppingRun::ShoppingRunController;
  // The number beside the trolley is the player's rank, not a quantity. A round already won is not
  // at risk and is left out.
  if (Run::Unlocked() && Run::ContestLive() && Run::RoundState() != ShoppingRun::RoundState::Won)
    AddLostItem(Run::GreenTrollySprite(), Run::Rank());
  const auto& pass = *RecurringEvents::SeasonPassController::Instance();
  if (pass.AnyReadyEvents() && pass.AnyLiveEvents())
    AddLostItem(pass.GetSeasonKeyUI(pass.LatestEvent()), pass.LevelKeys(Level().CurrentLevelDifficulty()));

  LostItemsContainer->SetActive(!LostItems.empty());
  if (NoLostItems) NoLostItems->SetActive(LostItems.empty());
  if (const auto layout = LostItemsContainer->Get<ConstrainedHorizontalLayout>()) layout->Refresh();
}

void LevelFailUIController::AddLostItem(const Asset<Sprite>& icon, int amount) {
  if (amount > 0) LostItems.push_back(LostItemPrefab.Instantiate(LostItemsContainer)->SetData(icon, amount));
}

void LevelFailUIController::SendPopUpEvent() const {
  if (Type == PopUpType::LevelFailOutOfTime) SendOfferEvent(AnalyticsManager::LogOutOfTimePopupAppear);
  if (Type == PopUpType::LevelFailOutOfSpace) SendOfferEvent(AnalyticsManager::LogOutOfSpacePopupAppear);
  if (Type == PopUpType::LevelFail) {
    AnalyticsManager::LogTryAgainShown(Level().CurrentLevelNumber(), Level().Attempts(), Level().IsBoostersUsed(),
                                       FailReasonName());
  }
}

void LevelFailUIController::OnPurchased(const PurchaseData& purchase) {
  // The popup before this one in the chain hears of the purchase too, for as long as it fades.
  if (purchase.Type != Purchase::KeepPlaying || !InputEnabled || !EconomyPurchaseButton) return;
  const int price = EconomySystemController::GetPrice(Purchase::KeepPlaying, EconomyPurchaseButton->Multiplier());
  AnalyticsManager::LogReviveEvent(Level().CurrentLevelNumber(), price);
  OnClickKeepPlaying();
}

void LevelFailUIController::FreeKeepPlayingClicked() {
  // Left in place, the restriction would keep the board from taking taps after the popup is gone.
  CvInputModule::Instance()->ResetRestriction();
  OnClickKeepPlaying();
}

void LevelFailUIController::OnClickKeepPlaying() {
  // Goes by the reason of the failure, not by Type, since a warning can follow more than one
  // reason. Someone who runs out of space, closes that popup and then pays at YouWillLose still
  // gets the tray cleared.
  switch (Level().LevelFailReason()) {
    case LevelFailReason::Quit:
      StartClocks();
      break;
    case LevelFailReason::OutOfTime:
      GiveMoreTime();
      break;
    case LevelFailReason::OutOfSpace:
      GiveMoreSpace();
      break;
  }
  Level().Resume();
  Gameplay::GameplayController::Instance()->UnlockInput();
  SetTopBar(TopBarTransition::EndLevelHeartsGameplay);
  Close();
}

void LevelFailUIController::GiveMoreTime() const {
  DebugExtensions::Log(this, "Adding 60 seconds to countdown timer");
  SendOfferEvent(AnalyticsManager::LogOutOfTimeKeepPlaying);
  StartClocks();
  CountdownTimerController::Instance()->AddTime(OutOfTimeSeconds);
}

void LevelFailUIController::GiveMoreSpace() const {
  DebugExtensions::Log(this, "Clearing the space");
  SendOfferEvent(AnalyticsManager::LogOutOfSpaceKeepPlaying);
  StartClocks();
  CountdownTimerController& countdown = *CountdownTimerController::Instance();
  // With 8 seconds left the clock goes to 23; with 20 left it stays at 20, since the failure was
  // about space, not time.
  if (countdown.TimeLeft() < OutOfSpaceSeconds) countdown.AddTime(OutOfSpaceSeconds);
  AudioManager::PlaySFX(AudioConsts::POWERUP_REWIND);
  CollectionTrayController::Instance()->ClearSpace();
}

void LevelFailUIController::OnSystemBackHandler() {
  // The back key does nothing during the free offer, in step with the hidden close buttons.
  if (!free_offer_) CloseClicked();
}

void LevelFailUIController::CloseClicked() {
  if (!InputEnabled) return;
  InGameUIController& in_game = *InGameUIController::Instance();
  // A full chain runs from out of time or space to YouWillLose, then TowerWillFall if boxes would
  // fall, then LevelFail, then home. A quit joins at the tower step.
  switch (Type) {
    case PopUpType::LevelFailOutOfTime:
    case PopUpType::LevelFailOutOfSpace:
      return PassOnTo(PopUpType::YouWillLose, Offer());
    case PopUpType::QuitLevel:
      // InGameUIController does not count a quit, so it is counted here. This comes before GiveUp,
      // because the tower popup reads the count for its price when it opens.
      in_game.SetRetryCount(in_game.RetryCount() + 1);
      return GiveUp(BannerOffersController::Instance()->TryGetBannerOffer(BannerOfferPlacement::LevelFail));
    case PopUpType::YouWillLose:
      // The offer goes on only if it is also meant for the LevelFail placement; otherwise the next
      // popup opens without one.
      return GiveUp(Offer() != nullptr && Offer()->ShowsAt(BannerOfferPlacement::LevelFail) ? Offer() : nullptr);
    case PopUpType::TowerWillFall:
      return LoseLevel(Offer());
    case PopUpType::LevelFail:
      return OnClickHome();
    default:
      return;
  }
}

void LevelFailUIController::GiveUp(const BannerOfferConfig* offer) {
  TowerWouldFall() ? PassOnTo(PopUpType::TowerWillFall, offer) : LoseLevel(offer);
}

void LevelFailUIController::PassOnTo(PopUpType warning, const BannerOfferConfig* offer) {
  // The caller has already read the offer out of this popup's views, so closing first does not
  // lose it.
  Close();
  InGameUIController::Instance()->ShowPopUp(warning, offer);
  SetTopBar(TopBarTransition::EndLevelHearts);
}

void LevelFailUIController::LoseLevel(const BannerOfferConfig* offer) {
  // Settled before the lives are read, so the test sees what is left after the loss.
  Level().LevelLost();
  const LivesSystemController& lives = *LivesSystemController::Instance();
  // With no life left there is nothing to retry with, so the try-again popup is left out.
  // OnClickHome closes this one itself.
  if (lives.Lives() <= 0 && !lives.Infinite()) return OnClickHome();
  Close();
  InGameUIController::Instance()->ShowPopUp(PopUpType::LevelFail, offer);
}

void LevelFailUIController::OnNeighborHelpPlay() {
  DelayedCallsManager::WaitForEndOfFrame([this] { OnClickTryAgain(); }, this);
}

void LevelFailUIController::OnClickTryAgain() {
  // Reported before the reload, so the attempt count and the reason are still those of the level
  // just lost.
  AnalyticsManager::LogTryAgainPressed(Level().CurrentLevelNumber(), Level().Attempts(),
                                       BoostersController::HasAnyBoosterSelected(), FailReasonName());
  Level().ReloadLevel();
  SetTopBar(TopBarTransition::EndLevelHeartsGameplay);
  Close();
}

void LevelFailUIController::OnClickHome() {
  Level().GoToHome();
  // A tower that has just fallen brings the player to its page even after an ordinary level.
  const bool to_tower =
      Gameplay::LevelPacksModel::Instance()->IsCurrentInfinite() || BoxTowerController::Instance()->JustFallen;
  TabController::Instance()->ShowTab(to_tower ? TabType::BoxTower : TabType::Home);
  SetTopBar(TopBarTransition::EndLevelHeartsMainMenu);
  Close();
}

}  // namespace Pellmar::UI

namespace Pellmar {

PELLMAR_REGISTER(TowerWillFallPopUp)

void TowerWillFallPopUp::Refresh() {
  Base::Refresh();
  const int boxes_to_fall = BoxTower::BoxTowerController::GetBoxesToFall();
  // The word's key is chosen by the count, so one box and several can read differently.
  BoxesText->SetTextByValue(fmt::format("{} {}", Tessiv::FormatCount(boxes_to_fall),
                                        Tessiv::GetLocal(Tessiv::CountedKey("BOXES", boxes_to_fall))));
}

}  // namespace Pellmar
