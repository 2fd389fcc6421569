#pragma once

#include "ui/popups/pop_up.h"

namespace CorvaneFramework::Tessiv {
class TessivAlphaNumericText;
}
namespace CorvaneGames::UI {
class CorvaneButton;
}

namespace Pellmar::Gameplay {

/// Open while the level is paused. Every way out raises exactly one of `OnResume` and `OnQuit`.
class PausePopup : public PopUp {
  PELLMAR_CLASS(PausePopup, PopUp)

 public:
  static inline Event<> OnPause;
  static inline Event<> OnResume;
  static inline Event<> OnQuit;

  /// Pauses, unless the level has ended: quitting then would fail a won level or replace the reason of a failure.
  static void Request();

  void Refresh();
  void OnHomeClicked() { Leave(OnQuit); }
  void OnResumeClick() { Leave(OnResume); }
  void CloseClicked() override { OnResumeClick(); }
  void OnSystemBackHandler() override { OnResumeClick(); }

 private:
  void OnEnable() override;
  void Leave(const Event<>& notice);

  Ref<TessivAlphaNumericText> LevelNumber;
  Ref<CorvaneButton> HomeButton;

  PELLMAR_FIELDS(LevelNumber, HomeButton)
  PELLMAR_OPERATIONS(OnHomeClicked, OnResumeClick)
};

}  // namespace Pellmar::Gameplay
