/*
 * Draws the garage sale as a menu button and a popup, where lamps are spent on rewards. The button
 * receives the lamps of a level; the popup lists the slots and starts a coroutine for each tap.
 * That coroutine claims at the controller first and animates afterwards, so the controller runs
 * ahead of the screen until the lamps land. `purchases_` and `landed_` measure that gap: they
 * queue the flights, hold back the progress bar and tell the last coroutine to refresh the slots
 * and collect the bonus gift.
 */
#include "events/recurring/garage/garage_sale_views.h"

#include "audio/audio_consts.h"
#include "audio/audio_manager.h"
#include "core/coroutine_manager.h"
#include "economy/rewards/tier_reward_controller.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "localization/tessiv_keys.h"
#include "menus/overlay/main_menu_play_button.h"
#include "menus/popups/gift_pop_up.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::RecurringEvents::GarageSale {
namespace {

constexpr float CounterSeconds = 0.5F;
constexpr int TestLampCount = 10;

GarageSaleController& Sale() {
  return *GarageSaleController::Instance();
}

// Lets a template go without an animator or a parameter: the animator calls below ask here first
// and skip what is missing.
bool Has(const Ref<Engine::Animator>& animator, std::string_view parameter) {
  return animator && animator->HasParameter(parameter);
}

}  // namespace

/// The sale's button on the menu, with its time left; the lamps of a win fly to it.
class GarageSaleFloatingButtonView : public EventFloatingButtonView {
  PELLMAR_CLASS(GarageSaleFloatingButtonView, EventFloatingButtonView)

 public:
  void Initialize(const std::string& event_id) override {
    Base::Initialize(event_id);
    // While lamps of the level still wait to fly in, the claim look is held back, even if already
    // earned; `OnLastParticle` then decides it. With 5 lamps waiting this passes false, with 0 the
    // controller's answer.
    SetCanClaim(ParticlesToReceive() <= 0 && Sale().CanClaimRewards(EventID));
  }

  void TestCollectObject() {
    Sale().CollectLevelLamps(EventID, TestLampCount);
    Sale().AddCollectedObjects(EventID, TestLampCount);
    EventParticles();
  }
  void TestDismissEvent() { Sale().TestEventDismissed(EventID); }

 private:
  GarageSaleController& EventsController() const override { return Sale(); }
  int ParticlesToReceive() const override {
    const auto& lamps = Sale().LevelCollectedLamps();
    return lamps.Contains(EventID) ? lamps.At(EventID) : 0;
  }
  int Multiplier() const override { return 1; }
  void ResetLevelCollectedObjects() override { Sale().ResetLevelCollectedLamps(); }

  void OnEnable() override {
    Base::OnEnable();
    Listen(Sale().OnRewardClaimed, &Self::OnRewardClaimed);
  }

  Ref<TessivTmpUiText> Countdown() const override { return TimerText; }

  void OnParticleEnter(int count, const Ref<Node>& source) override {
    Base::OnParticleEnter(count, source);
    AddToEvent();
  }

  void OnLastParticle(const Ref<Node>& /*source*/) override {
    AddToEvent();
    SetCanClaim(Sale().CanClaimRewards(EventID));
  }

  // The id is ignored: a claim in any sale makes this button read its own event's state again.
  void OnRewardClaimed(const std::string& /*event_id*/) {
    RefreshEventState();
    SetCanClaim(Sale().CanClaimRewards(EventID));
  }

  Ref<TessivTmpUiText> TimerText;

  PELLMAR_FIELDS(TimerText)
  PELLMAR_OPERATIONS(TestCollectObject, TestDismissEvent)
};

PELLMAR_REGISTER(GarageSaleFloatingButtonView)
PELLMAR_REGISTER(GarageSalePurchaseButtonView)
PELLMAR_REGISTER(GarageSalePopUpView)

void GarageSalePurchaseButtonView::OnEnable() {
  Base::OnEnable();
  if (!ParticlesTrigger) return;
  Listen(ParticlesTrigger->OnParticlesEnter, &Self::OnParticleEnter);
  Listen(ParticlesTrigger->OnLastParticle, &Self::OnLastParticle);
}

void GarageSalePurchaseButtonView::Init(bool can_claim, bool claimed, const std::optional<Reward>& reward, int price,
                                        const std::string& event_id) {
  // Must fall back to false, or a purchase on a reused button would not wait for its lamps.
  // `SetButtonEnabled` still sees the old `claimed_`, but `SetButtonClaimed` then writes
  // `Interactable` anew.
  finished_ = false;
  SetButtonEnabled(can_claim, true);
  SetButtonClaimed(claimed);
  TextPrice->SetText(std::to_string(price));
  if (!reward) return;
  const bool seasonal = reward->RewardType == RewardType::SeasonalEvent_Multiplier;
  Icon->Sprite = seasonal ? Sale().GetSeasonalEventIcon(event_id)
                          : Rewards::TierRewardController::GetIcon(reward->RewardType, true);
  TextCount->SetText(Rewards::TierRewardController::GetRewardQuantityString(*reward));
}

// The base call goes first, so that `Interactable` ends up with the value chosen here. As that
// value comes from `claimed_`, a caller that changes both states on a button in use has to set the
// claimed one first.
void GarageSalePurchaseButtonView::SetButtonEnabled(bool enabled, bool update) {
  Base::SetButtonEnabled(enabled, update);
  // A slot out of reach looks so and still answers a tap, with the lamps it lacks; only a sold one takes none.
  Button()->Interactable = !claimed_;
  SetAnimatorBool("Enabled", enabled);
}

void GarageSalePurchaseButtonView::SetButtonClaimed(bool claimed) {
  claimed_ = claimed;
  Button()->Interactable = !claimed;
  SetAnimatorBool("Claimed", claimed);
}

void GarageSalePurchaseButtonView::LampAdded() {
  if (Has(Animator(), "Added")) Animator()->SetTrigger("Added");
}

void GarageSalePurchaseButtonView::NotEnoughLamps() {
  if (TextFeedbackEffect) TextFeedbackEffect->Replay();
}

void GarageSalePurchaseButtonView::OnParticleEnter(int /*count*/, const Ref<Node>& /*source*/) {
  LampAdded();
}

// The button looks sold only now, though the controller counted the purchase at the tap. Setting
// `finished_` ends the wait in `BuyReward`, which lets the next purchase's lamps start.
void GarageSalePurchaseButtonView::OnLastParticle(const Ref<Node>& /*source*/) {
  SetButtonClaimed(true);
  LampAdded();
  finished_ = true;
}

void GarageSalePurchaseButtonView::SetAnimatorBool(std::string_view name, bool value) const {
  if (Has(Animator(), name)) Animator()->SetBool(std::string(name), value);
}

void GarageSalePopUpView::OnEnable() {
  Base::OnEnable();
  // The last slot can change its reward when the seasonal events arrive. Before `Initialize` there
  // is no event to look up, hence the test.
  Listen(Sale().OnSeasonalEventsReady, [this] {
    if (Initialized) SetupPopUp();
  });
  ResetRewards();
  // The flights of a popup that closed stopped with it; their purchases were made.
  purchases_ = landed_ = 0;
  if (ParticlesTrigger) Listen(ParticlesTrigger->OnParticlesEnter, &Self::TryRefreshBar);
}

void GarageSalePopUpView::OnDisable() {
  ResetRewards();
  Base::OnDisable();
}

// Also runs again on an open popup, after the gift closes. The ids are compared before the base
// call, while `EventID` still names the sale the buttons were built for.
void GarageSalePopUpView::Initialize(const std::string& event_id, bool ftue) {
  // A pooled popup may have been built for another sale.
  if (EventID != event_id) ButtonsInitialized = false;
  Base::Initialize(event_id, ftue);
  SetupPopUp();
  RefreshCounter();
  RefreshBar();
  if (std::ssize(GarageSalePurchaseButtons) != Sale().NumRewards(EventID))
    Log::Error("<{0}>: {1} has {2} slots for {3} buttons", ClassName(), EventID, Sale().NumRewards(EventID),
               GarageSalePurchaseButtons.size());
  // A purchase sequence that was cut short leaves every slot bought and the gift still owed.
  if (Sale().HasClaimedAllRewards(EventID) && !Sale().HasCollectedBonusGift(EventID)) CollectBonusGift();
}

void GarageSalePopUpView::AppearSound() {
  AudioManager::PlaySFX(AudioConsts::UI_GARAGE_SALE_POPUP_SHOW);
}

void GarageSalePopUpView::SetupText() {
  Base::SetupText();
  if (TitleText) TitleText->SetTextByKey("GARAGE_SALE_TITLE");
  if (DescriptionText) DescriptionText->SetTextByKey("GARAGE_SALE_DESCRIPTION");
  if (FinishedText) FinishedText->SetTextByKey("GARAGE_SALE_ENDED");
}

void GarageSalePopUpView::SetupPopUp() {
  // Bounds both lists: 6 rewards on 5 buttons show 5 slots, 4 rewards hide the fifth button.
  // `last` below is thus the last slot shown, not the last configured.
  const int slots = std::min<int>(Sale().NumRewards(EventID), std::ssize(GarageSalePurchaseButtons));
  for (int index = 0; index < std::ssize(GarageSalePurchaseButtons); ++index)
    GarageSalePurchaseButtons[index]->SetActive(index < slots);
  for (int index = 0; index < slots; ++index) {
    const Ref<GarageSalePurchaseButtonView>& button = GarageSalePurchaseButtons[index];
    const bool last = index == slots - 1;
    if (!ButtonsInitialized || last) {
      // The last slot's reward follows whether the linked seasonal event is ready.
      button->Init(Sale().CanClaim(EventID, index), Sale().IsRewardClaimed(EventID, index),
                   Sale().GetReward(EventID, index), Sale().GetRewardPrice(EventID, index), EventID);
    } else {
      // Claimed before enabled, because `SetButtonEnabled` derives `Interactable` from the claimed
      // state. Picture, price and count stay from the first full `Init`.
      button->SetButtonClaimed(Sale().IsRewardClaimed(EventID, index));
      button->SetButtonEnabled(Sale().CanClaim(EventID, index), true);
    }
  }
  ButtonsInitialized = true;
}

void GarageSalePopUpView::RefreshCounter() {
  const int lamps = std::max(0, CollectedLamps());
  // The running count is stopped and the new one starts from the number on screen, which each step
  // stores in `shown_lamps_`. If a count from 50 to 30 is at 41 when 10 more are spent, the next
  // goes from 41 to 20.
  Tweens::Kill(this);
  Tweens::Number(this, shown_lamps_, lamps, CounterSeconds, [this](int count) {
    shown_lamps_ = count;
    TextCounter->SetText(std::to_string(count));
  });
}

void GarageSalePopUpView::RefreshBar() {
  const int slots = Sale().NumRewards(EventID);
  // Purchases whose lamps are still flying are taken off again. With 3 of 6 slots claimed, two of
  // them just now and none landed, this gives 3 - (2 - 0) = 1 and the text reads 1/6; after the
  // first landing it is 2/6.
  const int bought = std::max(0, NumCollectedRewards() - (purchases_ - landed_));
  if (ProgressBar)
    ProgressBar->SetProgress(slots > 0 ? static_cast<float>(bought) / static_cast<float>(slots) : 0, CounterSeconds);
  if (TextProgessCounter) TextProgessCounter->SetText(fmt::format("{0}/{1}", bought, slots));
}

void GarageSalePopUpView::ResetRewards() {
  for (const Ref<Rewards::RewardView>& view : RewardViews) {
    if (view) view->GetNode().Destroy();
  }
  RewardViews.clear();
}

void GarageSalePopUpView::TryRefreshBar(int /*count*/, const Ref<Node>& /*source*/) {
  RefreshBar();
  RefreshCounter();
}

Routine GarageSalePopUpView::BuyReward(int index) {
  if (index < 0 || index >= std::ssize(GarageSalePurchaseButtons)) co_return;
  const Ref<GarageSalePurchaseButtonView> button = GarageSalePurchaseButtons[index];
  // Sold a moment ago, and its lamps still on their way.
  if (Sale().IsRewardClaimed(EventID, index)) co_return;
  // An empty result means that nothing was bought: the button plays its feedback and no turn is
  // taken, so the queue is not held up.
  const std::optional<Reward> reward = Sale().TryClaimReward(EventID, index);
  if (!reward) {
    button->NotEnoughLamps();
    co_return;
  }
  // The purchase is made and shown at once, so that the next tap is answered too; the lamps of one purchase fly at a
  // time, and the bar counts each as its lamps land.
  ShowReward(*reward, button->RevealPosition());
  AudioManager::PlaySFX(AudioConsts::UI_GARAGE_SALE_SELL);
  RefreshCounter();
  // Each purchase takes a number and waits until that many have landed. Three quick taps get 0, 1
  // and 2; the first passes at once, the second when `landed_` is 1. One particle controller
  // serves all the buttons and is aimed anew for each flight, so flights must not overlap.
  const int turn = purchases_++;
  co_await Until([this, turn] { return landed_ == turn; });
  if (LampParticlesController) {
    LampParticlesController->SetParticleForceField(button->ForceField());
    LampParticlesController->SetParticlesTriggers(button->Trigger());
    // A price of 7 sends 7 lamps, 35 sends 20, and 0 still sends one, because the wait below ends
    // through the button's last particle.
    LampParticlesController->PlayOneShot(std::max(1, std::min(Sale().GetRewardPrice(EventID, index), 20)));
    co_await Until([button] { return !button || button->Finished(); });
  }
  // Must precede `RefreshBar`, which counts this purchase only once it has landed; it also lets
  // the next turn start.
  ++landed_;
  RefreshBar();
  SetTrigger("Claimed");
  // Only the last purchase in the queue goes on. After an earlier one, `SetupPopUp` would mark
  // slots as sold whose lamps are still in the air.
  if (landed_ < purchases_) co_return;
  SetupPopUp();
  if (Sale().HasClaimedAllRewards(EventID)) CollectBonusGift();
}

void GarageSalePopUpView::ShowReward(const Reward& reward, Vec3 position) {
  // Those of earlier purchases are still on their way.
  std::erase_if(RewardViews, [](const Ref<Rewards::RewardView>& view) { return !view; });
  const Template<Rewards::RewardView> source = Rewards::TierRewardController::GetRewardView(reward.RewardType);
  // The purchase stands even if its reward has no view or no parent to sit under; it is just not
  // shown.
  if (!source || !RewardsParent) return;
  const Ref<Rewards::RewardView> view = source.Instantiate(RewardsParent);
  view->GetNode().SetPosition(position);
  view->Initialize(reward.Quantity, reward.Category);
  if (const auto seasonal = view.As<Rewards::SeasonalRewardView>();
      seasonal && reward.RewardType == RewardType::SeasonalEvent_Multiplier)
    seasonal->Init(Sale().GetSeasonalEventIcon(EventID), Sale().GetSeasonalEventColor(EventID));
  view->Hide();
  RewardViews.push_back(view);
}

void GarageSalePopUpView::CollectBonusGift() {
  const auto rewards = Sale().TryCollectGift(EventID);
  if (!rewards) return InputLocked(false);
  InputLocked(true);
  const auto gift = PopUpsManager::ShowPopUp(PopUpType::Gift).As<PopUps::GiftPopUp>();
  if (!gift) {
    Log::Error("<{0}>: The gift popup was refused", ClassName());
    return InputLocked(false);
  }
  gift->OnClosed.Once(this, [this] { GiftClosed(); });
  gift->Init(*rewards, std::string(GarageSaleController::GiftReason))->Color(GiftColor);
}

void GarageSalePopUpView::GiftClosed() {
  // Draws the slots, counter and bar anew from the controller before input returns.
  Initialize(EventID, false);
  InputLocked(false);
}

void GarageSalePopUpView::PlayPressed() {
  // A level is offered only while the sale is live, but the popup closes either way.
  if (GetEventState() == EventState::Live) UI::MainMenuPlayButton::TryShowLevelBeginPopUp();
  Close();
}

void GarageSalePopUpView::SellLampsPressed() {
  SetTrigger("Sell");
}

void GarageSalePopUpView::OpenEventInfo() {
  PopUpsManager::ShowPopUp(PopUpType::GarageSaleInfo);
}

void GarageSalePopUpView::CloseEventInfo() {
  if (EventInfo) EventInfo->SetActive(false);
}

void GarageSalePopUpView::InfoBotPresses() {
  if (BonusGiftInfo) BonusGiftInfo->SetActive(!BonusGiftInfo->IsActiveSelf());
}

void GarageSalePopUpView::SetTrigger(std::string_view name) const {
  if (Has(EventAnimator, name)) EventAnimator->SetTrigger(std::string(name));
}

}  // namespace Pellmar::RecurringEvents::GarageSale
