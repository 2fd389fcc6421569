/*
 * Runs the celebration of a win, paced by its animation, which calls methods here that answer with
 * views, sounds and new triggers. On opening, the pig's numbers are copied and the star bar is set
 * to its state before the win. One flag tracks whether the pig's extra coins are still undecided:
 * a watched video pays them to the player, while declining or leaving sends them to the golden
 * pig. Continuing goes straight into play after level 1, and otherwise to the menu, perhaps by way
 * of the rating screen or an ad.
 */
#include "menus/level/level_complete_ui_controller.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "characters/collection/character_items_screen.h"
#include "contests/pigs/combo_pig_controller.h"
#include "contests/pigs/combo_pig_views.h"
#include "economy/rewards/tier_reward_controller.h"
#include "gameplay/levels/level_controller.h"
#include "menus/level/bonus_items.h"
#include "menus/level/level_label.h"
#include "menus/overlay/menu_overlay_controller.h"
#include "progression/meta/meta_progression_system_controller.h"
#include "progression/meta/progress_view.h"
#include "services/ads/ad_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/rating/rate_screen_controller.h"
#include "ui/tabs/tab_controller.h"
#include "ui/widgets/cv_timer.h"

namespace Pellmar::UI {
namespace {

using Analytics::AnalyticsManager;
using Gameplay::LevelController;
using Progression::MetaProgressionSystemController;

LevelController& Level() {
  return *LevelController::Instance();
}

ComboPigController& Pig() {
  return *ComboPigController::Instance();
}

bool OffersVideo() {
  return Pig().Full() && Pig().CanWatchAd();
}

void Thump() {
  HapticsController::PlayVibration(HapticPreset::MediumImpact);
}

// Handed as a callback to the rating screen and the interstitial, and called directly when neither
// takes over.
void ShowMenu() {
  Level().GoToHome();
  const bool to_tower = Level().IsInfinite();
  TabController::Instance()->ShowTab(to_tower ? TabType::BoxTower : TabType::Home);
  MenuOverlayController::Instance()->TopBarTransition(TopBarTransition::EndLevelMainMenu);
}

}  // namespace

PELLMAR_REGISTER(LevelCompleteUIController)
PELLMAR_REGISTER(LevelCompleteParticleTrigger)

void LevelCompleteUIController::OnEnable() {
  Base::OnEnable();
  Listen(Ads::AdController::Instance()->OnRewardedAdClosed, &LevelCompleteUIController::PigMaxRewardedAdClosed);
  Listen(CurrencyParticleController->OnParticlesTriggerEnter, &LevelCompleteUIController::CurrencyParticlesCollided);
  Initialize();
}

void LevelCompleteUIController::Initialize() {
  PopUpAnimator->Rebind();
  // Cleared before the return for level 1, which does not read the pig. A flag left from an
  // earlier showing would give its coins away on Continue.
  extra_coins_open_ = false;
  if (Level().CurrentLevelNumber() == 1) return PopUpAnimator->SetBool("FTUE", true);
  PopUpAnimator->SetBool("Infinite", Level().IsInfinite());
  InitializePig();
  InitializeStarProgress();
}

void LevelCompleteUIController::InitializePig() {
  // The later steps work from these copies, so the amounts shown, paid and logged agree even if
  // the controller's own numbers move on.
  ComboPigCoins = Pig().CollectedCoins();
  ComboPigCapacity = Pig().PigCapacity();
  ExtraCoins = Pig().ExtraCoins();
  extra_coins_open_ = OffersVideo();
  ComboPigEndLevelView->ResetView();
  ComboPigEndLevelView->SetCollectedCoins(ComboPigCoins);
  ComboPigEndLevelView->SetExtraCoins(ExtraCoins);
  PopUpAnimator->SetBool("Max", OffersVideo());

  const bool golden = Pig().GoldenPigOn();
  GoldenPigTimer->Initialize([] { return Pig().TimeUntilGoldenPigExpiration(); });
  for (const Ref<Node>& part : GoldenPigParts) part->SetActive(golden);
  GoldenPigConfeti->SetActive(golden);
  NormalPigConfeti->SetActive(!golden);
}

void LevelCompleteUIController::InitializeStarProgress() {
  MetaProgressionSystemController& meta = *MetaProgressionSystemController::Instance();
  // The bar starts from the state before the win, and StartProgress adds the new star when the
  // animation gets there.
  ProgressView->SetProgressBarFill(meta.PreviousStars(), meta.PreviousRequiredStars());
  const auto [pack_id, keepsake] = meta.LevelItem(meta.PreviousMetaLevel());
  if (!keepsake.empty()) ProgressView->SetCharacterObjectIcon(pack_id, keepsake);
  ProgressView->ResetTag();
  ProgressView->HideTag();
}

void LevelCompleteUIController::InitializeScore() {
  LevelLabel(Level().CurrentLevelNumber()).ShowOn(*LevelNumber);
  BonusItemController->Initialize();
}

void LevelCompleteUIController::StartComboPigProgress() {
  ComboPigEndLevelView->SetCount(ComboPigCoins, ComboPigCapacity, ComboPigProgressTweenTime);
}

void LevelCompleteUIController::Skip() {
  // A tap during Score matches neither test and skips nothing.
  if (LevelCompleteState == LevelCompleteState::Pig) SkipPig();
  if (LevelCompleteState == LevelCompleteState::InitialText) SkipToEnd();
}

void LevelCompleteUIController::SkipPig() {
  ComboPigEndLevelView->ForceUpdate();
  Thump();
  AudioManager::PlaySFX(AudioConsts::GAMEPLAY_GOLDEN_PIG_EXPLODE);
  PopUpAnimator->SetTrigger("Skip");
}

void LevelCompleteUIController::SkipToEnd() {
  ComboPigEndLevelView->ForceUpdate();
  // Set before the trigger, so the skip finds the answer as of now rather than the one from the
  // opening.
  PopUpAnimator->SetBool("Max", OffersVideo());
  PopUpAnimator->SetTrigger("Skip");
  // With an offer on show the pig does not burst yet: SkipPig plays this sound when the player
  // declines.
  if (!OffersVideo()) AudioManager::PlaySFX(AudioConsts::GAMEPLAY_GOLDEN_PIG_EXPLODE);
}

void LevelCompleteUIController::PigNoThanks() {
  DeclineExtraCoins();
  SkipPig();
}

void LevelCompleteUIController::DeclineExtraCoins() {
  // Reads the flag and clears it in one step, so the coins go to the golden pig once, even when No
  // Thanks is followed by Continue.
  if (std::exchange(extra_coins_open_, false)) Pig().AddGoldenPigCoins(ExtraCoins);
}

void LevelCompleteUIController::PigMaxRewardedAdClosed(const Ads::RewardedAdInfo& info) {
  // The order of the tests matters: a video closed without earning leaves the flag set, so the
  // offer can still be taken or declined. Clearing the flag on success keeps Continue from paying
  // the golden pig as well.
  if (info.Earned(RewardedAdType::PigMax) && std::exchange(extra_coins_open_, false)) GiveMaxCoins();
}

void LevelCompleteUIController::GiveMaxCoins() {
  // Grants the coins at once. RewardedAdsCoinsAdded, which the animation calls, only counts them
  // up in the view, so leaving early loses nothing.
  Rewards::TierRewardController::EvaluateReward(Reward(RewardType::Coins, RewardCategory::Quantity, ExtraCoins),
                                                "Reward");
  AnalyticsManager::LogExtraCoinsRewardedWatched(Level().CurrentLevelNumber(), ExtraCoins, ComboPigCapacity);
  PopUpAnimator->SetTrigger("ToAd");
  AudioManager::PlaySFX(AudioConsts::GAMEPLAY_GOLDEN_PIG_ADD_COINS);
}

void LevelCompleteUIController::RewardedAdsCoinsAdded() {
  ComboPigEndLevelView->AddExtraCoins(ExtraCoins, ComboPigProgressTweenTime);
}

void LevelCompleteUIController::CurrencyParticlesCollided() {
  AudioManager::PlaySFX(AudioConsts::END_LEVEL_COUNTING_COINS());
  // The sound is for the first particle to arrive, not for each one. OnEnable listens again at the
  // next showing.
  CurrencyParticleController->OnParticlesTriggerEnter.Unsubscribe(this);
}

void LevelCompleteUIController::StartProgress() {
  Thump();
  ProgressView->ShowTag();
  ProgressView->AddXP(1, false);
}

void LevelCompleteUIController::ProgressFinished() {
  ProgressView->HideTag();
  if (!MetaProgressionSystemController::Instance()->JustUnlocked()) return PopUpAnimator->SetTrigger("Skip");
  AudioManager::PlaySFX(AudioConsts::CHARACTER_ITEM_REVEAL);
  Thump();
  PopUpAnimator->SetTrigger("Unlock");
}

void LevelCompleteUIController::OnClickContinue() {
  if (!InputEnabled) return;
  // The back key leads here from the middle of the offer too.
  DeclineExtraCoins();
  const int level_number = Level().CurrentLevelNumber();
  if (level_number == 1) {
    // The first level leads straight into more play, without the menu, the rating screen or an
    // interstitial.
    Level().LoadLevel();
    MenuOverlayController::Instance()->TopBarTransition(TopBarTransition::EndLevelGameplay);
  } else {
    GoToHome(level_number);
    const auto collection = Scenes::Find<CharacterItems::CharacterItemsScreen>(Search::All);
    if (collection && !Level().IsInfinite()) collection->UpdateStarFeedback();
  }
  Close();
}

void LevelCompleteUIController::GoToHome(int level_number) {
  // The rating screen is asked first, and if it shows, no interstitial is tried. When both refuse,
  // the menu opens from here.
  if (RateScreenController::Instance()->CanShowRatingScreen(level_number, ShowMenu)) return;
  if (!Ads::AdController::Instance()->TryShowInterstitial(ShowMenu, "LevelComplete")) return ShowMenu();
  Log::Info("Showing Ad");
}

void LevelCompleteUIController::LoadNextLevel() {
  Level().LoadNextLevel(1);
  Closed();
}

void LevelCompleteUIController::BigStarHitSelf() {
  Thump();
}

void LevelCompleteUIController::PlayLevelCompleteSFX() {
  AudioManager::PlaySFX(AudioConsts::GAMEPLAY_LEVEL_COMPLETE);
}

void LevelCompleteUIController::PlayStarSFX() {
  AudioManager::PlaySFX(AudioConsts::UI_END_LEVEL_STAR_POPUP);
}

void LevelCompleteUIController::PlayWalletCountSFX() {
  AudioManager::PlaySFX(AudioConsts::GAMEPLAY_LEVEL_COMPLETE_WALLET_COUNT);
}

void LevelCompleteUIController::PlayWalletMaxSFX() {
  AudioManager::PlaySFX(AudioConsts::GAMEPLAY_LEVEL_COMPLETE_WALLET_MAX);
}

}  // namespace Pellmar::UI
