#pragma once

#include "core/namespaces.h"

namespace Pellmar {

/// The page that lies over a level. Its back key pauses the game.
class GameView : public Component {
  PELLMAR_CLASS(GameView, Component)

 private:
  void OnEnable() override;
};

}  // namespace Pellmar
