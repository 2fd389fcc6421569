/*
 * Decides what an item is worth and sums the entries that a level has gathered. CalculateScore
 * goes by category: characters and common items read the configured score table, while books take
 * the XP of a row in the upgrade table. LevelXP lays a remote value over the base and increment
 * held by the model, and keeps what it had if that value is unusable.
 */
#include "progression/score/score_system_model.h"

#include "config/config_controller.h"
#include "config/remote_config_controller.h"
#include "progression/upgrades/upgrade_progression_system_controller.h"

namespace Pellmar::Progression {
namespace {

// The pointer to member picks the field to compare, so one loop serves both the sum by category
// and the sum by type.
template <class Key>
int SumWhere(const std::vector<ScoreSystemModel::Score>& scores, Key ScoreSystemModel::Score::* member, Key key) {
  int sum = 0;
  for (const auto& score : scores) sum += score.*member == key ? score.Value : 0;
  return sum;
}

int BookScore(const std::string& book_id) {
  const UpgradeProgressionSystemModel& books = UpgradeProgressionSystemController::Instance()->Model();
  // The count of collected upgrades is used as a row index. Row clamps it, so a count past the
  // table's end earns the last row's XP, and an empty table gives 0.
  const int score = books.Row(books.UpgradeSaveData().GetUpgradeData(book_id).NumberOfCollectedUpgrades).XP;
  Log::Info("<ScoreSystemModel> Special item score: {0}", score);
  return score;
}

}  // namespace

PELLMAR_REGISTER(ScoreSystemConfigs)

int ScoreSystemConfigs::Score(ItemCategory category, ItemType type) const {
  for (const ItemScoreData& entry : ItemScoreDatas) {
    if (entry.ItemCategory == category && entry.ItemType == type) return entry.ItemScore;
  }
  Log::Error("No config for item with {0} Category and {1} Type, please cerate one!", category, type);
  return 0;
}

int ScoreSystemModel::GetScore(ItemCategory category) const {
  return SumWhere(Scores, &Score::Category, category);
}

int ScoreSystemModel::GetScore(ItemType type) const {
  return SumWhere(Scores, &Score::Type, type);
}

const LevelXP& ScoreSystemModel::LevelXP() {
  const auto json = RemoteConfigController::Instance()->GetValueString("LevelXP", RemoteConfigPlattform::ConfigService);
  if (!json) return level_xp_;
  try {
    // Parsing goes into a copy, so JSON that throws halfway or fails the range check leaves
    // level_xp_ as it was.
    Progression::LevelXP remote = level_xp_;
    OverwriteFromJson(*json, remote);
    const std::string problem = OutOfRange("LevelXP", ToData(remote), {});
    if (problem.empty()) level_xp_ = remote;
    if (!problem.empty()) Log::Warning("<ScoreSystemModel> the remote LevelXP is refused: {}", problem);
  } catch (const DataError& error) {
    Log::Error("<ScoreSystemModel> {}", error.what());
  }
  return level_xp_;
}

int ScoreSystemModel::CalculateScore(const std::string& item_id, ItemType type, ItemCategory category) {
  const ScoreSystemConfigs& config = Config<ScoreSystemConfigs>();
  switch (category) {
    case ItemCategory::Character:
      // The item's own type is ignored here, so the table needs a Character entry of type Goal.
      return config.Score(category, ItemType::Goal);
    case ItemCategory::Common:
      // Any type but Goal is scored as Extra, so two Common entries cover them all.
      return config.Score(category, type == ItemType::Goal ? type : ItemType::Extra);
    case ItemCategory::Special:
      return BookScore(item_id);
    default:
      return 0;
  }
}

}  // namespace Pellmar::Progression
