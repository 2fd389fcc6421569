#pragma once

#include "ui/popups/pop_up.h"

namespace CorvaneFramework::Tessiv {
class TessivAlphaNumericText;
}
namespace CorvaneGames::UI {
class CvTimer;
}
namespace Pellmar {}
namespace Pellmar::Ads {
struct RewardedAdInfo;
}
namespace Pellmar::Progression {
class ProgressView;
}

namespace Pellmar::UI {

class BonusItemController;

/// The section of the celebration that is playing, which decides what a tap skips.
PELLMAR_ENUM(LevelCompleteState, Pig, Score, InitialText)

/// The celebration of a win. What the level pays has been granted already, except for the coins above the pig's
/// capacity, which the player gets for a video or else leaves to the golden pig. Its animation sets the pace.
class LevelCompleteUIController : public PopUp {
  PELLMAR_CLASS(LevelCompleteUIController, PopUp)

 public:
  static inline Event<> OnPigHidden;

  /// By way of an interstitial, when one is due.
  static void GoToHome(int level_number);

  void Initialize() override;
  void OnSystemBackHandler() override { OnClickContinue(); }

  // For buttons.
  void OnClickContinue();
  /// Does nothing: the score cannot be doubled.
  void OnClickDoubleScoreRV() {}
  void LoadNextLevel();

  // For the animation.
  void InitializeScore();
  void PigHide() { OnPigHidden(); }
  void StartProgress();
  void ProgressFinished();
  void BigStarHitSelf();
  void PlayLevelCompleteSFX();
  void PlayStarSFX();
  void PlayWalletCountSFX();
  void PlayWalletMaxSFX();

 private:
  void OnEnable() override;
  void InitializeStarProgress();

  Ref<TessivAlphaNumericText> LevelNumber;
  Pellmar::UI::LevelCompleteState LevelCompleteState = Pellmar::UI::LevelCompleteState::InitialText;
  std::vector<Ref<Node>> GoldenPigParts;
  Ref<Node> NormalPigConfeti;
  Ref<Node> GoldenPigConfeti;
  Ref<CvTimer> GoldenPigTimer;
  Ref<Pellmar::UI::BonusItemController> BonusItemController;
  Ref<Progression::ProgressView> ProgressView;

  PELLMAR_FIELDS(LevelNumber, LevelCompleteState, GoldenPigParts, NormalPigConfeti, GoldenPigConfeti, GoldenPigTimer,
                 BonusItemController, ProgressView)
  PELLMAR_OPERATIONS(OnClickContinue, OnClickDoubleScoreRV, LoadNextLevel, InitializeScore, PigHide, StartProgress,
                     ProgressFinished, BigStarHitSelf, PlayLevelCompleteSFX, PlayStarSFX, PlayWalletCountSFX,
                     PlayWalletMaxSFX)
};

}  // namespace Pellmar::UI
