#pragma once

#include "core/scene_singleton.h"
#include "progression/upgrades/upgrade_configs.h"
#include "save/records/progression_records.h"

namespace Pellmar::Progression {

class UpgradeProgressionSystemView;

/// The upgrade table, the saved books, and those collected in the level that is being played.
class UpgradeProgressionSystemModel {
 public:
  using Table = std::vector<Progression::UpgradeProgression>;

  UpgradeProgressionSystemModel() = default;
  /// Gives every configured book its record.
  explicit UpgradeProgressionSystemModel(Table table);

  const Table& UpgradeProgression() const { return table_; }
  /// The last row for any later index.
  Progression::UpgradeProgression Row(int index) const;
  /// It has reached the last row, where no upgrade is sold.
  bool IsFullyUpgraded(const UpgradeData& book) const {
    return book.NumberOfCollectedUpgrades + 1 >= std::ssize(table_);
  }
  static UpgradesSaveData& UpgradeSaveData();
  static const Progression::UpgradeConfigs& UpgradeConfigs();

  const OrderedMap<std::string, int>& SpecialItemsCollected() const { return collected_; }
  void SetSpecialItemCollected(const std::string& item_id, int count) { collected_[item_id] += count; }
  void ClearSpecialItemsCollected() { collected_.clear(); }
  /// Moves the level's books into the save.
  void CalculateUpgradeProgression();

  static void SetUpgradeData(const std::string& item_id, int current_upgrade_level, int number_of_collected_items,
                             int number_of_collected_upgrades);
  static void CreateSave();

 private:
  Table table_;
  OrderedMap<std::string, int> collected_;
};

/// Books found in levels fill a bar each; a full one can be upgraded for coins, and then scores more.
class UpgradeProgressionSystemController : public SceneSingleton<UpgradeProgressionSystemController> {
  PELLMAR_CLASS(UpgradeProgressionSystemController, SceneSingleton<UpgradeProgressionSystemController>)

 public:
  static inline Event<UpgradeProgressionSystemModel::Table> OnInitialized;

  void Initialize();
  void Initialize(const UpgradeProgressionData& data) { Initialize(data.UpgradeProgressions); }
  void Initialize(const std::string& upgrade_levels_json);
  void Initialize(UpgradeProgressionSystemModel::Table table);
  bool Initialized() const { return initialized_; }
  UpgradeProgressionSystemModel& Model() { return model_; }

  /// Also refreshes the page.
  void CalculateUpgradeProgression();

 private:
  void OnEnable() override;

  UpgradeProgressionSystemModel model_;
  Ref<UpgradeProgressionSystemView> View;
  bool initialized_ = false;
};

}  // namespace Pellmar::Progression
