#include "gameplay/levels/level_controller.h"

namespace Pellmar::Gameplay {

bool LevelController::ShouldSpawnBasedOnPlayerSkill(SkillLevel item_skill, PlayerSkill player_skill) {
  // Records rated `Average` are the core of a level; those rated `Bad` are the first to be spared.
  if (player_skill == PlayerSkill::Bad) return item_skill == SkillLevel::Average;
  return player_skill == PlayerSkill::Good || item_skill != SkillLevel::Good;
}

}  // namespace Pellmar::Gameplay
