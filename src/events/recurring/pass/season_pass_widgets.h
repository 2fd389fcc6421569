#pragma once

#include "economy/rewards/simple_reward_view.h"
#include "effects/particle_receivers.h"
#include "events/recurring/pass/season_pass_controller.h"
#include "ui/buttons/corvane_button.h"
#include "ui/scrolling/cv_recycling_system.h"
#include "ui/widgets/cv_progress_bar.h"

// The parts of the season's popup.
namespace Pellmar::RecurringEvents {

PELLMAR_ENUM(SeasonPassTooltipType, Free, PremiumKeys, PremiumLocked)

/// A season's two colours. Whatever has "DARK" in its node's name takes the dark one.
struct SeasonColors {
  Color Main;
  Color Dark;

  static SeasonColors Of(const std::string& event_id);
  Color For(const Node& node) const { return node.Name().find("DARK") != std::string::npos ? Dark : Main; }
  void Paint(const std::vector<Ref<Image>>& images) const;
};

/// What one row shows, which lags behind the save while the progress is played. The popup and the row share it.
struct SeasonPassTierData {
  int Index = 0;
  SeasonPassTier Tier;
  SeasonPassTierState TierState = SeasonPassTierState::Locked;
  SeasonPassOfferState FreeOfferState = SeasonPassOfferState::Locked;
  SeasonPassOfferState PremiumOfferState = SeasonPassOfferState::Locked;
  float Progress = 0;

  SeasonPassOfferState& OfferState(bool free) { return free ? FreeOfferState : PremiumOfferState; }
};

/// A tier's free or premium reward. A tap claims it, or asks for the bubble that says why not.
class SeasonPassRewardView : public CorvaneButton {
  PELLMAR_CLASS(SeasonPassRewardView, CorvaneButton)

 public:
  static inline Event<Ref<SeasonPassRewardView>, SeasonPassTooltipType> OnTooltipOpened;

  void Initialize(const std::string& event_id, std::shared_ptr<SeasonPassTierData> data, bool is_free);
  void AnimateToCurrentState() const { SetState(TierData->OfferState(IsFree), false); }
  void UnlockPremium() { SetLocked(false, false); }
  void OnButtonClick() override;

 private:
  void OnEnable() override;

  void SetRewards(const std::vector<Reward>& rewards, int index) const;
  void SetState(SeasonPassOfferState state, bool instant) const;
  void SetLocked(bool locked, bool instant);
  void RefreshState();
  void TryClaim();
  Routine PlayRewardEffects(std::vector<Reward> rewards);

  /// Its parent is switched with it.
  Ref<Image> MultipleRewards;
  Ref<Rewards::SimpleRewardView> SingleReward;
  /// They are used in turn.
  std::vector<Ref<Rewards::SimpleRewardVFX>> RewardVFXs;
  float RewardVFXInterval = 0;

  std::string EventID;
  std::shared_ptr<SeasonPassTierData> TierData;
  bool IsFree = true;
  /// A premium reward without the pass.
  bool Locked = false;

  PELLMAR_FIELDS(MultipleRewards, SingleReward, RewardVFXs, RewardVFXInterval)
};

/// One row of the ladder.
class SeasonPassTierView : public Component, public ICvCell {
  PELLMAR_CLASS(SeasonPassTierView, Component)

 public:
  void Initialize(const std::string& event_id, std::shared_ptr<SeasonPassTierData> tier_data);
  int Index() const { return TierData->Index; }
  void SetProgress(float progress) const;
  void AnimateTierState() const { SetTierState(TierData->TierState, false); }
  void AnimateOfferStates() const;
  void UnlockPremium() const { PremiumReward->UnlockPremium(); }

 private:
  void OnEnable() override { Refresh(); }

  void Refresh() const;
  void SetTierState(SeasonPassTierState state, bool instant) const;

  Ref<SeasonPassRewardView> FreeReward;
  Ref<SeasonPassRewardView> PremiumReward;
  Ref<CvMultipleText> LevelText;
  /// It leads from the row before to this one.
  Ref<CvProgressBar> ProgressBar;
  std::vector<Ref<Image>> ColoredImages;
  std::shared_ptr<SeasonPassTierData> TierData;

  PELLMAR_FIELDS(FreeReward, PremiumReward, LevelText, ProgressBar, ColoredImages)
};

/// Follows a reward and explains it, until a tap.
class SeasonPassInfoBubbleView : public CorvaneButton {
  PELLMAR_CLASS(SeasonPassInfoBubbleView, CorvaneButton)

 public:
  void Initialize(const SeasonPassRewardView& reward_view) const;
  void OnButtonClick() override;
  void Hide(bool instant) override;
  void OpenSound();
  void CloseSound();

  PELLMAR_OPERATIONS(OpenSound, CloseSound)
};

/// The keys inside the current tier, of the ladder or of the bank.
class SeasonPassMainProgressView : public Component {
  PELLMAR_CLASS(SeasonPassMainProgressView, Component)

 public:
  void SetProgress(int current_keys, int needed_keys, int tier, bool instant, float time = CvProgressBar::DefaultTime,
                   Ease ease = Ease::Linear);
  void SetBankReached(bool unlocked, bool instant);
  bool IsDoneAnimating() const { return !Animating; }

  /// Called by the animation of a full bar.
  void UpdateToNextTier() { TierText->SetText(std::to_string(CurrentTier + 1)); }
  void CompleteAnimationDone() { Animating = false; }

 private:
  void OnEnable() override { SetBankReached(BankUnlocked, true); }
  void OnBarComplete();

  Ref<CvProgressBar> ProgressBar;
  Ref<CvMultipleText> TierText;

  int CurrentTier = 0;
  int CurrentKeys = 0;
  int NeededKeys = 0;
  bool BankUnlocked = false;
  bool Animating = false;

  PELLMAR_FIELDS(ProgressBar, TierText)
  PELLMAR_OPERATIONS(UpdateToNextTier, CompleteAnimationDone)
};

class SeasonPassBankView : public Component {
  PELLMAR_CLASS(SeasonPassBankView, Component)

 public:
  void SetPremium(bool premium, bool instant);
  void SetColor(const SeasonColors& colors) const { colors.Paint(ColoredImages); }
  void SetUnlocked() const;
  /// Unless instant, the bar waits for a coin to land.
  void SetProgress(int current_coins, int max_coins, bool instant);

 private:
  void OnEnable() override;
  void UpdateProgress();
  void OnParticleEnter(int count, const Ref<Node>& source);

  Ref<CvProgressBar> ProgressBar;
  Ref<VFX::ParticlesColliderController> ParticlesColliderController;
  float BarTime = 0.5F;
  Ease BarEase = Ease::Linear;
  std::vector<Ref<Image>> ColoredImages;
  bool Premium = false;

  int CurrentCoins = 0;
  int MaxCoins = 0;
  RoutineHandle WaitForCoinsUpdate;

  PELLMAR_FIELDS(ProgressBar, ParticlesColliderController, BarTime, BarEase, ColoredImages, Premium)
};

}  // namespace Pellmar::RecurringEvents
