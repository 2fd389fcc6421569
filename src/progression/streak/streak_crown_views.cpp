/*
 * Draws the streak as one visible crown on the play button, and as a filling bar with changing
 * crowns in the larger view. Both listen to OnStreakChanged while enabled and also fetch the
 * current value if the controller is ready. In the larger view SetStreak only starts the tweens;
 * the crowns follow from the fill as it moves. The info button opens the crown popup.
 */
#include "progression/streak/streak_crown_views.h"

#include "audio/audio_manager.h"
#include "engine/tween/tween.h"
#include "gameplay/levels/level_packs_model.h"
#include "progression/streak/streak_crown_controller.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::Progression {
namespace {

StreakCrownController& Crown() {
  return *StreakCrownController::Instance();
}

// An index with no crown hides them all.
void ShowOnly(const std::vector<Ref<Node>>& crowns, int shown) {
  for (int index = 0; index < std::ssize(crowns); ++index) crowns[index]->SetActive(index == shown);
}

}  // namespace

PELLMAR_REGISTER(StreakCrownPlayButtonView)
PELLMAR_REGISTER(StreakCrownView)
PELLMAR_REGISTER(StreakCrownInfoButton)

void StreakCrownPlayButtonView::OnEnable() {
  Listen(StreakCrownController::OnStreakChanged, &Self::SetStreak);
  // A change announced before this view was enabled would otherwise be missed. Before Initialize
  // there is no loaded value to show, and its event will bring one.
  if (Crown().Initialized()) SetStreak(Crown().Streak());
}

void StreakCrownPlayButtonView::SetStreak(float streak) {
  ShowOnly(Crowns, static_cast<int>(streak));
}

void StreakCrownView::OnEnable() {
  Listen(StreakCrownController::OnStreakChanged, &Self::SetStreak);
  LockedGO->SetActive(!Crown().Unlocked());
  if (Crown().Initialized()) SetStreak(Crown().Streak());
  if (Crown().Unlocked()) return;
  // One past the pack's level count: a pack of 20 levels shows 21.
  const int level = Gameplay::LevelPacksModel::Instance()->NumLevels(Gameplay::LevelPacksHelper::PACK_AUDREY) + 1;
  for (const auto& text : LockedTextMeshes) text->SetTextByKeyInt("UNLOCK_LEVEL_X", level);
}

void StreakCrownView::SetStreak(float streak) {
  AudioManager::PlaySFX(AudioConsts::UI_STREAK_BAR_INCREASED);
  // The cap is 0 until the controller is initialized, so the division needs the test. A streak of
  // 2 out of 3 fills two thirds.
  const float fill = Crown().MaxStreak() > 0 ? Clamp01(streak / Crown().MaxStreak()) : 0;
  // A tween still running from an earlier change would go on writing the same fill.
  Tweens::Kill(ProgressBar);
  Tweens::Kill(ProgressBarHighlight);
  // The callback captures this view, so the tween is bound to the time that the view is enabled.
  Tweens::Fill(ProgressBar, fill, FillTime).OnUpdate([this] { OnProgressBarUpdate(); }).Until(WhileEnabled());
  Tweens::Fill(ProgressBarHighlight, fill, FillTime).Until(WhileEnabled());
}

void StreakCrownView::OnProgressBarUpdate() {
  // The fill is turned back into a streak and its fraction dropped: half of a cap of 3 is 1.5 and
  // shows crown 1.
  const int crown = static_cast<int>(ProgressBar->FillAmount * Crown().MaxStreak());
  ShowOnly(Crowns, crown);
  if (crown >= std::ssize(Crowns)) return;
  // This runs on each tween update, so CurrentCrown limits the sound to a change of crown.
  // Reaching crown 1 is silent; falling back to 0 is not.
  if (crown != CurrentCrown && crown != 1) AudioManager::PlaySFX(AudioConsts::UI_STREAK_LEVEL_ACHIEVED);
  CurrentCrown = crown;
}

void StreakCrownInfoButton::OnButtonClick() {
  Base::OnButtonClick();
  PopUpsManager::ShowPopUp(PopUpType::StreakCrown);
  AudioManager::PlaySFX(AudioConsts::UI_POP_UP_STREAK);
}

}  // namespace Pellmar::Progression
