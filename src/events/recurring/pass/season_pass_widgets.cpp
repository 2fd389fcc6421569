/*
 * Drives the parts of the season's popup: the rows with their free and premium rewards, the
 * explaining bubble, the key bar and the bank. A row hands one shared `SeasonPassTierData` to both
 * of its rewards, and their offer states are read from it rather than from the controller, which
 * supplies colours and pictures and settles claims. To play a change, the shared data is altered
 * first and an Animate method is called after, since that method reads it. Changes of state reach
 * the screen as animator parameters.
 */
#include "events/recurring/pass/season_pass_widgets.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "core/extensions/ui_extensions.h"
#include "effects/particle_effects.h"
#include "events/recurring/pass/season_pass_small_pop_ups.h"
#include "services/analytics/analytics_manager.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::RecurringEvents {
namespace {

/// The bank's bar moves after this long even if no coin lands.
constexpr float CoinWaitSeconds = 3;

SeasonPassController& Pass() {
  return *SeasonPassController::Instance();
}

/// The view's animator, set to jump or to play.
Animator& Animate(const Component& view, bool instant) {
  // The view must have an animator. "Instant" keeps its value until the next call, so each change
  // of state sets it again.
  Animator& animator = *view.Get<Animator>();
  animator.SetBool("Instant", instant);
  return animator;
}

}  // namespace

PELLMAR_REGISTER(SeasonPassRewardView)
PELLMAR_REGISTER(SeasonPassTierView)
PELLMAR_REGISTER(SeasonPassInfoBubbleView)
PELLMAR_REGISTER(SeasonPassMainProgressView)
PELLMAR_REGISTER(SeasonPassBankView)

SeasonColors SeasonColors::Of(const std::string& event_id) {
  return {Pass().GetEventColor(event_id), Pass().GetDarkColor(event_id)};
}

void SeasonColors::Paint(const std::vector<Ref<Image>>& images) const {
  for (const Ref<Image>& image : images) ImageExtensions::SetColor(*image, For(image->GetNode()), true);
}

void SeasonPassRewardView::OnEnable() {
  Base::OnEnable();
  // A view enabled again jumps to its state without playing it; before the first `Initialize`
  // there is no data to show.
  if (TierData) RefreshState();
}

void SeasonPassRewardView::Initialize(const std::string& event_id, std::shared_ptr<SeasonPassTierData> data,
                                      bool is_free) {
  EventID = event_id;
  TierData = std::move(data);
  IsFree = is_free;
  // The pass is read only here, so a later purchase reaches the view through `UnlockPremium` or
  // another `Initialize`.
  Locked = !IsFree && !Pass().Active(EventID);
  SetRewards(TierData->Tier.Rewards(IsFree), TierData->Index);
  RefreshState();
}

// One reward is shown as itself, two or more as a chest. An empty list hides both, though the
// hidden chest still gets its sprite. `IsFree` must be set before the call, as it picks the chest.
void SeasonPassRewardView::SetRewards(const std::vector<Reward>& rewards, int index) const {
  SingleReward->SetActive(rewards.size() == 1);
  MultipleRewards->GetNode().Parent()->SetActive(rewards.size() > 1);
  if (rewards.size() == 1) return SingleReward->Initialize(rewards.front());
  MultipleRewards->Sprite = IsFree ? Pass().GetFreeChest(EventID) : Pass().GetPremiumChest(EventID, index);
}

void SeasonPassRewardView::RefreshState() {
  SetState(TierData->OfferState(IsFree), true);
  SetLocked(Locked, true);
}

void SeasonPassRewardView::SetState(SeasonPassOfferState state, bool instant) const {
  // The animator receives the enum's number, so reordering the values of `SeasonPassOfferState`
  // would change which state it shows.
  Animate(*this, instant).SetInteger("State", static_cast<int>(state));
}

void SeasonPassRewardView::SetLocked(bool locked, bool instant) {
  Locked = locked;
  Animate(*this, instant).SetBool("Locked", locked);
}

// The missing pass is tested before the offer's state. Without the pass, a tap on the premium
// reward of tier 3 raises the `PremiumLocked` tooltip, while one on tier 0 opens the purchase
// popup.
void SeasonPassRewardView::OnButtonClick() {
  Base::OnButtonClick();
  if (Locked) {
    if (TierData->Index > 0) return OnTooltipOpened(this, SeasonPassTooltipType::PremiumLocked);
    // `Locked` can lag behind the controller until the unlock is played; if the pass is already
    // active, the tap does nothing here.
    if (!Pass().Active(EventID)) OpenSeasonPopUp<SeasonPassPurchasePopUp>(EventID);
  } else if (TierData->OfferState(IsFree) == SeasonPassOfferState::Locked) {
    OnTooltipOpened(this, IsFree ? SeasonPassTooltipType::Free : SeasonPassTooltipType::PremiumKeys);
  } else {
    TryClaim();
  }
}

// Offers already claimed come here too, and the controller decides; an empty result changes
// nothing. On success the shared state becomes `Claimed` before the animation, which reads it.
void SeasonPassRewardView::TryClaim() {
  const auto rewards = Pass().TryClaimOffer(EventID, IsFree, TierData->Index);
  if (!rewards) return;
  Analytics::AnalyticsManager::SeasonPassClaim(TierData->Index);
  TierData->OfferState(IsFree) = SeasonPassOfferState::Claimed;
  AnimateToCurrentState();
  // The effects are picked by a remainder of the list's size, so an empty list must not get that
  // far.
  if (!RewardVFXs.empty()) StartRoutine(PlayRewardEffects(*rewards));
  AudioManager::PlaySFX(AudioConsts::UI_SEASON_PASS_CLAIMING_REWARD);
}

// Takes its own copy of the rewards because it runs on after the caller returns. With two effects,
// rewards 0, 1 and 2 use effects 0, 1 and 0.
Routine SeasonPassRewardView::PlayRewardEffects(std::vector<Reward> rewards) {
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const Ref<Rewards::SimpleRewardVFX> effect = RewardVFXs[i % RewardVFXs.size()];
    effect->Initialize(rewards[i]);
    effect->StartEffect();
    effect->PlayOneShot();
    co_await Seconds(RewardVFXInterval);
  }
}

void SeasonPassTierView::Initialize(const std::string& event_id, std::shared_ptr<SeasonPassTierData> tier_data) {
  // `TierData` is empty only before the first call, so a reused row is not painted again and keeps
  // the colours of its first season.
  if (!TierData) SeasonColors::Of(event_id).Paint(ColoredImages);
  TierData = std::move(tier_data);
  LevelText->SetText(std::to_string(Index()));
  FreeReward->Initialize(event_id, TierData, true);
  PremiumReward->Initialize(event_id, TierData, false);
  Refresh();
  // Tier 0 has no row before it to lead from.
  ProgressBar->SetActive(Index() > 0);
  SetProgress(TierData->Progress);
}

void SeasonPassTierView::Refresh() const {
  if (TierData) SetTierState(TierData->TierState, true);
}

void SeasonPassTierView::SetTierState(SeasonPassTierState state, bool instant) const {
  Animate(*this, instant).SetInteger("State", static_cast<int>(state));
}

// Also writes to the shared data, so a row filled later from the same data shows the same
// progress.
void SeasonPassTierView::SetProgress(float progress) const {
  TierData->Progress = progress;
  ProgressBar->SetFill(progress, true);
}

void SeasonPassTierView::AnimateOfferStates() const {
  FreeReward->AnimateToCurrentState();
  PremiumReward->AnimateToCurrentState();
}

void SeasonPassInfoBubbleView::Initialize(const SeasonPassRewardView& reward_view) const {
  // The constraint holds a pointer to the reward's node, so the node must live for as long as it
  // is followed.
  Get<PositionConstraint>()->Source = &reward_view.GetNode();
}

void SeasonPassInfoBubbleView::OnButtonClick() {
  Base::OnButtonClick();
  Animator()->SetTrigger("Hide");
}

void SeasonPassInfoBubbleView::Hide(bool instant) {
  Base::Hide(instant);
  if (!instant) Animator()->SetTrigger("Hide");
}

void SeasonPassInfoBubbleView::OpenSound() {
  AudioManager::PlaySFX(AudioConsts::UI_SEASON_PASS_TOOLTIP_OPEN);
}

void SeasonPassInfoBubbleView::CloseSound() {
  AudioManager::PlaySFX(AudioConsts::UI_SEASON_PASS_TOOLTIP_CLOSE);
}

// The values are stored before the bar starts, because `OnBarComplete` compares them. A played
// change raises `Animating`, which callers can poll through `IsDoneAnimating`.
void SeasonPassMainProgressView::SetProgress(int current_keys, int needed_keys, int tier, bool instant, float time,
                                             Ease ease) {
  CurrentKeys = current_keys;
  NeededKeys = needed_keys;
  CurrentTier = tier;
  if (!instant) {
    Animating = true;
    Get<Animator>()->SetTrigger("Add");
    AudioManager::PlaySFX(AudioConsts::UI_SEASON_PASS_ONE_KEY_ADDED);
  }
  ProgressBar->SetProgressBarFill(current_keys, needed_keys, instant, time, [this] { OnBarComplete(); }, ease);
  TierText->SetText(std::to_string(tier));
}

void SeasonPassMainProgressView::OnBarComplete() {
  // With 3 of 10 keys the animation is done once the bar stops. With 10 of 10 `Animating` stays
  // set until the "Complete" animation calls `CompleteAnimationDone`.
  if (CurrentKeys < NeededKeys) return CompleteAnimationDone();
  Get<Animator>()->SetTrigger("Complete");
  AudioManager::PlaySFX(AudioConsts::UI_SEASON_PASS_MAIN_PROGRESS_COMPLETE);
  HapticsController::PlayVibration(HapticPreset::LightImpact);
}

void SeasonPassMainProgressView::SetBankReached(bool unlocked, bool instant) {
  BankUnlocked = unlocked;
  Animate(*this, instant).SetBool("BankUnlocked", unlocked);
}

void SeasonPassBankView::OnEnable() {
  Listen(ParticlesColliderController->OnParticlesEntered, &Self::OnParticleEnter);
  SetPremium(Premium, true);
}

void SeasonPassBankView::SetPremium(bool premium, bool instant) {
  Premium = premium;
  Animate(*this, instant).SetBool("Premium", premium);
}

void SeasonPassBankView::SetUnlocked() const {
  AudioManager::PlaySFX(AudioConsts::UI_SEASON_PASS_BANK_UNLOCKED);
  HapticsController::PlayVibration(HapticPreset::MediumImpact);
  Get<Animator>()->SetTrigger("Unlocked");
}

// A new call drops the wait of the one before. Unless instant, only the values are stored, and the
// bar moves at the first coin or when the wait runs out, whichever comes first.
void SeasonPassBankView::SetProgress(int current_coins, int max_coins, bool instant) {
  CurrentCoins = current_coins;
  MaxCoins = max_coins;
  WaitForCoinsUpdate.Stop();
  if (instant) return ProgressBar->SetProgressBarFill(current_coins, max_coins, true);
  WaitForCoinsUpdate = After(CoinWaitSeconds, [this] { UpdateProgress(); });
}

void SeasonPassBankView::UpdateProgress() {
  Get<Animator>()->SetTrigger("Add");
  ProgressBar->SetProgressBarFill(CurrentCoins, MaxCoins, false, BarTime, {}, BarEase);
}

void SeasonPassBankView::OnParticleEnter(int /*count*/, const Ref<Node>& /*source*/) {
  HapticsController::PlayVibration(HapticPreset::MediumImpact);
  // Without this the timer would play the same update again after the coin.
  WaitForCoinsUpdate.Stop();
  UpdateProgress();
}

}  // namespace Pellmar::RecurringEvents
