#pragma once

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "services/system/system_canvas.h"

namespace Pellmar::Ads {

/// Shows the ad that the local ad service is running, and passes on what the player does with it.
class HouseAdPanel : public SystemUI::SystemScreen {
  PELLMAR_CLASS(HouseAdPanel, SystemUI::SystemScreen)

 public:
  void OnBack() override { Leave(); }

 private:
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override;
  /// Does nothing while the ad cannot be closed.
  void Leave();
  void Click();

  Ref<Text> Countdown;
  Ref<Image> Progress;

  PELLMAR_FIELDS(Countdown, Progress)
  PELLMAR_OPERATIONS(Leave, Click)
};

/// Opens a panel for each ad of the local ad service.
class HouseAdPresenter : public Component {
  PELLMAR_CLASS(HouseAdPresenter, Component)

  void OnEnable() override;

  Template<HouseAdPanel> InterstitialPanel;
  Template<HouseAdPanel> RewardedPanel;

  PELLMAR_FIELDS(InterstitialPanel, RewardedPanel)
};

}  // namespace Pellmar::Ads
