/*
 * Shows the combo bar and its multiplier during a level, and holds the button that offers the
 * pig's surplus coins for a video. The view decides nothing about the combo: it listens to the
 * combo controller for fill, rises and resets, to the level controller for loads and to the freeze
 * power-up. Coins and sounds come in through the two operations that the multiplier's animation
 * calls.
 */
#include "progression/combo/combo_bar_view.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "characters/chapters/chapter_controller.h"
#include "characters/collection/character_items_controller.h"
#include "config/config_controller.h"
#include "contests/pigs/combo_pig_controller.h"
#include "effects/effects_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "gameplay/powerups/effects/freeze_controller.h"
#include "progression/combo/combo_bar_controller.h"
#include "services/ads/ad_controller.h"
#include "services/analytics/analytics_manager.h"
#include "tutorial/ftue_configs.h"

namespace Pellmar::Progression {

using Gameplay::LevelController;
using Gameplay::LevelPacksModel;

PELLMAR_REGISTER(ComboBarView)
PELLMAR_REGISTER(ComboExtraCoinsButton)

void ComboBarView::OnEnable() {
  Listen(PowerUpFreezeController::OnTimeFrozen, &Self::FreezeBar);
  ComboBarController& combo = *ComboBarController::Instance();
  Listen(combo.OnBarUpdate, &Self::ComboBarUpdate);
  Listen(combo.OnMultiplierIncreased, &Self::SetComboMultiplier);
  Listen(combo.OnMultiplierReset, &Self::ComboMultiplierReset);
  Listen(LevelController::OnLevelBeginLoad, &Self::OnLevelBeginLoad);
  FreezeBar(false);
  // The top bar may be switched on only after its level has begun to load.
  OnLevelBeginLoad(LevelController::Instance()->CurrentLevel());
  // Events raised before the view was enabled were missed, so the state is read from the model.
  // `Merge` is not triggered here, as no match was made.
  SetBarFill(combo.Model().BarFill);
  MultiplierAnimator->SetInteger("Multiplier", combo.Multiplier());
}

void ComboBarView::OnLevelBeginLoad(const LevelKey& level) {
  // This lets the first sound of a level play even when it has the index that was played last in
  // the level before.
  currentMultiplier = -1;
  Show(LevelPacksModel::Instance()->GetLevelNumber(level) >=
       Config<FTUE::FTUEConfigs>().ComboFTUEConfig.ComboFTUELevel);
}

void ComboBarView::Show(bool shown) {
  CanvasGroup& group = *Get<CanvasGroup>();
  // Only alpha and input change, so a hidden view goes on listening and can show itself at the
  // next level load.
  group.Alpha = shown ? 1 : 0;
  group.TakesInput = shown;
}

void ComboBarView::ComboBarUpdate(float fill) {
  const float step = BarUpdateSpeed * Clock::Delta();
  // Moves at most one step toward the target. At speed 1 and a frame of 0.02 seconds, a bar at 0.4
  // goes to 0.42 for a target of 1, and lands exactly on a target of 0.41. The controller repeats
  // the event on each frame while an active bar holds something, even at speed 0, so the bar
  // catches up.
  SetBarFill(std::clamp(fill, Bar->CurrentFill() - step, Bar->CurrentFill() + step));
}

void ComboBarView::SetComboMultiplier(int multiplier) {
  Multiplier = multiplier;
  MultiplierAnimator->SetInteger("Multiplier", Multiplier);
  MultiplierAnimator->SetTrigger("Merge");
}

void ComboBarView::ComboMultiplierReset(bool level_start) {
  if (!level_start) AudioManager::PlaySFX(AudioConsts::COMBO_RESET);
  // Skips the step limit of `ComboBarUpdate`, so a lost combo does not sink slowly.
  SetBarFill(0);
  SetComboMultiplier(1);
}

void ComboBarView::SpawnCoin(int index) {
  if (ComboBarController::Instance()->Locked()) return;
  HapticsController::PlayVibration(HapticPreset::LightImpact);
  // `at` throws for an index without a slot, so the indices in the animation must fit
  // `CoinsSlots`.
  EffectsController::Instance()->ShowEffect("VFX_ComboCoinParticles", CoinsSlots.at(index)->Position(),
                                            {.Placing = EffectPlacing::UI});
}

void ComboBarView::MultiplierSound(int index) {
  // Repeated calls with one index are heard once, until another index or a level load comes
  // between.
  if (std::exchange(currentMultiplier, index) != index) AudioManager::PlaySFX(AudioConsts::UI_COMBO_BAR_LEVEL, index);
}

void ComboExtraCoinsButton::OnEnable() {
  const ComboPigController& pig = *ComboPigController::Instance();
  // Logged when the offer appears, whether or not it is clicked.
  Analytics::AnalyticsManager::LogExtraCoinsRewarded(LevelController::Instance()->CurrentLevelNumber(),
                                                     pig.ExtraCoins(), pig.PigCapacity());
}

void ComboExtraCoinsButton::OnButtonClick() {
  Base::OnButtonClick();
  // Read at the click, so the video is asked for what the pig reports then, not for the number in
  // the text.
  const int coins = ComboPigController::Instance()->ExtraCoins();
  Ads::AdController::Instance()->ShowRewardVideo(
      {.RewardedAdType = RewardedAdType::PigMax, .Amount = coins, .Reward = coins});
}

LevelKey ComboExtraCoinsButton::CurrentLevel() {
  return LevelPacksModel::Instance()->CurrentLevel();
}

int ComboExtraCoinsButton::CurrentPack() {
  return CharacterItems::CharacterItemsController::Instance()->CurrentPack();
}

int ComboExtraCoinsButton::CurrentChapter() {
  const auto chapter = ChapterController::GetChapterDataByLevel(CurrentLevel());
  return chapter ? chapter->ChapterNo : 0;
}

}  // namespace Pellmar::Progression
