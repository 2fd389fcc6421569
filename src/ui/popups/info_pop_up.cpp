/*
 * Fills in a message with or without a title, and closes it on its button or the back key.
 */
#include "ui/popups/info_pop_up.h"

namespace CorvaneGames::UI::PopUps {

void InfoPopUp::Initialize(const std::string& title, const std::string& info, const std::string& button) {
  Initialize(info, button);
  // Has to come after the shorter overload, which hides the title and its diamond.
  ShowTitle(true);
  TitleText->SetText(title);
}

void InfoPopUp::Initialize(const std::string& info, const std::string& button) {
  ShowTitle(false);
  InfoText->SetText(info);
  ButtonText->SetText(button);
}

void InfoPopUp::OnButtonPressed() {
  m_ElementsAnimator->Play("PopupTopElementReset");
  Close();
}

void InfoPopUp::ShowTitle(bool shown) const {
  Title->SetActive(shown);
  TitleDiamond->SetActive(shown);
}

PELLMAR_REGISTER(InfoPopUp)

}  // namespace CorvaneGames::UI::PopUps
