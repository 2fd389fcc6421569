#pragma once

#include "core/namespaces.h"

namespace Pellmar::Engine {
class Slider;
class Text;
}  // namespace Pellmar::Engine

namespace Pellmar {

/// Loads the scene "Main" behind a progress bar, and covers it until the game says that it is ready to be seen.
class LoadingScreenController : public Component {
  PELLMAR_CLASS(LoadingScreenController, Component)

 public:
  static bool IsLoaded();
  static void SetLoaded(bool loaded);
  /// Holds "Main" back, for at most 10 s, until an outside service reports ready.
  static void AwaitService(std::function<bool()> is_ready);

  /// Called by the end of the hide animation.
  void OnHidden() { SetActive(false); }

 private:
  void OnStart() override;
  Routine Load();
  void ShowProgress(float progress);

  Ref<Slider> loadingSlider;
  Ref<Text> progressText;

  PELLMAR_FIELDS(loadingSlider, progressText)
  PELLMAR_OPERATIONS(OnHidden)
};

}  // namespace Pellmar
