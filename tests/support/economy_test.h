#pragma once

#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "engine/time/wall_clock.h"
#include "services/analytics/analytics_manager.h"
#include "support/analytics_sinks.h"
#include "support/level_test.h"

namespace Pellmar::Testing {

/// A new player with full lives, no coins, and analytics that can be read back.
class EconomyTest : public LevelTest {
 protected:
  EconomyTest() {
    Node::Create("Analytics")->Add<Analytics::AnalyticsManager>();
    Saved().SetCurrency(Currency::Coins, 0);
    Bank().Initialize();
    Lives().Initialize();
  }

  static Economy::EconomySystemController& Bank() { return *Economy::EconomySystemController::Instance(); }
  static Gameplay::LivesSystemController& Lives() { return *Gameplay::LivesSystemController::Instance(); }
  static int Coins() { return Bank().GetCurrency(Currency::Coins); }

  /// Quits, lets time pass, and starts the coins and lives again.
  static void ComeBackAfter(TimeSpan away) {
    Relaunch(away);
    ConfigController::Instance()->Init();
    Packs().Initialize();
    Bank().Initialize();
    Lives().Initialize();
  }

  int Reported(const std::string& event) const {
    RunFrames(2);
    return static_cast<int>(AnalyticsEvents(DataFolder(), event).size());
  }
};

}  // namespace Pellmar::Testing
