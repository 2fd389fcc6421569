/*
 * Tracks the climb up the star ladder and what the menus still have to show of it. The model holds
 * the place itself, and this class adds a snapshot of level and stars, taken before an advance.
 * Comparing the two tells whether an item was just completed, until `MetaCollected` takes a new
 * snapshot. Reads of the current place go through `Model()`, which builds the model when there is
 * none yet.
 */
#include "progression/meta/meta_progression_system_controller.h"

#include "config/config_controller.h"

namespace Pellmar::Progression {

PELLMAR_REGISTER(MetaProgressionData)
PELLMAR_REGISTER(MetaProgressionSystemController)

void MetaProgressionSystemController::Initialize() {
  Initialize(Config<MetaProgressionData>());
  Log::Info("<{}> CurrentStars {}\nCurrentMetaLevel {}\nCurrentRequiredStars {}\nCurrentProgress {}", ClassName(),
            CurrentStars(), CurrentMetaLevel(), CurrentRequiredStars(), CurrentProgress());
}

void MetaProgressionSystemController::Initialize(const std::string& meta_levels_json) {
  std::vector<MetaProgression> meta_levels;
  OverwriteFromJson(meta_levels_json, meta_levels);
  Initialize(std::move(meta_levels));
}

void MetaProgressionSystemController::Initialize(std::vector<MetaProgression> meta_levels) {
  // The model keeps a reference to its ladder, so the entries move into a member first; the
  // parameter is gone when this call ends.
  own_ladder_ = std::move(meta_levels);
  UseLadder(own_ladder_);
}

void MetaProgressionSystemController::UseLadder(const std::vector<MetaProgression>& meta_levels) {
  if (meta_levels.empty()) Log::Error("<{}> The ladder is empty", ClassName());
  model_.emplace(meta_levels);
  // Must follow the new model, whose constructor can move the place in the save.
  UpdatePreviousVariables();
  OnInitialized.Raise(meta_levels);
}

const MetaProgressionSystemModel& MetaProgressionSystemController::Model() {
  if (model_) return *model_;
  // The model has to be in place before the snapshot, which calls `Model()` again and would
  // otherwise recurse without end.
  const MetaProgressionSystemModel& model = model_.emplace(Config<MetaProgressionData>().MetaProgressions);
  UpdatePreviousVariables();
  return model;
}

float MetaProgressionSystemController::CurrentProgress() {
  const int required = CurrentRequiredStars();
  return required > 0 ? static_cast<float>(CurrentStars()) / static_cast<float>(required) : 0;
}

int MetaProgressionSystemController::TotalCollectedStars() {
  int stars = CurrentStars();
  // With entries of 3 and 5 stars completed and 2 stars on the third, the total is 2 + 3 + 5 = 10.
  for (int level = 0; level < CurrentMetaLevel(); ++level) stars += RequiredStars(level);
  return stars;
}

std::string MetaProgressionSystemController::CurrentPackID() {
  // On an empty ladder the index is -1, which reads as the empty entry and gives an empty id.
  return Model().Entry(std::min(CurrentMetaLevel(), Model().Count() - 1)).PackID;
}

std::pair<std::string, std::string> MetaProgressionSystemController::LevelItem(int level) {
  const MetaProgression& entry = Model().Entry(level);
  return {entry.PackID, entry.ItemName};
}

int MetaProgressionSystemController::PackEndIndex(const std::string& pack_id) {
  const auto& ladder = Model().MetaLevels;
  const auto of_pack = [&](const MetaProgression& entry) { return entry.PackID == pack_id; };
  // For packs A, A, B the search for A starts at 0 and stops at 2, so the result is 1. Only the
  // first run of a pack is seen, which is why its entries must stand together.
  const auto after = std::find_if_not(std::ranges::find_if(ladder, of_pack), ladder.end(), of_pack);
  return static_cast<int>(after - ladder.begin()) - 1;
}

const std::vector<Reward>& MetaProgressionSystemController::PackCompletionRewards(const std::string& pack_id) {
  return Model().Entry(PackEndIndex(pack_id)).TierRewards;
}

std::optional<std::string> MetaProgressionSystemController::CurrenCollectingPackID() {
  const int level = CollectedMetas();
  return level >= 0 && level < Model().Count() ? std::optional(Model().Entry(level).PackID) : std::nullopt;
}

void MetaProgressionSystemController::CalculateStarProgression(int stars) {
  // Also builds the model if needed, so `model_` can be used directly afterwards.
  UpdatePreviousVariables();
  model_->CalculateStarProgression(stars);
}

void MetaProgressionSystemController::CalculateProgression(int remaining_score) {
  UpdatePreviousVariables();
  // Each pass completes at most one entry and hands back the rest of the score. The last entry
  // takes whatever is left, which ends the loop.
  for (int pass = 1; remaining_score > 0; ++pass) {
    remaining_score = model_->CalculateProgression(remaining_score, pass);
    Log::Info("<{}> Iteration: {}\nCurrentStars: {}\nRemaining score: {}", ClassName(), pass, CurrentStars(),
              remaining_score);
  }
}

void MetaProgressionSystemController::MetaCollected() {
  // Raised before the snapshot, while the levels still differ. Going from 4 to 5 reports entry 4;
  // after the snapshot it would report 5.
  OnItemCollected.Raise(CollectedMetas());
  UpdatePreviousVariables();
}

void MetaProgressionSystemController::UpdatePreviousVariables() {
  previous_meta_level_ = CurrentMetaLevel();
  previous_stars_ = CurrentStars();
}

}  // namespace Pellmar::Progression
