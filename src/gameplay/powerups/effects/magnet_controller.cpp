/*
 * Decides which board items the magnet pulls and starts the pull. The ids of goals, tray and board
 * are copied into a `MagnetChoice`, which picks one id and a count, and `ItemsToCollect` turns
 * that into items. Each query takes a new snapshot, so an answer holds only until the board, tray
 * or goals change.
 */
#include "gameplay/powerups/effects/magnet_controller.h"

#include "audio/audio_manager.h"
#include "core/extensions/list_extensions.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/goals/goal_card_tray_controller.h"
#include "gameplay/tray/collection_tray_controller.h"

namespace Pellmar {
namespace {

using namespace Gameplay;

constexpr float BusySeconds = 1;

MagnetChoice CurrentChoice() {
  const CollectionTrayController& tray = *CollectionTrayController::Instance();
  MagnetChoice choice;
  for (const auto& goal : GoalCardTrayController::Instance()->Objectives()) choice.Objectives.push_back(goal.ID);
  for (const Ref<Item>& item : tray.Items()) choice.Tray.push_back(item->ID);
  for (const Ref<Item>& item : GameplayController::Instance()->ItemsOnBoard()) choice.Board.push_back(item->ID);
  choice.VacantHolders = tray.VacantItemHolderCount();
  return choice;
}

}  // namespace

PELLMAR_REGISTER(PowerUpMagnetController)

std::optional<IdCount> MagnetChoice::Choose() const {
  // The tray needs a free holder for each pulled item, and the board must hold that many of the
  // id.
  const auto can_pull = [this](const IdCount& pick) {
    return VacantHolders >= pick.Count && GetObjectiveCount(pick.ID) >= pick.Count;
  };
  const std::vector<IdCount> groups = LargestGroupsFirst(Tray);
  // With the goals a and b and a tray of a, b, b, the group b comes first and needs 3 - 2 = 1
  // item; a, which needs 2, is tried only if b cannot be pulled.
  for (const auto& [id, count] : groups) {
    IdCount rest{id, TripleSize - count};
    if (ListExtensions::Contains(Objectives, id) && can_pull(rest)) return rest;
  }
  for (const std::string& id : Objectives) {
    if (IdCount triple{id, TripleSize}; can_pull(triple)) return triple;
  }
  // The last resort may pick an id that is no goal, but only while some goal has a full triple on
  // the board. The empty test also guards `front`.
  if (groups.empty() || ObjectiveMatchAvailableOnBoard() == 0) return std::nullopt;
  const IdCount rest{groups.front().ID, TripleSize - groups.front().Count};
  return VacantHolders >= rest.Count ? std::optional(rest) : std::nullopt;
}

int MagnetChoice::GetObjectiveCount(const std::string& objective_id) const {
  return static_cast<int>(std::ranges::count(Board, objective_id));
}

int MagnetChoice::ObjectiveMatchAvailableOnBoard() const {
  int triples = 0;
  // Whole division: 7 items of an id give 2 triples.
  for (const std::string& id : Objectives) triples += GetObjectiveCount(id) / TripleSize;
  return triples;
}

ItemList PowerUpMagnetController::ItemsToCollect() {
  ItemList items;
  const std::optional<IdCount> pick = CurrentChoice().Choose();
  if (!pick) return items;
  for (const Ref<Item>& item : GameplayController::Instance()->ItemsOnBoard()) {
    if (item->ID == pick->ID && std::ssize(items) < pick->Count) items.push_back(item);
  }
  return items;
}

int PowerUpMagnetController::GetObjectiveCount(const std::string& objective_id) {
  return CurrentChoice().GetObjectiveCount(objective_id);
}

int PowerUpMagnetController::ObjectiveMatchAvailableOnBoard() {
  return CurrentChoice().ObjectiveMatchAvailableOnBoard();
}

void PowerUpMagnetController::UsePowerUp() {
  AudioManager::PlaySFX(AudioConsts::POWERUP_MAGNET);
  GameplayController::Instance()->TryMagnetCollect(ItemsToCollect(), MagnetTweenTime);
  // `PowerUpMagnet` stays busy until this comes; the time is fixed and does not follow
  // `MagnetTweenTime`.
  After(BusySeconds, [this] { OnFinished.Raise(); });
}

}  // namespace Pellmar
