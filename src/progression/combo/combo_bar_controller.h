#pragma once

#include <optional>

#include "core/scene_singleton.h"
#include "progression/combo/combo_system_configs.h"

namespace Pellmar::Progression {

struct ComboBarModel {
  /// From 0 to 1.
  float BarFill = 0;
  int Multiplier = 1;
  /// The bar drains.
  bool IsActive = false;
  ComboBarConfigs Config;

  void Reset() { MultiplierReset(); }
  void MultiplierReset();
  void Activate() { IsActive = true; }
  void Deactivate() { IsActive = false; }
  /// These two say whether the multiplier rose.
  bool AddToBar(float amount);
  bool MultiplierUp();
  /// Says whether the bar ran empty.
  bool RemoveFromBar(float amount);
  float DepletionPerSecond() const;
};

/// Rewards quick matching: a match fills the bar and raises the multiplier, which is lost when the bar runs empty.
class ComboBarController : public SceneSingleton<ComboBarController> {
  PELLMAR_CLASS(ComboBarController, SceneSingleton<ComboBarController>)

 public:
  Event<float> OnBarUpdate;
  /// After every match, also at the highest multiplier.
  Event<int> OnMultiplierIncreased;
  /// True at the start of a level.
  Event<bool> OnMultiplierReset;

  /// For every level.
  void Initialize();
  bool Initialized() const { return initialized_; }
  ComboBarModel& Model() { return model_; }

  /// In the game's first level.
  bool Locked() const;
  int Multiplier() const { return model_.Multiplier; }
  int MaxMultiplier() const { return model_.Config.MaxMultiplier; }

  /// The pig banks the multiplier that the match was made at, and then the bar counts it.
  void BankMatch();
  void ItemsMatched();
  void StartBar() { SetDraining(true); }
  void StopBar() { SetDraining(false); }
  /// For `time` seconds, or with 0 until `ResumeBar`.
  void PauseBar(float time);
  void ResumeBar() { SetBarSpeed(1); }
  void SetBarSpeed(float speed) { BarSpeed = speed; }
  void PopupOpened();
  void PopupResumed();

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void SetDraining(bool draining);

  ComboBarModel model_;
  float BarSpeed = 1;
  RoutineHandle pending_resume_;
  std::optional<bool> active_before_popup_;
  bool initialized_ = false;
};

}  // namespace Pellmar::Progression
