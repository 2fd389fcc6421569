#include "drive/driver.h"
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

const Command Commands[] = {{"clock", &SetClock}, {"win", &Win}};

}  // namespace
}  // namespace Pellmar::Drive
