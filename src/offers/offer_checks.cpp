/*
 * Ties one callback to level progress, save changes and remote config, so offers share a single
 * list of triggers.
 */
#include "offers/offer_checks.h"

#include "config/config_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "save/base_player_save.h"

namespace Pellmar::Offers {

void ListenForProgress(Component& component, const std::function<void()>& check) {
  component.Listen(Gameplay::LevelPacksModel::OnLevelCompleted, check);
  component.Listen(BasePlayerSave::OnChange, check);
  component.Listen(BasePlayerSave::OnNewerSave, check);
  // This event is reached through the instance; without one, the other three subscriptions still
  // stand.
  if (const Ref<ConfigController> configs = ConfigController::Instance())
    component.Listen(configs->OnRemoteConfigApplied, check);
}

}  // namespace Pellmar::Offers
