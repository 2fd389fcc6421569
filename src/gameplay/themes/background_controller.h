#pragma once

#include "core/scene_singleton.h"
#include "gameplay/themes/gameplay_theme.h"
#include "types/level_key.h"

namespace Pellmar {

class GameBackground;

/// Shows either a pack's room, behind the menus, or the floor that its levels are played on.
class BackgroundController : public SceneSingleton<BackgroundController> {
  PELLMAR_CLASS(BackgroundController, SceneSingleton<BackgroundController>)

 public:
  Ref<GameBackground> UIBackground;
  Ref<GameBackground> GameplayBackground;

  void LoadTheme(const BackgroundThemeData& theme);
  /// The room when `ui` is set. The seed picks a random shadow.
  void Initialize(const std::string& pack_id, bool ui, int seed);
  /// The room, as when `current_level` is next; from the next frame on, that level's items are built meanwhile.
  void Initialize(const LevelKey& current_level, bool ui);
  /// Has the floor of the room's pack and its shadow put in the atlas and handed to GL before its level opens, so that
  /// the level's first frame does neither. Once the level is sure to open: they stay until drawn.
  void PlaceFloorAhead();

 private:
  void PrepareFloor(const std::string& pack_id);

  Ref<Node> BackgroundsParent;
  BackgroundThemeData CurrentBGTheme;
  RoutineHandle preparing_;

  PELLMAR_FIELDS(BackgroundsParent)
};

}  // namespace Pellmar
