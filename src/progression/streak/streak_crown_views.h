#pragma once

#include "engine/canvas/image.h"
#include "localization/tessiv_text.h"
#include "ui/buttons/corvane_button.h"

namespace Pellmar::Progression {

/// Shows the one of its crowns whose index is the streak.
class StreakCrownPlayButtonView : public Component {
  PELLMAR_CLASS(StreakCrownPlayButtonView, Component)

 public:
  void SetStreak(float streak);

 private:
  void OnEnable() override;

  std::vector<Ref<Node>> Crowns;

  PELLMAR_FIELDS(Crowns)
};

/// The streak as a bar, whose crown changes as it fills; or the level at which it unlocks.
class StreakCrownView : public Component {
  PELLMAR_CLASS(StreakCrownView, Component)

 public:
  void SetStreak(float streak);

 private:
  void OnEnable() override;
  void OnProgressBarUpdate();

  std::vector<Ref<Node>> Crowns;
  Ref<Image> ProgressBar;
  Ref<Image> ProgressBarHighlight;
  float FillTime = 1;
  int CurrentCrown = 0;
  Ref<Node> LockedGO;
  std::vector<Ref<TessivAlphaNumericText>> LockedTextMeshes;

  PELLMAR_FIELDS(Crowns, ProgressBar, ProgressBarHighlight, FillTime, LockedGO, LockedTextMeshes)
};

class StreakCrownInfoButton : public CorvaneButton {
  PELLMAR_CLASS(StreakCrownInfoButton, CorvaneButton)

 public:
  void OnButtonClick() override;
};

}  // namespace Pellmar::Progression
