#pragma once

#include "core/scene_singleton.h"
#include "types/ftue_type.h"

namespace Pellmar {

/// Hands the templates of a theme to the tray, the cards, the bars, the bounds and the backgrounds.
class GameplayThemeController : public SceneSingleton<GameplayThemeController> {
  PELLMAR_CLASS(GameplayThemeController, SceneSingleton<GameplayThemeController>)

 public:
  void Initialize();
  /// Replaces every themed view, so a running level must be loaded again.
  void LoadTheme(int theme_index);
  /// -1 until one is loaded.
  int CurrentLoadedTheme() const { return loaded_index_; }

  bool IsDark() const;
  /// Empty when the theme has no view for that tutorial.
  Template<> GetGameplayFTUE(FTUEType ftue_type) const;

 private:
  int loaded_index_ = -1;
};

}  // namespace Pellmar
