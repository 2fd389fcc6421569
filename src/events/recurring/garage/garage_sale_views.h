#pragma once

#include "economy/rewards/reward_view.h"
#include "events/recurring/garage/garage_sale_controller.h"
#include "events/recurring/scheduler/event_views.h"

namespace Pellmar::RecurringEvents::GarageSale {

/// One slot of the price list: its reward and price. The lamps spent on it fly here; `Finished` tells that the last
/// has landed.
class GarageSalePurchaseButtonView : public CorvaneButton {
  PELLMAR_CLASS(GarageSalePurchaseButtonView, CorvaneButton)

 public:
  void Init(bool can_claim, bool claimed, const std::optional<Reward>& reward, int price, const std::string& event_id);
  void SetButtonEnabled(bool enabled, bool update) override;
  void SetButtonClaimed(bool claimed);
  void LampAdded();
  void NotEnoughLamps();
  bool Finished() const { return finished_; }
  /// Where the lamps of a purchase go.
  Ref<VFX::ParticleSystemForceField> ForceField() const { return ParticleSystemForceField; }
  Ref<ParticleTarget> Trigger() const { return ParticlesTrigger ? ParticlesTrigger->Collider() : nullptr; }
  /// Where its reward shows when bought: on its picture, so that the figure and the coins of a payout rise from there
  /// and leave the price below clear.
  Vec3 RevealPosition() const { return Icon->GetNode().Position(); }

 private:
  void OnEnable() override;
  void OnParticleEnter(int count, const Ref<Node>& source);
  void OnLastParticle(const Ref<Node>& source);
  void SetAnimatorBool(std::string_view name, bool value) const;

  Ref<Engine::Image> Icon;
  Ref<CvMultipleText> TextPrice;
  Ref<CvMultipleText> TextCount;
  Ref<VFX::TessivTextFeedbackEffect> TextFeedbackEffect;
  Ref<ParticlesTriggerController> ParticlesTrigger;
  Ref<VFX::ParticleSystemForceField> ParticleSystemForceField;
  bool finished_ = false;
  bool claimed_ = false;

  PELLMAR_FIELDS(Icon, TextPrice, TextCount, TextFeedbackEffect, ParticlesTrigger, ParticleSystemForceField)
};

/// The sale: the lamps held, the slots bought, and a button for each slot. A purchase is made at the tap, and its lamps
/// fly after those of the one before; input is locked only while the bonus gift is on its way.
class GarageSalePopUpView : public EventPopUpView {
  PELLMAR_CLASS(GarageSalePopUpView, EventPopUpView)

 public:
  using EventPopUpView::Initialize;
  void Initialize(const std::string& event_id, bool ftue) override;
  void AppearSound() override;
  /// -1 without a record.
  int CollectedLamps() const { return Sale().GetLamps(EventID); }
  int NumCollectedRewards() const { return Sale().GetNumClaimedRewards(EventID); }

  void TryBuyRewardPressed(int index) { StartRoutine(BuyReward(index)); }
  void PlayPressed();
  void SellLampsPressed();
  void OpenEventInfo();
  void CloseEventInfo();
  void InfoBotPresses();

 private:
  static GarageSaleController& Sale() { return *GarageSaleController::Instance(); }
  GarageSaleController& EventsController() const override { return Sale(); }
  void OnEnable() override;
  void OnDisable() override;
  void SetupText() override;

  void SetupPopUp();
  void RefreshCounter();
  void RefreshBar();
  void ResetRewards();
  void TryRefreshBar(int count, const Ref<Node>& source);
  Routine BuyReward(int index);
  void ShowReward(const Reward& reward, Vec3 position);
  void CollectBonusGift();
  void GiftClosed();
  void SetTrigger(std::string_view name) const;

  Ref<CvMultipleText> TextCounter;
  Ref<CvMultipleText> TextProgessCounter;  // Stored name: the spelling must stay.
  Ref<VFX::ParticlesController> LampParticlesController;
  Ref<EventsProgressBar> ProgressBar;
  std::vector<Ref<GarageSalePurchaseButtonView>> GarageSalePurchaseButtons;
  Ref<Node> EventInfo;
  Ref<Node> BonusGiftInfo;
  Ref<Node> RewardsParent;
  Color GiftColor = Color::White();
  Ref<ParticlesTriggerController> ParticlesTrigger;
  std::vector<Ref<Rewards::RewardView>> RewardViews;
  bool ButtonsInitialized = false;
  int shown_lamps_ = 0;
  /// Purchases made since the popup opened, and those whose lamps have landed.
  int purchases_ = 0;
  int landed_ = 0;

  PELLMAR_FIELDS(TextCounter, TextProgessCounter, LampParticlesController, ProgressBar, GarageSalePurchaseButtons,
                 EventInfo, BonusGiftInfo, RewardsParent, GiftColor, ParticlesTrigger)
  PELLMAR_OPERATIONS(TryBuyRewardPressed, PlayPressed, SellLampsPressed, OpenEventInfo, CloseEventInfo, InfoBotPresses)
};

}  // namespace Pellmar::RecurringEvents::GarageSale
