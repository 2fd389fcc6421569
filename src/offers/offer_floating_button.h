#pragma once

#include "engine/time/time_span.h"
#include "localization/tessiv_text.h"
#include "ui/buttons/corvane_button.h"

namespace Pellmar::Offers {

/// A floating button that comes and goes with its offer. It asks again whenever a menu page is shown.
class OfferFloatingButton : public CorvaneButton {
  PELLMAR_CLASS(OfferFloatingButton, CorvaneButton)

 protected:
  virtual bool HasOffer() const = 0;

  void OnCreate() override;
  void OnEnable() override { ShowOrHide(); }
  void ShowTimeLeft(TimeSpan time) const;

  Ref<TessivTmpUiText> Timer;

  PELLMAR_FIELDS(Timer)

 private:
  void ShowOrHide() { HasOffer() ? Show(true) : Hide(true); }
};

}  // namespace Pellmar::Offers
