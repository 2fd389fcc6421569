#pragma once

#include <string>

#include "effects/effect.h"
#include "engine/animation/animator.h"
#include "ui/widgets/cv_multiple_text.h"

namespace CorvaneGames::VFX {

/// A floating "+12". With a multiplier it shows the plain amount first, until its animation calls `Multiply`.
class AmmountFeedbackEffect : public Effect {
  PELLMAR_CLASS(AmmountFeedbackEffect, Effect)

 public:
  /// `number` is the amount after multiplying.
  void Init(float number, int multiplier);
  void Multiply() { ShowAmount(Ammount); }

 protected:
  void OnEnable() override { ShowMultiplier(); }

 private:
  void ShowAmount(float amount);
  void ShowMultiplier();

  Ref<CvMultipleText> MultiplierText;
  /// The own node's unless set.
  Ref<CvMultipleText> Text;
  float Ammount = 0;
  int Multiplier = 1;

  PELLMAR_FIELDS(MultiplierText, Text)
  PELLMAR_OPERATIONS(Multiply)
};

/// A floating text, which the caller has localized.
template <class Texts>
class FloatingTextEffect : public Effect {
  PELLMAR_CLASS(FloatingTextEffect, Effect)

 public:
  static constexpr const char* DEFAULT_STATE = "Default";

  Ref<Texts> Text;

  void Init(const std::string& text) { Text->SetText(text); }
  void Restart() { Get<Animator>()->SetTrigger(DEFAULT_STATE); }
  /// From the beginning, whether or not it is playing.
  void Replay() {
    if (GetNode().IsActiveSelf()) Restart();
    StartEffect();
  }

  PELLMAR_FIELDS(Text)
};

class TextFeedbackEffect : public FloatingTextEffect<CvMultipleText> {
  PELLMAR_CLASS(TextFeedbackEffect, FloatingTextEffect<CvMultipleText>)
};

class TessivTextFeedbackEffect : public FloatingTextEffect<CvMultipleTextTessiv> {
  PELLMAR_CLASS(TessivTextFeedbackEffect, FloatingTextEffect<CvMultipleTextTessiv>)
};

}  // namespace CorvaneGames::VFX
