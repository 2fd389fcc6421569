#pragma once

#include "offers/offer_floating_button.h"
#include "ui/widgets/cv_multiple_text.h"

namespace Pellmar::Ads {
struct RewardedAdInfo;
}  // namespace Pellmar::Ads

namespace Pellmar::Offers {

/// Offers the help in a popup that leads into a level. Its animator has the bools "Enabled" and "Info", and the trigger
/// "WatchAD", whose animation ends in `PlayLevelWithNeighborHelp`.
class NeighborHelpButtonView : public Component {
  PELLMAR_CLASS(NeighborHelpButtonView, Component)

 public:
  /// The host locks its input on the first, and starts the level on the second.
  Event<> OnHelpClaimed;
  Event<> OnPlay;

  /// The help is due and there is a video.
  static bool IsHelpEnabled();
  void ButtonUpdate();
  void PlayPressed();
  void InfoPressed();
  void PlayLevelWithNeighborHelp() const { OnPlay(); }

 private:
  void OnEnable() override;
  void TimerUpdate();
  void RewardedAdClosed(const Ads::RewardedAdInfo& info);

  Ref<CorvaneButton> PlayButton;
  Ref<CorvaneButton> InfoButton;
  Ref<TessivTmpUiText> TimerText;

  PELLMAR_FIELDS(PlayButton, InfoButton, TimerText)
  PELLMAR_OPERATIONS(PlayLevelWithNeighborHelp)
};

/// Announces the level at which the help begins.
class NeighborHelpFloatingButton : public OfferFloatingButton {
  PELLMAR_CLASS(NeighborHelpFloatingButton, OfferFloatingButton)

 public:
  void OnButtonClick() override;

 private:
  bool HasOffer() const override;
  void OnEnable() override;

  Ref<CvMultipleAlphaNumericTextTessiv> UnlockLevelTextMesh;

  PELLMAR_FIELDS(UnlockLevelTextMesh)
};

}  // namespace Pellmar::Offers
