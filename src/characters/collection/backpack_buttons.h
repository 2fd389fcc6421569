#pragma once

#include "ui/popups/pop_up.h"
#include "ui/tabs/menu_bottom_bar_button.h"
#include "ui/widgets/cv_multiple_text.h"

namespace Pellmar::CharacterItems {

/// Also closes an open pack, and brings the carousel back to the pack that is being filled.
class HomeTabButton : public MenuBottomBarTabButton {
  PELLMAR_CLASS(HomeTabButton, MenuBottomBarTabButton)

 public:
  void OnButtonClick() override;
};

/// Explains the backpack, unless something else is going on.
class BackPackInfoButton : public CorvaneButton {
  PELLMAR_CLASS(BackPackInfoButton, CorvaneButton)

 public:
  void OnButtonClick() override;
};

/// That explanation, which closes at once.
class BackPackInfoOverlayPopUp : public PopUp {
  PELLMAR_CLASS(BackPackInfoOverlayPopUp, PopUp)

 public:
  void Close() override;
};

/// Tells a player who is well into the first pack at which level the second neighbour comes.
class NextCharacterFloatingButton : public CorvaneButton {
  PELLMAR_CLASS(NextCharacterFloatingButton, CorvaneButton)

 public:
  static constexpr int FirstLevelShown = 10;

  void Refresh();
  void OnTabChanged(TabType tab);
  void OnButtonClick() override;

 private:
  void OnCreate() override;
  void OnEnable() override;

  Ref<CvMultipleAlphaNumericTextTessiv> UnlockLevelTextMesh;

  PELLMAR_FIELDS(UnlockLevelTextMesh)
};

}  // namespace Pellmar::CharacterItems
