#pragma once

#include "engine/text/text.h"
#include "ui/popups/pop_up.h"

namespace CorvaneGames::UI::PopUps {

/// A message with one button. The texts are shown as given.
class InfoPopUp : public PopUp {
  PELLMAR_CLASS(InfoPopUp, PopUp)

 public:
  using PopUp::Initialize;
  void Initialize(const std::string& title, const std::string& info, const std::string& button);
  void Initialize(const std::string& info, const std::string& button);

  void OnButtonPressed();
  /// Whatever the input flags say.
  void OnSystemBackHandler() override { OnButtonPressed(); }

 private:
  void ShowTitle(bool shown) const;

  Ref<Animator> m_ElementsAnimator;
  Ref<Node> Title;
  Ref<Node> TitleDiamond;
  Ref<Text> TitleText;
  Ref<Text> InfoText;
  Ref<Text> ButtonText;

  PELLMAR_FIELDS(m_ElementsAnimator, Title, TitleDiamond, TitleText, InfoText, ButtonText)
  PELLMAR_OPERATIONS(OnButtonPressed)
};

}  // namespace CorvaneGames::UI::PopUps
