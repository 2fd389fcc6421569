#pragma once

#include "core/scene_singleton.h"
#include "engine/text/text.h"
#include "progression/score/score_system_model.h"

namespace Pellmar::Progression {

struct ScoredItem {
  std::string ID;
  ItemType Type = ItemType::None;
  ItemCategory Category = ItemCategory::None;
};

/// The places for a level's scores. The game shows no score, so refreshing leaves them as they are.
class ScoreSystemView : public Component {
  PELLMAR_CLASS(ScoreSystemView, Component)

 public:
  Ref<Text> TotalScore;
  Ref<Text> ExtraItemsScore;
  Ref<Text> GoalItemsScore;
  Ref<Text> CharacterItemsScore;
  Ref<Text> TimeLeftScore;

  void Refresh(const ScoreSystemModel& /*model*/) {}

  PELLMAR_FIELDS(TotalScore, ExtraItemsScore, GoalItemsScore, CharacterItemsScore, TimeLeftScore)
};

/// The score of the level that is being played. It is never saved. An entry that does not exist is worth 0.
class ScoreSystemController : public SceneSingleton<ScoreSystemController> {
  PELLMAR_CLASS(ScoreSystemController, SceneSingleton<ScoreSystemController>)

 public:
  Ref<ScoreSystemView> View;

  /// For every level.
  void Initialize() { model_ = {}; }
  ScoreSystemModel& Model() { return model_; }

  void UpdateScore(const std::string& item_id, ItemType type, ItemCategory category) {
    UpdateScore({{item_id, type, category}});
  }
  /// One entry for all of them, of the first one's kind.
  void UpdateScore(const std::vector<ScoredItem>& items);
  void UpdateTimeLeftScore(float time_left) { model_.TimeLeftScore = TimeToScore(time_left); }

  int TotalScore() const;
  int TimeScore() const { return model_.TimeLeftScore; }
  int ScoreCount() const { return static_cast<int>(model_.Scores.size()); }
  int GetScore(int index) const { return index >= 0 && index < ScoreCount() ? model_.Scores[index].Value : 0; }

  // The entries of books, and all others.
  int SpecialScoreCount() const { return static_cast<int>(Values(true).size()); }
  int SpecialScore(int index) const { return ValueAt(true, index); }
  int SpecialScore() const { return model_.GetScore(ItemCategory::Special); }
  int NonSpecialScoreCount() const { return ScoreCount() - SpecialScoreCount(); }
  int NonSpecialScore(int index) const { return ValueAt(false, index); }
  int NonSpecialScore() const;

  static int TimeToScore(float seconds);
  static int BaseScore(const std::string& pack_id, int level_id);

 private:
  std::vector<int> Values(bool special) const;
  int ValueAt(bool special, int index) const;

  ScoreSystemModel model_;
};

}  // namespace Pellmar::Progression
