#pragma once

#include "core/scene_singleton.h"

namespace Pellmar::Gameplay {

/// Starts the game when the scene "Main" starts. The order matters: each step may read what earlier ones prepared.
class GameController : public SceneSingleton<GameController> {
  PELLMAR_CLASS(GameController, SceneSingleton<GameController>)

 public:
  void Initialize();
  /// Has every feature build its model from the save.
  static void InitializeData();

 private:
  void OnStart() override;
  void LoadSave();
  void OnCloudFetched();
  static void OpenFirstTab();
};

}  // namespace Pellmar::Gameplay
