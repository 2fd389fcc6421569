/*
 * Moves the player along the star ladder, with level, stars and XP held in the save rather than in
 * the object. Each setter writes its field and asks for a cloud save at once, so an advance is
 * several saves in a row. Stars count toward the current entry only and start over when the level
 * rises. Construction may first rebuild the place from the completed levels in the save.
 */
#include "progression/meta/meta_progression_system_model.h"

#include "gameplay/levels/level_packs_model.h"
#include "save/player_save.h"
#include "save/records/character_level_packs_save.h"
#include "save/records/progression_records.h"

namespace Pellmar::Progression {
namespace {

MetaProgressSaveData& Saved() {
  return PlayerSave::Instance()->MetaProgressSaveData();
}

void Store(int& field, int value) {
  field = value;
  PlayerSave::Instance()->SaveToCloud();
}

void Note(std::string_view message) {
  Log::Info("<MetaProgressionSystemModel> {}", message);
}

}  // namespace

MetaProgressionSystemModel::MetaProgressionSystemModel(const std::vector<MetaProgression>& meta_levels)
    : MetaLevels(meta_levels) {
  RecalculateStarMetaProgression();
}

int MetaProgressionSystemModel::CurrentMetaLevel() const {
  return Saved().CurrentMetaLevel;
}
int MetaProgressionSystemModel::CurrentStars() const {
  return Saved().CurrentStars;
}
int MetaProgressionSystemModel::CurrentXP() const {
  return Saved().CurrentXP;
}
void MetaProgressionSystemModel::SetCurrentMetaLevel(int value) {
  Store(Saved().CurrentMetaLevel, value);
}
void MetaProgressionSystemModel::SetCurrentStars(int value) {
  Store(Saved().CurrentStars, value);
}
void MetaProgressionSystemModel::SetCurrentXP(int value) {
  Store(Saved().CurrentXP, value);
}

const MetaProgression& MetaProgressionSystemModel::Entry(int meta_level) const {
  // Static, so that the returned reference outlives the call.
  static const MetaProgression None;
  const MetaProgression* entry = EntryAt(MetaLevels, meta_level);
  return entry != nullptr ? *entry : None;
}

void MetaProgressionSystemModel::CalculateStarProgression(int stars) {
  Note("Added Star");
  SetCurrentStars(CurrentStars() + stars);
  // Without the first check a finished ladder would keep climbing, because the empty entry beyond
  // it requires 0 stars. Stars earned after the end are still added up.
  if (IsMetaCollectionCompleted() || CurrentStars() < Entry(CurrentMetaLevel()).RequiredStars) return;
  Note("New Meta Level");
  SetCurrentStars(0);
  SetCurrentMetaLevel(CurrentMetaLevel() + 1);
}

int MetaProgressionSystemModel::CalculateProgression(int remaining_score, int pass) {
  const int level = CurrentMetaLevel();
  // For entries of 10 and 20 and a score of 15, pass 1 stores 10 stars, moves to level 1 and
  // returns 5. Pass 2 takes those 10 off again, stores 5 and returns 0.
  const int spent = pass > 1 ? Entry(level - 1).RequiredStars : 0;
  const int stars = CurrentStars() - spent + remaining_score;
  const int required = Entry(level).RequiredStars;
  // The last entry takes stars without limit and is not completed here.
  if (level >= Count() - 1 || stars < required) {
    SetCurrentStars(stars);
    return 0;
  }
  // The bar shows full until the next pass takes these stars off. With nothing left over there is no next pass.
  SetCurrentStars(stars > required ? required : 0);
  SetCurrentMetaLevel(level + 1);
  return stars - required;
}

void MetaProgressionSystemModel::RecalculateStarMetaProgression() {
  // Converts only a save that has XP but no stars yet. The ladder is then climbed again from the
  // bottom, one star for each completed level of an unlocked pack, except the tutorial.
  if (CurrentStars() != 0 || CurrentXP() < 1) return;
  SetCurrentMetaLevel(0);
  for (const auto& pack : PlayerSave::Instance()->CharacterLevelPacksSave().CharacterLevelPacksSaveData) {
    for (const LevelSaveData& level : pack.Levels) {
      const bool is_tutorial = pack.PackID == Gameplay::LevelPacksHelper::PACK_AUDREY && level.LevelID == 1;
      if (!pack.IsUnlocked || !level.IsCompleted || is_tutorial) continue;
      CalculateStarProgression(1);
      Note(fmt::format("PackID: {}, levelSaveData.LevelID {}", pack.PackID, level.LevelID));
    }
  }
  // Marks the conversion as done. With XP left, a save that stands at 0 stars would be converted
  // again by the next model.
  SetCurrentXP(0);
}

}  // namespace Pellmar::Progression
