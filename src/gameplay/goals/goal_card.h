#pragma once

#include "effects/particle_receivers.h"
#include "gameplay/items/item.h"
#include "gameplay/items/items_data.h"

namespace Pellmar::Engine {
class Animator;
class Text;
}  // namespace Pellmar::Engine

namespace Pellmar::Gameplay {

struct GoalCardModel {
  std::string ItemID;
  Pellmar::ItemType ItemType = Pellmar::ItemType::None;
  /// How many are still to collect.
  int TargetCount = 0;
  Template<> ItemTemplate;
  Template<> DarkModeItemTemplate;
  Vec3 Offset2D{0};
  Vec3 Rotation2D{0};
  float ScaleMultiplier2D = 1;
};

/// Shows an objective's item and a count, which lags behind the model's until the collected item's particle lands.
class GoalCardView : public Component {
  PELLMAR_CLASS(GoalCardView, Component)

 public:
  static constexpr Vec3 defaultGoalScale{45};

  std::string ItemID;
  /// What goal particles aim at.
  Ref<ParticleTarget> ForceField;
  Ref<ParticleTarget> ParticlesTrigger;

  int Count() const { return count_; }
  /// Nothing is left to collect, whatever the card still shows.
  bool Completed() const { return completed_; }

  void Initialize(const std::string& item_id) { ItemID = item_id; }
  void Refresh(const GoalCardModel& model, bool is_dark);
  void SetCount(int count);
  void Complete();
  void Explode();
  /// Called by the end of the explosion.
  void Exploded() { GetNode().Destroy(); }
  /// Lifts the card above the tutorial's dimming.
  void SetupForFTUE();

 private:
  void ShowCount(int count);
  void CreatePreview(const GoalCardModel& model, const Template<>& source);
  Engine::Animator& Animator() const;

  Ref<Text> ItemTargetCountText;
  Ref<Node> ObjectiveSlot;
  Ref<Node> ObjectiveImage;
  Ref<Node> ItemPreview;
  int count_ = 0;
  bool completed_ = false;

  PELLMAR_FIELDS(ForceField, ParticlesTrigger, ItemTargetCountText, ObjectiveSlot, ObjectiveImage)
  PELLMAR_OPERATIONS(Exploded)
};

/// Counts its card down as particles land on it.
class GoalCardController : public Component {
  PELLMAR_CLASS(GoalCardController, Component)

 public:
  GoalCardModel Model;
  Ref<GoalCardView> View;

  void Initialize(const ItemsData::Item& objective);
  void OnParticlesHit(int count, const Ref<Node>& particles);
  /// The card goes on showing its old count.
  void UpdateItemCount(int new_count);
  /// The card shows the new count at once.
  void AddItemsBack(int new_count);
  void SetFTUE() const { View->SetupForFTUE(); }

 private:
  void OnEnable() override;

  Ref<ParticlesTriggerController> ParticlesColliderController;

  PELLMAR_FIELDS(View, ParticlesColliderController)
};

}  // namespace Pellmar::Gameplay
