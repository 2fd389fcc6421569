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
  /// After every show or hide: a button whose countdown is ticked on change writes it at once on showing.
  virtual void ShownOrHidden(bool /*shown*/) {}

  void OnCreate() override;
  void OnEnable() override { ShowOrHide(); }
  void ShowTimeLeft(TimeSpan time) const;
  /// Shows the button while it has an offer, else hides it, both at once.
  void ShowOrHide();

  Ref<TessivTmpUiText> Timer;

  PELLMAR_FIELDS(Timer)
};

}  // namespace Pellmar::Offers
