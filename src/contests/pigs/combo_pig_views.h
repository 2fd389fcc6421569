#pragma once

#include "economy/coins/economy_system_vfx.h"
#include "effects/particle_receivers.h"
#include "progression/combo/combo_bar_view.h"

namespace Pellmar {

/// The pig of a level's top bar. It counts the coins that land on it, and so follows the bank a moment late.
class ComboPigTopBarView : public Component {
  PELLMAR_CLASS(ComboPigTopBarView, Component)

 public:
  static constexpr const char* COIN_ADDED = "CoinPig_Added";
  static constexpr const char* COIN_ADDED_MAX = "CoinPig_Max_Added";
  static constexpr const char* COIN_ADDED_GOLD = "CoinPig_Gold_Added";

  void Init();
  void Show(bool shown) { SetActive(shown); }
  void UpdateCounter(int coins);
  void SetFull(bool full);
  void SetGold(bool gold);

 private:
  void OnCreate() override;
  void OnEnable() override;

  void OnLevelBeginLoad(const LevelKey& level);
  void OnParticlesHit(int count, const Ref<Node>& particles);
  void OnCoinsAdded(int coins);
  void OnCoinsRemoved(int coins) { UpdateCounter(Coins - coins); }
  void OnGoldenPigActivated() { SetGold(true); }
  void OnLastCoin();
  void SetFlag(std::string_view name, bool value) const;

  Ref<Text> CounterText;
  Ref<ParticlesColliderController> ColliderController;
  int Coins = 0;
  bool Max = false;
  bool Gold = false;
  bool PlayedPiggyBankMaxSFX = false;

  PELLMAR_FIELDS(CounterText, ColliderController)
  PELLMAR_OPERATIONS(Show)
};

/// The pig of the level's end screen, which that screen drives. Times are in seconds.
class ComboPigEndLevelView : public Component {
  PELLMAR_CLASS(ComboPigEndLevelView, Component)

 public:
  void ResetView();
  void SetCollectedCoins(int collected_coins);
  void SetExtraCoins(int extra_coins);
  void SetCount(int count, int max, float time);
  void AddExtraCoins(int coins, float time);
  /// Jumps to the end.
  void ForceUpdate();

 private:
  void SetFill(float fill);
  void ShowCount(int count);
  void CountTo(int count, float time);

  Ref<Image> ProgressBar;
  Ref<Image> ProgressBarHighlight;
  Ref<CvMultipleText> CoinsCountText;
  Ref<Progression::ComboExtraCoinsButton> ComboExtraCoinsButton;
  Ref<ParticlesController> ExtraCoins;
  Ref<Economy::EconomySystemVFX> CoinsConfetti;
  int CollectedCoinsCount = 0;
  int shown_count_ = 0;

  PELLMAR_FIELDS(ProgressBar, ProgressBarHighlight, CoinsCountText, ComboExtraCoinsButton, ExtraCoins, CoinsConfetti)
};

}  // namespace Pellmar
