/*
 * Runs the menu's play button, whose label and look follow the current level and the player's
 * lives. A press leads to the level's begin popup, or to the refill popup when there are no
 * hearts. The label and difficulty are set by a coroutine that `Initialize` starts, while the
 * hearts state follows the notices of the lives system from enabling on.
 */
#include "menus/overlay/main_menu_play_button.h"

#include "audio/haptics_controller.h"
#include "core/coroutine_manager.h"
#include "economy/lives/lives_system_controller.h"
#include "effects/particle_receivers.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "menus/level/level_label.h"
#include "menus/popups/level_begin_pop_up.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/widgets/cv_multiple_text.h"

namespace Pellmar::UI {
namespace {

using Gameplay::LevelPacksModel;
using Gameplay::LivesSystemController;

constexpr int BehindOtherPopUps = 0;

bool HasHearts() {
  const LivesSystemController& lives = *LivesSystemController::Instance();
  // Infinite lives count even when the number is 0.
  return lives.Lives() > 0 || lives.Infinite();
}

}  // namespace

PELLMAR_REGISTER(MainMenuPlayButton)

void MainMenuPlayButton::TryShowLevelBeginPopUp() {
  if (HasHearts()) return LoadLevelBeginPopUp(CurrentDifficulty());
  PopUpsManager::ShowPopUp(PopUpType::ReffilLives, false, BehindOtherPopUps);
}

void MainMenuPlayButton::LoadLevelBeginPopUp(LevelDifficulty difficulty) {
  using Pellmar::PopUps::LevelBeginPopUp;
  const auto fits = [difficulty](const LevelBeginPopUp& popup) { return popup.LevelDifficulty == difficulty; };
  PopUpsManager::ShowPopUp<LevelBeginPopUp>(fits, fits, BehindOtherPopUps);
}

int MainMenuPlayButton::LevelNumber() {
  return LevelPacksModel::Instance()->GetCurrentLevelNumber();
}

LevelDifficulty MainMenuPlayButton::CurrentDifficulty() {
  return LevelPacksModel::Instance()->CurrentLevelDifficulty();
}

void MainMenuPlayButton::OnCreate() {
  Base::OnCreate();
  instance_ = this;
}

void MainMenuPlayButton::OnEnable() {
  Base::OnEnable();
  Listen(Get<ParticlesColliderController>()->OnParticlesEntered, [this] { OnParticleHit(); });
  Listen(LivesSystemController::OnLivesNumberChanged, [this] { OnLivesSystemNumber(); });
  // Lives that are already initialized may bring no further notice, so their state is read once
  // here; otherwise the first notice sets it.
  if (LivesSystemController::Instance()->Initialized()) OnLivesSystemNumber();
}

void MainMenuPlayButton::Initialize() {
  CoroutineManager::StartCoroutine(ShowLevelWhenReady(), this);
}

// Checks once a frame and touches the label and animator only when ready. Level 12 of the normal
// packs gives "LEVEL_X" with 12; one above the infinite base gives "ROUND_X" with its own count.
Routine MainMenuPlayButton::ShowLevelWhenReady() {
  while (!IsReady()) co_await NextFrame();
  const LevelLabel label(LevelNumber());
  Get<CvMultipleAlphaNumericTextTessiv>()->SetTextByKey(label.Key, label.Number);
  SetDifficulty(CurrentDifficulty());
}

void MainMenuPlayButton::SetDifficulty(LevelDifficulty difficulty) {
  // The animator receives the enum's numeric value, so reordering `LevelDifficulty` would change
  // which look it picks.
  Animator()->SetInteger("Difficulty", static_cast<int>(difficulty));
}

void MainMenuPlayButton::LoadDirectlyGameplay() {
  // Goes past both the hearts check and the begin popup.
  Gameplay::LevelController::Instance()->LoadLevel();
}

void MainMenuPlayButton::OnButtonClick() {
  Base::OnButtonClick();
  OnPlayButtonPressed();
  TryShowLevelBeginPopUp();
}

void MainMenuPlayButton::OnLivesSystemNumber() {
  Animator()->SetBool("HasHearts", HasHearts());
}

void MainMenuPlayButton::OnParticleHit() {
  HapticsController::PlayVibration(HapticPreset::MediumImpact);
  Animator()->SetTrigger("PoweredUp");
}

}  // namespace Pellmar::UI
