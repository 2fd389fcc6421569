/*
 * Moves the books collected in a level into the saved upgrade progress, measured against a table
 * of target counts. Both ways to initialize, from config or from JSON, end in the overload that
 * takes a table, builds the model and finds the view. From then on, winning a level or opening the
 * Upgrades tab books what was collected and refreshes the view. The model keeps the table and the
 * uncounted items, while levels and totals live in the player's save.
 */
#include "progression/upgrades/upgrade_progression_system_controller.h"

#include "config/config_controller.h"
#include "gameplay/levels/level_controller.h"
#include "progression/upgrades/upgrade_views.h"
#include "save/player_save.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::Progression {

using Gameplay::LevelController;

PELLMAR_REGISTER(UpgradeProgressionSystemController)

UpgradeProgressionSystemModel::UpgradeProgressionSystemModel(Table table) : table_(std::move(table)) {
  // Building a model with a table also writes to the save, so PlayerSave has to exist by then.
  CreateSave();
}

UpgradeProgression UpgradeProgressionSystemModel::Row(int index) const {
  // With no rows the clamp's bounds would cross. Otherwise an index off either end gets the
  // nearest row: with 5 rows, 7 reads row 4.
  if (table_.empty()) return {};
  return table_[std::clamp(index, 0, static_cast<int>(table_.size()) - 1)];
}

UpgradesSaveData& UpgradeProgressionSystemModel::UpgradeSaveData() {
  return PlayerSave::Instance()->UpgradeSaveData();
}

const UpgradeConfigs& UpgradeProgressionSystemModel::UpgradeConfigs() {
  return Config<Progression::UpgradeConfigs>();
}

void UpgradeProgressionSystemModel::CalculateUpgradeProgression() {
  for (const auto& [id, count] : collected_) {
    const UpgradeData& book = UpgradeSaveData().GetUpgradeData(id);
    const int total = book.NumberOfCollectedItems + count;
    const int target = Row(book.CurrentUpgradeLevel).TargetCount;
    // The target must be exceeded, not just met. With a target of 3, a total of 3 stays on its
    // level with 3 items, and 4 moves up with 1 left. A call raises a book by one level at most: a
    // total of 10 moves up once and carries 7 over.
    const bool passed = total > target;
    SetUpgradeData(id, book.CurrentUpgradeLevel + (passed ? 1 : 0), passed ? total - target : total,
                   book.NumberOfCollectedUpgrades);
  }
  // Winning a level and then opening the tab both come here; without this the same books would
  // count twice.
  ClearSpecialItemsCollected();
}

void UpgradeProgressionSystemModel::SetUpgradeData(const std::string& item_id, int current_upgrade_level,
                                                   int number_of_collected_items, int number_of_collected_upgrades) {
  Log::Info("Creating save for {}!", item_id);
  UpgradeSaveData().SetUpgradeData(item_id, current_upgrade_level, number_of_collected_items,
                                   number_of_collected_upgrades);
  PlayerSave::Instance()->SaveToCloud();
}

void UpgradeProgressionSystemModel::CreateSave() {
  const auto& records = UpgradeSaveData().UpgradesData;
  if (records.size() == UpgradeConfigs().UpgradesData.size()) return;
  for (const UpgradeConfigsData& book : UpgradeConfigs().UpgradesData) {
    // Books that have a record keep their progress. A book without one starts at level 1 with
    // nothing collected.
    if (std::ranges::count(records, book.BookID, &UpgradeData::UpgradeID) == 0) SetUpgradeData(book.BookID, 1, 0, 0);
  }
}

void UpgradeProgressionSystemController::OnEnable() {
  // Whatever has not been counted when a level begins to load is dropped, so it cannot leak into
  // that level's result.
  Listen(LevelController::OnLevelBeginLoad, [this] { model_.ClearSpecialItemsCollected(); });
  Listen(LevelController::OnLevelComplete, &Self::CalculateUpgradeProgression);
  Listen(TabController::TabShown, [this](TabType tab) {
    if (tab == TabType::Upgrades) CalculateUpgradeProgression();
  });
}

void UpgradeProgressionSystemController::Initialize() {
  Initialize(Config<UpgradeProgressionData>());
}

void UpgradeProgressionSystemController::Initialize(const std::string& upgrade_levels_json) {
  UpgradeProgressionSystemModel::Table table;
  // The table starts empty, so its rows come from the JSON and not from the config.
  OverwriteFromJson(upgrade_levels_json, table);
  Initialize(std::move(table));
}

void UpgradeProgressionSystemController::Initialize(UpgradeProgressionSystemModel::Table table) {
  model_ = UpgradeProgressionSystemModel(std::move(table));
  // The view is optional: a scene may lack it, and progress is still counted, which is why each
  // use tests it first.
  View = Scenes::Find<UpgradeProgressionSystemView>(Search::All);
  if (View) View->Initialize(model_);
  // Listeners are told once the model and view are set up, but initialized_ is still false while
  // they run.
  OnInitialized(model_.UpgradeProgression());
  initialized_ = true;
}

void UpgradeProgressionSystemController::CalculateUpgradeProgression() {
  model_.CalculateUpgradeProgression();
  if (View) View->Refresh(model_);
}

}  // namespace Pellmar::Progression
