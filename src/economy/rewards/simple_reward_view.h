#pragma once

#include "effects/feedback_effects.h"
#include "effects/particles_controller.h"
#include "engine/canvas/image.h"
#include "types/reward.h"

namespace Pellmar::Rewards {

/// A reward's icon flying off to its counter, with its amount floating up. Both parts are optional. Coins and lives
/// fly to the bar's counters, and what the screen has a `GainCounter` for to that; the rest where the template says.
class SimpleRewardVFX : public Effect {
  PELLMAR_CLASS(SimpleRewardVFX, Effect)

 public:
  void Initialize(const Reward& reward);
  /// The amount is shown afresh each time, even if an earlier one has ended.
  void StartEffect(float time = 0) override;
  /// One burst, whatever the count.
  void PlayOneShot(int count = 1);

 private:
  void OnCreate() override;
  void AimAtCounter() const;

  Ref<VFX::ParticlesController> ParticlesController;
  Ref<TextFeedbackEffect> AmmountFeedbackEffect;
  Reward reward_;
  std::string authored_seek_;

  PELLMAR_FIELDS(ParticlesController, AmmountFeedbackEffect)
};

/// Shows any one reward, on offer cards, bars and lists.
class SimpleRewardView : public Component {
  PELLMAR_CLASS(SimpleRewardView, Component)

 public:
  virtual void Initialize(const Reward& reward);
  /// These two play the effect, if there is one: all of it, or another burst of its particles.
  void Collected();
  void ShootCollected();

 protected:
  std::vector<Ref<Image>> Icons;
  std::vector<Ref<CvMultipleText>> Counters;
  /// They take the reward's hue.
  std::vector<Ref<Image>> ColoredImages;
  Ref<SimpleRewardVFX> RewardVFX;

  PELLMAR_FIELDS(Icons, Counters, ColoredImages, RewardVFX)
  PELLMAR_OPERATIONS(Collected, ShootCollected)
};

}  // namespace Pellmar::Rewards
