/*
 * Writes a floating amount and, for a multiplier of 2 or more, the multiplier text together with
 * its animation trigger.
 */
#include "effects/feedback_effects.h"

namespace CorvaneGames::VFX {

PELLMAR_REGISTER(AmmountFeedbackEffect)
PELLMAR_REGISTER(TextFeedbackEffect)
PELLMAR_REGISTER(TessivTextFeedbackEffect)

void AmmountFeedbackEffect::Init(float number, int multiplier) {
  Multiplier = multiplier;
  Ammount = number;
  // A `number` of 12 with multiplier 3 first reads "+4", and `Multiply` later shows "+12". The
  // lower bound of 1 prevents a division by zero.
  ShowAmount(number / static_cast<float>(std::max(multiplier, 1)));
  ShowMultiplier();
}

void AmmountFeedbackEffect::ShowAmount(float amount) {
  if (!Text) Text = Get<CvMultipleText>();
  Text->SetText(fmt::format("+{:.7g}", amount));
}

void AmmountFeedbackEffect::ShowMultiplier() {
  if (!MultiplierText || Multiplier < 2) return;
  MultiplierText->SetText(fmt::format("{}x", Multiplier));
  Get<Animator>()->SetTrigger("Multiplied");
}

}  // namespace CorvaneGames::VFX
