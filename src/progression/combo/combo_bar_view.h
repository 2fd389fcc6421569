#pragma once

#include "engine/animation/animator.h"
#include "types/level_key.h"
#include "ui/buttons/corvane_button.h"
#include "ui/widgets/cv_multiple_text.h"
#include "ui/widgets/cv_progress_bar.h"

namespace Pellmar::Progression {

/// The combo bar of a level. Its multiplier's animation throws one coin at the pig for each that a match banks.
class ComboBarView : public Component {
  PELLMAR_CLASS(ComboBarView, Component)

 public:
  void Show(bool shown);
  void FreezeBar(bool frozen) { FrozenBar->SetActive(frozen); }
  void SetBarFill(float fill) { Bar->SetFill(fill, true); }
  void SetComboMultiplier(int multiplier);

  void SpawnCoin(int index);
  void MultiplierSound(int index);

 private:
  void OnEnable() override;
  void OnLevelBeginLoad(const LevelKey& level);
  void ComboBarUpdate(float fill);
  void ComboMultiplierReset(bool level_start);

  Ref<CvProgressBar> Bar;
  Ref<Animator> MultiplierAnimator;
  /// Bars a second.
  float BarUpdateSpeed = 1;
  std::vector<Ref<Node>> CoinsSlots;
  Ref<Image> FrozenBar;
  /// The one whose sound was played last.
  int currentMultiplier = -1;
  int Multiplier = 1;

  PELLMAR_FIELDS(Bar, MultiplierAnimator, BarUpdateSpeed, CoinsSlots, FrozenBar)
  PELLMAR_OPERATIONS(SpawnCoin, MultiplierSound)
};

/// Offers the coins that did not fit into the pig for a video. The level's end screen grants them.
class ComboExtraCoinsButton : public CorvaneButton {
  PELLMAR_CLASS(ComboExtraCoinsButton, CorvaneButton)

 public:
  void OnButtonClick() override;
  void SetExtraCoinsAmmount(int extra_coins) { ExtraCoinsText->SetText(fmt::format("+{0}", extra_coins)); }
  static LevelKey CurrentLevel();
  static int CurrentPack();
  /// 0 for a level that is in no chapter.
  static int CurrentChapter();

 private:
  void OnEnable() override;

  Ref<CvMultipleText> ExtraCoinsText;

  PELLMAR_FIELDS(ExtraCoinsText)
};

}  // namespace Pellmar::Progression
