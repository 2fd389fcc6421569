#pragma once

#include "engine/canvas/controls.h"
#include "ui/popups/pop_up.h"

namespace Pellmar::PopUps {

/// Invites the player to the survey; closing it declines.
class SurveyPopup : public PopUp {
  PELLMAR_CLASS(SurveyPopup, PopUp)

 public:
  void OnClickSure();

 private:
  void OnEnable() override;

  Ref<Button> Sure_Btn;

  PELLMAR_FIELDS(Sure_Btn)
};

}  // namespace Pellmar::PopUps
