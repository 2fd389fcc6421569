#pragma once

#include "progression/meta/meta_progression_data.h"

namespace Pellmar::Progression {

/// The player's place on the star ladder, read from and written to the save.
class MetaProgressionSystemModel {
 public:
  /// The ladder must outlive the model. A save from before the stars is converted here.
  explicit MetaProgressionSystemModel(const std::vector<MetaProgression>& meta_levels);

  const std::vector<MetaProgression>& MetaLevels;

  /// The index of the entry being worked on, which is also the number of completed ones.
  int CurrentMetaLevel() const;
  int CurrentStars() const;
  int CurrentXP() const;
  void SetCurrentMetaLevel(int value);
  void SetCurrentStars(int value);
  void SetCurrentXP(int value);

  int Count() const { return static_cast<int>(MetaLevels.size()); }
  /// An empty entry outside the ladder.
  const MetaProgression& Entry(int meta_level) const;
  bool IsMetaCollectionCompleted() const { return CurrentMetaLevel() >= Count(); }

  /// Completes at most one entry, and drops the stars beyond it.
  void CalculateStarProgression(int stars);
  /// One pass, numbered from 1, of feeding the ladder with a score; gives what is left over.
  int CalculateProgression(int remaining_score, int pass);

 private:
  void RecalculateStarMetaProgression();
};

}  // namespace Pellmar::Progression
