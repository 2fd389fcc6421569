#include "menus/popups/survey_popup.h"

namespace Pellmar::PopUps {

PELLMAR_REGISTER(SurveyPopup)

void SurveyPopup::OnEnable() {
  Base::OnEnable();
  Listen(Sure_Btn->Clicked, &SurveyPopup::OnClickSure);
}

void SurveyPopup::OnClickSure() {
  Close();
}

}  // namespace Pellmar::PopUps
