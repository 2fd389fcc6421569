#include "drive/driver.h"
#include "events/boxtower/rules/box_tower_controller.h"

namespace Pellmar::Drive {
namespace {

using BoxTower::BoxTowerController;

void AddBoxes(Driver& /*driver*/, Arguments& arguments, Data& /*answer*/) {
  BoxTowerController::Instance()->AddTowerHeight(arguments.Integer());
}

void SetBoards(Driver& /*driver*/, Arguments& arguments, Data& /*answer*/) {
  BoxTowerController::SetBoards(arguments.Integer());
}

const Command Commands[] = {{"boxes", &AddBoxes}, {"boards", &SetBoards}};

}  // namespace
}  // namespace Pellmar::Drive
