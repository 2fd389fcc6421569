#pragma once

#include "economy/coins/economy_system_vfx.h"
#include "ui/popups/pop_up.h"
#include "ui/widgets/cv_progress_bar.h"
#include "ui/widgets/cv_timer.h"

namespace Pellmar {

/// The golden pig while it fills.
class GoldenPigInProgressPopUp : public PopUp {
  PELLMAR_CLASS(GoldenPigInProgressPopUp, PopUp)

 public:
  static int CurrentCoins();
  static int MaxCoins();

  void Initialize() override;
  void ToggleLockedButtonInfo() { LockedButtonInfo->SetActive(!LockedButtonInfo->IsActiveSelf()); }
  void Close() override;
  void AppearSound() override;

 private:
  void OnEnable() override;

  Ref<CvProgressBar> ProgressBar;
  Ref<Node> LockedButtonInfo;
  Ref<TessivTmpUiText> RequiredCoinsInfoText;

  PELLMAR_FIELDS(ProgressBar, LockedButtonInfo, RequiredCoinsInfoText)
  PELLMAR_OPERATIONS(ToggleLockedButtonInfo)
};

/// The base of the two popups that offer the full golden pig, and give way to its breaking when it is taken.
class GoldenPigOfferPopUp : public PopUp {
  PELLMAR_CLASS(GoldenPigOfferPopUp, PopUp)

 public:
  void Initialize() override;
  void CloseClicked() override;
  void OnSystemBackHandler() override;
  void AppearSound() override;

 protected:
  void OnEnable() override;
  /// The player has turned it down, and it has begun to close.
  virtual void OnDeclined() = 0;

 private:
  void OnPigBroken();

  Ref<CvMultipleText> CoinsText;
  Ref<Text> TimeRewardText;

  PELLMAR_FIELDS(CoinsText, TimeRewardText)
};

class GoldenPigFullPopUp : public GoldenPigOfferPopUp {
  PELLMAR_CLASS(GoldenPigFullPopUp, GoldenPigOfferPopUp)

 public:
  void Initialize() override;

 private:
  void OnDeclined() override;
};

/// The last chance: closing it loses the golden pig's coins.
class GoldenPigConfirmationPopUp : public GoldenPigOfferPopUp {
  PELLMAR_CLASS(GoldenPigConfirmationPopUp, GoldenPigOfferPopUp)

 private:
  void OnDeclined() override;
};

/// Plays the breaking of the pig, and closes by itself.
class GoldenPigBreakPopUp : public PopUp {
  PELLMAR_CLASS(GoldenPigBreakPopUp, PopUp)

 public:
  void Initialize() override;
  void AppearSound() override;
  void PigBreak() const;

 private:
  void OnEnable() override;

  Ref<Economy::EconomySystemVFX> EconomySystemVFX;

  PELLMAR_FIELDS(EconomySystemVFX)
  PELLMAR_OPERATIONS(PigBreak)
};

/// The time for which the combo pig still has no limit.
class GoldenPigActivePopUp : public PopUp {
  PELLMAR_CLASS(GoldenPigActivePopUp, PopUp)

 public:
  void Initialize() override;
  void PlayPressed();

 private:
  Ref<CvTimer> GoldenPigTimer;

  PELLMAR_FIELDS(GoldenPigTimer)
  PELLMAR_OPERATIONS(PlayPressed)
};

}  // namespace Pellmar
