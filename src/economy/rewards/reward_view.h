#pragma once

#include "economy/coins/economy_system_vfx.h"
#include "engine/canvas/image.h"
#include "localization/tessiv_text.h"
#include "types/reward.h"
#include "ui/popups/pop_up.h"

namespace Pellmar::Rewards {

/// A reward that has been won; each type has its template (`TierRewardController::GetRewardView`). Hiding sends it to
/// where it belongs, which takes up to 1.2 s: keep its node active for that long. Where its popup holds a
/// `GainCounter` for it, that is where it goes, and the counter counts it in.
class RewardView : public Component {
  PELLMAR_CLASS(RewardView, Component)

 public:
  RewardType Type = RewardType::None;
  bool PlaySFX = true;

  virtual Ref<RewardView> Initialize(float quantity, RewardCategory category, bool play_sfx = true);
  /// An inactive view hides when it is next enabled.
  void Hide();
  void SetPlaySFX(bool play) { PlaySFX = play; }
  void CollideSound() const;

 protected:
  void OnEnable() override;

 private:
  void PlayHide(bool instant) const;
  void AimAtCounter() const;

  Ref<Text> Count;
  /// Under the icon of a reward that the player has not met yet.
  Ref<TessivTmpUiText> Name;
  bool HideOnAwake = false;
  Reward gained_;

  PELLMAR_FIELDS(Type, PlaySFX, Count, Name, HideOnAwake)
  PELLMAR_OPERATIONS(Hide, CollideSound)
};

class CoinsRewardView : public RewardView {
  PELLMAR_CLASS(CoinsRewardView, RewardView)

 public:
  Ref<RewardView> Initialize(float quantity, RewardCategory category, bool play_sfx = true) override;

 private:
  Ref<Economy::EconomySystemVFX> EconomySystemVFX;

  PELLMAR_FIELDS(EconomySystemVFX)
};

/// Takes the look of a seasonal event.
class SeasonalRewardView : public RewardView {
  PELLMAR_CLASS(SeasonalRewardView, RewardView)

 public:
  void Init(const Asset<Sprite>& picture, Color color);

 private:
  Ref<Engine::Image> Image;
  Ref<ParticleSystem> UIParticleSystem;
  std::vector<Ref<Engine::Image>> ColoredImages;

  PELLMAR_FIELDS(Image, UIParticleSystem, ColoredImages)
};

/// Presents rewards that have been granted, until a tap.
class RewardsOverlay : public PopUp {
  PELLMAR_CLASS(RewardsOverlay, PopUp)

 public:
  using PopUp::Initialize;
  virtual void Initialize(const std::vector<Reward>& rewards);
  void Close() override;

 protected:
  Ref<Node> RewardsParent;
  std::vector<Ref<RewardView>> RewardViews;

  PELLMAR_FIELDS(RewardsParent)
};

/// The initialised view of a reward, under `parent`; empty when its type has none.
Ref<RewardView> SpawnRewardView(const Reward& reward, Ref<Node> parent, bool play_sfx = true);

}  // namespace Pellmar::Rewards
