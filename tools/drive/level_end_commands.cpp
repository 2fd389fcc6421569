#include "contests/pigs/combo_pig_controller.h"
#include "drive/driver.h"
#include "economy/coins/economy_system_controller.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/levels/level_controller.h"

namespace Pellmar::Drive {
namespace {

void SetClock(Driver& /*driver*/, Arguments& arguments, Data& /*answer*/) {
  Gameplay::CountdownTimerController::Instance()->SetTime(static_cast<float>(arguments.Number()));
}

void Win(Driver& /*driver*/, Arguments& /*arguments*/, Data& /*answer*/) {
  Gameplay::LevelController::Instance()->TestCompleteLevel();
}

void SetPig(Driver& /*driver*/, Arguments& arguments, Data& /*answer*/) {
  ComboPigController::Instance()->SetCoins(arguments.Integer());
}

void SetCoins(Driver& /*driver*/, Arguments& arguments, Data& /*answer*/) {
  auto& economy = *Economy::EconomySystemController::Instance();
  const int change = arguments.Integer() - economy.GetCurrency(Currency::Coins);
  change < 0 ? economy.LoseCoins(-change) : economy.GainCoins(change, true);
}

const Command Commands[] = {{"clock", &SetClock}, {"win", &Win}, {"pig", &SetPig}, {"coins", &SetCoins}};

}  // namespace
}  // namespace Pellmar::Drive
