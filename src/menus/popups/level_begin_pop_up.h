#pragma once

#include "engine/canvas/controls.h"
#include "types/level_difficulty.h"
#include "ui/popups/pop_up.h"
#include "ui/widgets/cv_multiple_text.h"

namespace Pellmar::Offers {
class BannerOfferView;
class FirstTryRewardView;
class NeighborHelpButtonView;
struct BannerOfferConfig;
}  // namespace Pellmar::Offers

namespace Pellmar::PopUps {

/// Comes before every level, and starts it. There is one template for each difficulty.
class LevelBeginPopUp : public PopUp {
  PELLMAR_CLASS(LevelBeginPopUp, PopUp)

 public:
  /// Each time one is set up.
  static inline Event<> OnLevelBeginPopUp;

  Pellmar::LevelDifficulty LevelDifficulty = Pellmar::LevelDifficulty::Easy;

  /// Fills in the level, its offers and its help.
  void Prepare();
  /// Asks for one when it is null.
  void InitializeBannerOffer(const Offers::BannerOfferConfig* offer) const;
  void ShowBonusTag() const;
  /// Once for each showing.
  void OnPlayClicked();
  void OnHelpClaimed() { InputLocked(true); }
  void Close() override;
  void AppearSound() override;
  void OnSystemBackHandler() override;

 private:
  void OnEnable() override;
  /// The cover that hides the switch to the level.
  static void PrepareCover();
  Routine LoadLevelCoroutine();
  void ShowShoppingRunDetails();

  Ref<CvMultipleAlphaNumericTextTessiv> LevelNumberLabel;
  Ref<Button> PlayButton;
  Ref<Node> StreakCrownView;
  Ref<Offers::NeighborHelpButtonView> NeighborsHelpButton;
  Ref<Offers::BannerOfferView> BannerOfferView;
  Ref<Offers::FirstTryRewardView> FirstTryRewardView;

  Ref<PopUp> ShoppingRunBottomBarPopUp;
  bool leaving_ = false;

  PELLMAR_FIELDS(LevelDifficulty, LevelNumberLabel, PlayButton, StreakCrownView, NeighborsHelpButton, BannerOfferView,
                 FirstTryRewardView)
};

}  // namespace Pellmar::PopUps
