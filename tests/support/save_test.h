#pragma once

#include "engine/time/wall_clock.h"
#include "save/player_save.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {

/// A world with a new player's save, at 10:00 UTC on Monday, 1 March 2027.
class SaveTest : public EngineTest {
 protected:
  SaveTest() { PlayerSave::Instance()->InitializeFromStore(); }

  static PlayerSave& Saved() { return *PlayerSave::Instance(); }

  /// Ends the world as a quit does, moves the clock by `away` while the game is closed, and loads the save into a new
  /// one.
  static void Relaunch(TimeSpan away = TimeSpan::Zero()) {
    App::Quit();
    Engine::WallClock::Skip(away);
    Saved().InitializeFromStore();
  }
};

}  // namespace Pellmar::Testing
