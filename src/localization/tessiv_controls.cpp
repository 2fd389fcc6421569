/*
 * Connects scene components to the localization: one starts it, the other offers a language to
 * switch to.
 */
#include "localization/tessiv_controls.h"

#include "localization/tessiv.h"

namespace CorvaneFramework::Tessiv {

namespace {

Routine InitAtEndOfFrame() {
  co_await EndOfFrame();
  Tessiv::Init();
}

}  // namespace

PELLMAR_REGISTER(TessivInitialise)
PELLMAR_REGISTER(LanguageButton)

void TessivInitialise::OnStart() {
  StartRoutine(InitAtEndOfFrame());
}

void LanguageButton::OnCreate() {
  if (!languageSelectButton) languageSelectButton = Get<Button>();
  // The name is found only once `Tessiv` is initialised; before that no language is active, and
  // the label gets an empty text.
  if (languageSelectButtonText) languageSelectButtonText->SetText(Tessiv::GetLanguageUIText(languageId));
  languageSelectButton->Clicked.Subscribe(this, [this] { Tessiv::ChangeSelectedLanguageId(languageId); });
}

}  // namespace CorvaneFramework::Tessiv
