#pragma once

#include "effects/particles_controller.h"
#include "ui/popups/pop_up.h"

namespace CorvaneFramework::Tessiv {
class TessivAlphaNumericText;
}
namespace CorvaneGames::UI {
class CvTimer;
}
namespace Pellmar {
class ComboPigEndLevelView;
}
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

  // Whichever the scene has first, active or not.
  static Ref<ScoreParticlesController> ScoreParticles() { return Scenes::Find<ScoreParticlesController>(Search::All); }
  static Ref<TimeParticlesController> TimeParticles() { return Scenes::Find<TimeParticlesController>(Search::All); }
  static Ref<BooksParticlesController> BooksParticles() { return Scenes::Find<BooksParticlesController>(Search::All); }

  void Initialize() override;
  void OnSystemBackHandler() override { OnClickContinue(); }

  // For buttons.
  void OnClickContinue();
  void Skip();
  void PigNoThanks();
  /// Does nothing: the score cannot be doubled.
  void OnClickDoubleScoreRV() {}
  void LoadNextLevel();

  // For the animation.
  void InitializeScore();
  void StartComboPigProgress();
  void RewardedAdsCoinsAdded();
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
  void InitializePig();
  void InitializeStarProgress();
  void SkipPig();
  void SkipToEnd();
  void PigMaxRewardedAdClosed(const Ads::RewardedAdInfo& info);
  void GiveMaxCoins();
  void DeclineExtraCoins();
  void CurrencyParticlesCollided();

  Ref<TessivAlphaNumericText> LevelNumber;
  Pellmar::UI::LevelCompleteState LevelCompleteState = Pellmar::UI::LevelCompleteState::InitialText;
  Ref<Pellmar::ComboPigEndLevelView> ComboPigEndLevelView;
  float ComboPigProgressTweenTime = 2;
  std::vector<Ref<Node>> GoldenPigParts;
  Ref<Node> NormalPigConfeti;
  Ref<Node> GoldenPigConfeti;
  Ref<CvTimer> GoldenPigTimer;
  Ref<Pellmar::UI::BonusItemController> BonusItemController;
  Ref<Progression::ProgressView> ProgressView;
  Ref<ParticlesController> CurrencyParticleController;

  /// The pig as the popup found it.
  int ComboPigCoins = 0;
  int ComboPigCapacity = 0;
  int ExtraCoins = 0;
  /// The extra coins have gone neither to the player nor to the golden pig yet.
  bool extra_coins_open_ = false;

  PELLMAR_FIELDS(LevelNumber, LevelCompleteState, ComboPigEndLevelView, ComboPigProgressTweenTime, GoldenPigParts,
                 NormalPigConfeti, GoldenPigConfeti, GoldenPigTimer, BonusItemController, ProgressView,
                 CurrencyParticleController)
  PELLMAR_OPERATIONS(OnClickContinue, Skip, PigNoThanks, OnClickDoubleScoreRV, LoadNextLevel, InitializeScore,
                     StartComboPigProgress, RewardedAdsCoinsAdded, PigHide, StartProgress, ProgressFinished,
                     BigStarHitSelf, PlayLevelCompleteSFX, PlayStarSFX, PlayWalletCountSFX, PlayWalletMaxSFX)
};

}  // namespace Pellmar::UI

namespace Pellmar {

/// Marks the place that the end screen's particles fly to.
class LevelCompleteParticleTrigger : public Component {
  PELLMAR_CLASS(LevelCompleteParticleTrigger, Component)

 public:
  Ref<ParticleTarget> Collider() const { return Get<ParticleTarget>(); }
};

}  // namespace Pellmar
