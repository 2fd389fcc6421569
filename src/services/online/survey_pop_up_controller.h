#pragma once

#include "core/scene_singleton.h"

namespace Pellmar {

/// Loads the survey's page in the background, and has the menu offer it once for each address.
class SurveyPopUpController : public SceneSingleton<SurveyPopUpController> {
  PELLMAR_CLASS(SurveyPopUpController, SceneSingleton<SurveyPopUpController>)

 public:
  void Initialize();
  static bool CanShow();
  /// It may still be offered in this run, which keeps other questions waiting.
  bool IsPending() const { return CanShow() && !unavailable_; }
  bool CanShowPopUp() const { return CanShow() && IsPageFinished; }
  bool TryShowSurvey();
  /// Slides the page in.
  void Show();
  void Shown() const { Log("Shown()"); }

 private:
  void OnPageFinished(int status);
  void Log(std::string_view message) const;

  bool IsPageFinished = false;
  /// There is no web view, or the page did not load.
  bool unavailable_ = false;
};

}  // namespace Pellmar
