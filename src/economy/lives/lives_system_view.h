#pragma once

#include "economy/lives/lives_system_model.h"
#include "ui/buttons/corvane_button.h"
#include "ui/widgets/cv_multiple_text.h"

namespace Pellmar::Gameplay {

/// The lives counter, with the time to the next life or to the end of the unlimited ones.
class LivesSystemView : public Component {
  PELLMAR_CLASS(LivesSystemView, Component)

 public:
  void RefreshCounter(const LivesSystemModel& model);
  void RefreshTimer(const LivesSystemModel& model);

 private:
  void OnEnable() override;
  void OnGained() const;
  void OnLost() const { Animate("Heart_Remove"); }
  void Animate(const std::string& state) const;

  Ref<CvMultipleText> LivesText;
  Ref<TessivTmpUiText> TimerText;
  Ref<Node> InfiniteIcon;

  PELLMAR_FIELDS(LivesText, TimerText, InfiniteIcon)
};

/// Opens the refill popup while a life is missing.
class PlusLivesButton : public CorvaneButton {
  PELLMAR_CLASS(PlusLivesButton, CorvaneButton)

 public:
  void OnButtonClick() override;

 private:
  void OnEnable() override;
  void Refresh(const LivesSystemModel& model) { SetButtonEnabled(model.CanGainLife(), true); }
};

}  // namespace Pellmar::Gameplay
