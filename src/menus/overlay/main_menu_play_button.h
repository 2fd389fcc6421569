#pragma once

#include "types/level_difficulty.h"
#include "ui/buttons/corvane_button.h"

namespace Pellmar::UI {

/// The menu's big button, labelled with the next level. Its animator has the bool "HasHearts", the integer "Difficulty"
/// and the trigger "PoweredUp"; its node also carries the labels' fan-out and a collider for flying rewards.
class MainMenuPlayButton : public CorvaneButton {
  PELLMAR_CLASS(MainMenuPlayButton, CorvaneButton)

 public:
  static inline Event<> OnPlayButtonPressed;
  /// The one created last.
  static Ref<MainMenuPlayButton> Instance() { return instance_; }

  /// The one way into a level from the menus: the level-begin popup, or the refill popup when no life is left.
  static void TryShowLevelBeginPopUp();
  static void LoadLevelBeginPopUp(LevelDifficulty difficulty);
  static int LevelNumber();
  static LevelDifficulty CurrentDifficulty();

  /// Takes effect once the button is active.
  void Initialize();
  bool IsReady() const { return IsActiveAndEnabled(); }
  void SetDifficulty(LevelDifficulty difficulty);
  void LoadDirectlyGameplay();
  void OnButtonClick() override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  Routine ShowLevelWhenReady();
  void OnLivesSystemNumber();
  void OnParticleHit();

  static inline Ref<MainMenuPlayButton> instance_;

  PELLMAR_OPERATIONS(SetDifficulty, LoadDirectlyGameplay)
};

}  // namespace Pellmar::UI
