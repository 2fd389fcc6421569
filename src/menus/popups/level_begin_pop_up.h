#pragma once

#include "engine/canvas/controls.h"
#include "types/level_difficulty.h"
#include "ui/popups/pop_up.h"
#include "ui/widgets/cv_multiple_text.h"

namespace Pellmar::PopUps {

/// Comes before every level, and starts it. There is one template for each difficulty.
class LevelBeginPopUp : public PopUp {
  PELLMAR_CLASS(LevelBeginPopUp, PopUp)

 public:
  /// Each time one is set up.
  static inline Event<> OnLevelBeginPopUp;

  Pellmar::LevelDifficulty LevelDifficulty = Pellmar::LevelDifficulty::Easy;

  void Inititalize();
  /// Once for each showing.
  void OnPlayClicked();
  void OnHelpClaimed() { InputLocked(true); }
  void Close() override;
  void AppearSound() override;
  void OnSystemBackHandler() override;

 private:
  void OnEnable() override;
  Routine LoadLevelCoroutine();
  void ShowShoppingRunDetails();

  Ref<CvMultipleAlphaNumericTextTessiv> LevelNumberLabel;
  Ref<Button> PlayButton;
  Ref<Node> StreakCrownView;

  Ref<PopUp> ShoppingRunBottomBarPopUp;
  bool leaving_ = false;

  PELLMAR_FIELDS(LevelDifficulty, LevelNumberLabel, PlayButton, StreakCrownView)
};

}  // namespace Pellmar::PopUps
