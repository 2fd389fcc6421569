/*
 * Declares the widgets for a package of daily rewards. The pop-up view holds a list of day buttons
 * and can answer, for a day's index, its state and its rewards; a day button takes the same two
 * things to show itself. The floating button is a separate view that builds on the common offer
 * button and overrides its hooks.
 */
#pragma once

#include "engine/canvas/image.h"
#include "offers/offer_floating_button.h"
#include "types/reward.h"
#include "ui/popups/pop_up.h"
#include "ui/widgets/cv_multiple_text.h"

namespace Pellmar::Offers {

/// `Unlocking` is the next day, while it is counted down to.
PELLMAR_ENUM(DailyButtonState, Locked, Unlocking, Unlocked, Claimed)

/// One day of the cycle. Its animator has the integer "State" and the bool "Instant".
class DailyPackageDayButton : public CorvaneButton {
  PELLMAR_CLASS(DailyPackageDayButton, CorvaneButton)

 public:
  void Initialize(DailyButtonState state, bool instant, const std::vector<Reward>& rewards);
  void SetState(DailyButtonState state, bool instant);
  // These setters can be const because the widgets are reached through `Ref` handles, so the
  // button's own members stay untouched; `SetState` is not const, as `State` is a plain member.
  void SetIcons(const std::vector<Reward>& rewards) const;
  void SetCount(const std::vector<Reward>& rewards) const;
  /// Names the rewards that the player has not met yet.
  void SetNames(const std::vector<Reward>& rewards) const;
  void Reset() const;
  void OnButtonClick() override;

 private:
  void OnEnable() override;
  void RefreshTimer() const;

  Ref<TessivTmpUiText> TimerText;
  std::vector<Ref<Image>> RewardIcons;
  std::vector<Ref<Text>> RewardCounts;
  std::vector<Ref<TessivTmpUiText>> RewardNames;
  // Not in the field list below, so a new button is `Locked` until code gives it another state.
  DailyButtonState State = DailyButtonState::Locked;

  PELLMAR_FIELDS(TimerText, RewardIcons, RewardCounts, RewardNames)
};

class DailyPackagePopUpView : public PopUp {
  PELLMAR_CLASS(DailyPackagePopUpView, PopUp)

 public:
  // Static, like the two after it, so a day can be asked about without a pop-up at hand.
  static DailyButtonState GetState(int index);
  static std::vector<Reward> GetRewards(int index);
  static bool GiftClosed();
  void Reset();
  void AppearSound() override;

 private:
  void OnEnable() override;
  void RefreshButtons(bool instant);

  std::vector<Ref<DailyPackageDayButton>> DailyButtons;
  Ref<TessivTmpUiText> Message;

  PELLMAR_FIELDS(DailyButtons, Message)
};

class DailyPackageFloatingButtonView : public OfferFloatingButton {
  PELLMAR_CLASS(DailyPackageFloatingButtonView, OfferFloatingButton)

 public:
  void OnButtonClick() override;

 private:
  bool HasOffer() const override;
  void ShownOrHidden(bool shown) override;
  void OnEnable() override;
  void Refresh();

  Ref<CvMultipleAlphaNumericTextTessiv> UnlockLevelTextMesh;
  Ref<Engine::Animator> DailyPackageButtonAnimator;

  PELLMAR_FIELDS(UnlockLevelTextMesh, DailyPackageButtonAnimator)
};

}  // namespace Pellmar::Offers
