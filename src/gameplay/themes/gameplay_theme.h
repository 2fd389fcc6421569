/*
 * Plain data for the looks of the game, nested from single templates up to a list of complete
 * themes. A theme is chosen by its position in that list. GameplayThemeController then converts
 * the untyped templates to the view types their owners expect and hands them out, while a
 * tutorial's view is looked up by type when asked for.
 */
#pragma once

#include <string>
#include <vector>

#include "config/abstract_config.h"
#include "types/ftue_type.h"

namespace Pellmar {

struct TopBarTheme {
  Template<> MenuTopBar;
  Template<> GameplayTopBar;

  PELLMAR_FIELDS(MenuTopBar, GameplayTopBar)
};

struct BottomBarTheme {
  Template<> MenuBottomBar;

  PELLMAR_FIELDS(MenuBottomBar)
};

struct BackgroundTheme {
  /// Which of a pack's background records it shows.
  int BackgroundThemeIndex = 0;
  Template<> BackgroundTemplate;

  PELLMAR_FIELDS(BackgroundThemeIndex, BackgroundTemplate)
};

struct BackgroundThemeData {
  BackgroundTheme UIBackground;
  BackgroundTheme GameplayBackground;

  PELLMAR_FIELDS(UIBackground, GameplayBackground)
};

struct GameplayFTUEThemeItem {
  Pellmar::FTUEType FTUEType = Pellmar::FTUEType::None;
  Template<> FTUEView;

  PELLMAR_FIELDS(FTUEType, FTUEView)
};

// The lookup takes the first entry of a type, so a second entry for the same type has no effect.
struct GameplayFTUETheme {
  std::vector<GameplayFTUEThemeItem> FTUEThemeItems;

  PELLMAR_FIELDS(FTUEThemeItems)
};

/// The templates that make one look of the game. They are untyped here, so that this header needs none of the views.
struct GameplayTheme {
  std::string Name;
  bool IsDark = false;
  Template<> CollectionTrayTemplate;
  Template<> PowerUpsBarTemplate;
  Template<> BoundsReferencesTemplate;
  Template<> GoalCardTrayTemplate;
  Pellmar::TopBarTheme TopBarTheme;
  BackgroundThemeData BackgroundTheme;
  Pellmar::GameplayFTUETheme GameplayFTUETheme;
  Pellmar::BottomBarTheme BottomBarTheme;

  PELLMAR_FIELDS(Name, IsDark, CollectionTrayTemplate, PowerUpsBarTemplate, BoundsReferencesTemplate,
                 GoalCardTrayTemplate, TopBarTheme, BackgroundTheme, GameplayFTUETheme, BottomBarTheme)
};

// A theme's position in the list is the index that GameplayConfigs and LoadTheme use, so
// reordering the list changes what a stored index loads.
struct GameplayReferencesConfig : AbstractConfig {
  PELLMAR_CLASS(GameplayReferencesConfig, AbstractConfig)

  std::vector<GameplayTheme> Themes;

  PELLMAR_FIELDS(Themes)
};

}  // namespace Pellmar
