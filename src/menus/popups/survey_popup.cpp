/*
 * Pressing `Sure_Btn` asks the controller to show the survey and then closes this popup.
 */
#include "menus/popups/survey_popup.h"

#include "services/online/survey_pop_up_controller.h"

namespace Pellmar::PopUps {

PELLMAR_REGISTER(SurveyPopup)

void SurveyPopup::OnEnable() {
  Base::OnEnable();
  Listen(Sure_Btn->Clicked, &SurveyPopup::OnClickSure);
}

void SurveyPopup::OnClickSure() {
  SurveyPopUpController::Instance()->Show();
  Close();
}

}  // namespace Pellmar::PopUps
