/*
 * Shows a season's ladder, main bar and bank, and animates the way from the last shown state to
 * the present one. A `Standing` holds all that is derived from one key count, so the old and new
 * states can be compared and played one after the other. `Initialize` may run again on an open
 * pop-up: more keys start the animation, while anything else is drawn at once. Rows are recycled
 * list cells that draw from `TierDatas`, so that data must be current before rows are initialized
 * or animated.
 */
#include "events/recurring/pass/season_pass_pop_up.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "core/animation_helpers.h"
#include "core/device_detector.h"
#include "core/extensions/list_extensions.h"
#include "events/recurring/pass/season_pass_small_pop_ups.h"
#include "menus/overlay/menu_overlay_controller.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::RecurringEvents {
namespace {

using Pass = SeasonPassController;

constexpr float TabletSplashLift = 300;
constexpr int TestKeyCount = 20;

}  // namespace

PELLMAR_REGISTER(SeasonPassPopUp)

void SeasonPassPopUp::OnCreate() {
  Base::OnCreate();
  // The original height is kept because `Dress` runs with every `Initialize`; adding the lift to
  // the current height would push the image further up each time.
  YSplashPosition = SplashImage->Box().AnchoredPosition().y;
}

void SeasonPassPopUp::OnEnable() {
  Base::OnEnable();
  Listen(EventsController().OnPremiumPassActivated, &Self::OnPremiumActivated);
  Listen(Scroller->OnStartScroll, [this](int /*index*/) { HideInfoBubbles(); });
  Listen(SeasonPassRewardView::OnTooltipOpened, &Self::OnTooltipOpened);
  MenuOverlayController::Instance()->BringTopBarUp(false);
}

void SeasonPassPopUp::OnDisable() {
  // The overlay is looked up and tested, as it may no longer exist when this pop-up is disabled.
  if (const auto overlay = Scenes::Find<MenuOverlayController>()) overlay->BringTopBarBackToPreviousState();
}

void SeasonPassPopUp::AppearSound() {
  AudioManager::PlaySFX(AudioConsts::UI_SEASON_PASS_POPUP);
}

void SeasonPassPopUp::Initialize(const std::string& event_id, bool ftue) {
  AnimatorExtension::SetAnimatorDelayStart(*PopUpAnimator,
                                           [this] { return Scroller->IsRecyclableSystemInitialized(); });
  EventID = event_id;
  // An animation still running would go on moving the same bars and rows as the new state.
  progress_.Stop();
  HideInfoBubbles();
  SetPremiumActive(EventsController().Active(EventID), true);
  Dress();

  // `exchange` stores the new standing and hands back the one shown before. `EventID` must be set
  // by now, as `StandingAt` reads it.
  const Standing previous = std::exchange(current_, StandingAt(EventsController().Keys(EventID)));
  // The first opening has no earlier standing to start from, and a loss of keys is not animated.
  // In both cases the current state appears directly.
  const bool gained = Initialized && current_.Keys > previous.Keys;
  ShowAtOnce(gained ? previous : current_);
  if (gained) progress_ = StartRoutine(PlayProgress(previous, current_));
  if (!Scroller->IsRecyclableSystemInitialized()) StartRoutine(SetUpList(ftue));
  Base::Initialize(event_id, ftue);
}

void SeasonPassPopUp::Dress() {
  const Pass& pass = EventsController();
  const SeasonColors colors = SeasonColors::Of(EventID);
  colors.Paint(ColoredImages);
  for (const Ref<TessivTmpUiText>& text : ColoredText) text->tmpText().Color = colors.For(text->GetNode());
  BankView->SetColor(colors);
  Key->Sprite = pass.GetSeasonKeyMain(EventID);
  KeyUI->Sprite = pass.GetSeasonKeyUI(EventID);
  PatternImage->Sprite = pass.GetPatternImage(EventID);
  SplashImage->Sprite = pass.GetSplashImage(EventID);
  PremiumSectionTitle->SetText(Tessiv::GetLocal("SP_TITLE"));

  const float lift = DeviceDetector::GetDeviceType() == DeviceType::Tablet ? TabletSplashLift : 0;
  UiBox& splash = SplashImage->Box();
  splash.SetAnchoredPosition({splash.AnchoredPosition().x, YSplashPosition + lift});
}

// `Progress` joins the tier and its filled share in one number: half of tier 2 is 2.5. Past a
// ladder of three tiers it stays at 4, as the last tier counts as full, so keys gained inside the
// bank do not move the rows.
SeasonPassPopUp::Standing SeasonPassPopUp::StandingAt(int keys) const {
  const int tier = Pass::CurrentTier(EventID, keys);
  return {.Keys = keys,
          .Tier = tier,
          .Progress = static_cast<float>(tier) + Pass::TierProgress(EventID, tier, keys),
          .BankReached = Pass::BankReached(EventID, keys),
          .BankTier = EventsController().BankTier(EventID, keys)};
}

void SeasonPassPopUp::ShowAtOnce(const Standing& standing) {
  const Pass& pass = EventsController();
  // The data is filled first, since the rows in the next step are initialized from it.
  InitTierData(standing.Keys);
  for (const Ref<SeasonPassTierView>& row : TierViews) row->Initialize(EventID, TierDatas[row->Index()]);
  Scroller->CenterAtElement(standing.Tier, true);

  if (standing.BankReached) {
    MainProgressView->SetProgress(pass.BankRemainingTierKeys(EventID, standing.Keys), Pass::BankTierRequiredKeys(),
                                  standing.BankTier, true);
  } else {
    MainProgressView->SetProgress(Pass::TierKeys(EventID, standing.Tier, standing.Keys),
                                  Pass::TierRequiredKeys(EventID, standing.Tier), standing.Tier, true);
  }
  MainProgressView->SetBankReached(standing.BankReached, true);
  BankView->SetProgress(pass.BankCoins(EventID, standing.BankTier), Pass::BankMaxCoins(), true);
}

// Writes into the existing objects instead of replacing them, so the pointers already handed to
// rows see the new values.
void SeasonPassPopUp::InitTierData(int keys) {
  const Pass& pass = EventsController();
  for (int index = 0; index < Pass::TierCount(EventID); ++index) {
    if (index == GetItemCount()) TierDatas.push_back(std::make_shared<SeasonPassTierData>());
    *TierDatas[index] = {.Index = index,
                         .Tier = Pass::SeasonPassTiers(EventID)[index],
                         .TierState = pass.TierState(EventID, index, keys),
                         .FreeOfferState = pass.OfferState(EventID, true, index, keys),
                         .PremiumOfferState = pass.OfferState(EventID, false, index, keys),
                         .Progress = Pass::TierProgress(EventID, index, keys)};
  }
}

void SeasonPassPopUp::SetCell(ICvCell& cell, int index) {
  const Ref<SeasonPassTierView> row = &dynamic_cast<SeasonPassTierView&>(cell);
  row->Initialize(EventID, TierDatas[index]);
  // The list reuses its cells for other indices, so the same view can arrive here many times.
  // `TierViews` holds the cells in use so far, not one per tier, which is why rows are found by
  // `Index()`.
  ListExtensions::AddUnique(TierViews, row);
}

// Each row takes its own part of the running number: at 2.5, row 1 is full, row 2 half full and
// row 3 empty.
void SeasonPassPopUp::SetTiersProgress(float progress) const {
  for (const Ref<SeasonPassTierView>& row : TierViews)
    row->SetProgress(Clamp01(progress - static_cast<float>(row->Index())));
}

Routine SeasonPassPopUp::SetUpList(bool ftue) {
  Scroller->Initialize(this);
  co_await Until([this] { return Scroller->IsRecyclableSystemInitialized(); });
  // Centring is repeated here because `ShowAtOnce` ran before the list was ready. It uses
  // `current_`, so a standing that changed during the wait is respected.
  Scroller->CenterAtElement(current_.Tier, true);
  if (ftue) OpenInfo();
}

// Each step waits for the one before: the main bar, then the rows, then the bank if the keys reach
// it.
Routine SeasonPassPopUp::PlayProgress(Standing from, Standing to) {
  co_await Seconds(StarDelay);
  co_await FillMainBar(from, to);
  co_await ClimbRows(from, to);
  if (to.BankReached) co_await FillBank(from, to);
}

Routine SeasonPassPopUp::MainBarSettled() {
  co_await Until([this] { return MainProgressView->IsDoneAnimating(); });
}

// Going from tier 2 to tier 4 fills the bar for 2 and 3, each time starting the next tier empty,
// and ends at the keys gained in 4. If the ladder ends on the way, the bar is emptied for the bank
// and `FillBank` takes over. A start inside the bank leaves nothing to do here.
Routine SeasonPassPopUp::FillMainBar(Standing from, Standing to) {
  if (from.BankReached) co_return;
  for (int tier = from.Tier; tier <= to.Tier; ++tier) {
    if (Pass::IsBankTier(EventID, tier)) {
      MainProgressView->SetProgress(0, Pass::BankTierRequiredKeys(), tier - 1, true);
      MainProgressView->SetBankReached(true, false);
      co_return;
    }
    const int needed = Pass::TierRequiredKeys(EventID, tier);
    if (tier > from.Tier) MainProgressView->SetProgress(0, needed, tier, true);
    MainProgressView->SetProgress(Pass::TierKeys(EventID, tier, to.Keys), needed, tier, false, AddProgressTime,
                                  AddProgressEase);
    co_await MainBarSettled();
  }
}

Routine SeasonPassPopUp::ClimbRows(Standing from, Standing to) {
  const int tiers_to_add = to.Tier - from.Tier;
  if (tiers_to_add > 0) {
    AudioManager::PlaySFX(AudioConsts::UI_SEASON_PASS_1_REWARD);
    HapticsController::PlayVibration(HapticPreset::LightImpact);
    // Only the row just completed changes state before the scroll; the others keep their old look
    // until the climb is over. The index is valid, because a gain of tiers means `from.Tier` lies
    // below the tier count.
    TierDatas[from.Tier]->TierState = EventsController().TierState(EventID, from.Tier, to.Keys);
    for (const Ref<SeasonPassTierView>& row : TierViews) {
      if (row->Index() == from.Tier) row->AnimateTierState();
    }
    co_await Seconds(Interval);
  }

  if (from.Progress != to.Progress) {
    // The time grows with the distance, and progress within a single tier counts as one tier, so
    // it still gets a visible scroll.
    const float time = static_cast<float>(std::max(tiers_to_add, 1)) / ScrollSpeed;
    Scroller->CenterAtElement(to.Tier, false, time);
    co_await Tweens::Value(this, from.Progress, to.Progress, time, [this](float progress) {
      SetTiersProgress(progress);
    }).Eased(Scroller->CenterToElementEase);
  }
  // All rows get their final states only after the climb. This must come before the animations
  // below, which take no state of their own.
  InitTierData(to.Keys);
  // Without a new tier, no tier or offer state can have changed through the keys.
  if (tiers_to_add == 0) co_return;

  AudioManager::PlaySFX(AudioConsts::UI_SEASON_PASS_NEW_ROW_SELECTED);
  AudioManager::PlaySFX(AudioConsts::UI_SEASON_PASS_2_REWARD);
  HapticsController::PlayVibration(HapticPreset::HeavyImpact);
  for (const Ref<SeasonPassTierView>& row : TierViews) {
    row->AnimateTierState();
    row->AnimateOfferStates();
  }
}

// From bank tier 1 to 3 the bar fills twice, the coins rising to those of tiers 2 and 3, and is
// emptied after each. It then moves to the keys left over. The unlocking is shown only when this
// gain is the one that reached the bank.
Routine SeasonPassPopUp::FillBank(Standing from, Standing to) {
  if (!from.BankReached) BankView->SetUnlocked();
  const int needed = Pass::BankTierRequiredKeys();
  for (int tier = from.BankTier; tier < to.BankTier; ++tier) {
    MainProgressView->SetProgress(needed, needed, tier, false, AddProgressTime, AddProgressEase);
    BankView->SetProgress(EventsController().BankCoins(EventID, tier + 1), Pass::BankMaxCoins(), false);
    co_await MainBarSettled();
    MainProgressView->SetProgress(0, needed, tier + 1, true);
  }
  MainProgressView->SetProgress(EventsController().BankRemainingTierKeys(EventID, to.Keys), needed, to.BankTier, false,
                                AddProgressTime, AddProgressEase);
}

void SeasonPassPopUp::SetPremiumActive(bool active, bool instant) const {
  PremiumActiveAnimator->SetBool("Instant", instant);
  PremiumActiveAnimator->SetBool("Active", active);
  // Without `instant` the bank is left alone here; `UnlockPremiumRewards` switches it after the
  // delay, together with the rows.
  if (instant) BankView->SetPremium(active, true);
}

void SeasonPassPopUp::OnPremiumActivated(const std::string& event_id) {
  // The controller raises this event for any season, so other ids are dropped.
  if (event_id != EventID) return;
  SetPremiumActive(true, false);
  AudioManager::PlaySFX(AudioConsts::UI_SEASON_PASS_ACTIVATE_PREMIUM);
  After(PremiumUnlockDelay, [this] { UnlockPremiumRewards(); });
}

void SeasonPassPopUp::UnlockPremiumRewards() const {
  AudioManager::PlaySFX(AudioConsts::UI_SEASON_PASS_PREMIUM_UNLOCKED);
  for (const Ref<SeasonPassTierView>& row : TierViews) row->UnlockPremium();
  BankView->SetPremium(true, false);
}

void SeasonPassPopUp::OnTooltipOpened(const Ref<SeasonPassRewardView>& view, SeasonPassTooltipType type) const {
  HideInfoBubbles();
  const Ref<SeasonPassInfoBubbleView> bubble =
      std::array{FreeInfoBubble, PremiumKeysInfoBubble, PremiumLockedInfoBubble}.at(static_cast<int>(type));
  bubble->Initialize(*view);
  bubble->SetActive(true);
}

void SeasonPassPopUp::HideInfoBubbles() const {
  for (const auto& bubble : {FreeInfoBubble, PremiumKeysInfoBubble, PremiumLockedInfoBubble}) bubble->SetActive(false);
}

void SeasonPassPopUp::TryPurchasePass() {
  OpenSeasonPopUp<SeasonPassPurchasePopUp>(EventID);
}

void SeasonPassPopUp::OpenInfo() {
  OpenSeasonPopUp<SeasonPassInfoOverlay>(EventID);
}

void SeasonPassPopUp::TestGainKeys() {
  EventsController().AddKeys(EventID, TestKeyCount);
  // `Initialize` compares the saved keys with the standing last shown, so the added keys play the
  // full animation.
  Initialize(EventID, false);
}

void SeasonPassPopUp::TestRemoveKeys() {
  EventsController().AddKeys(EventID, -TestKeyCount);
  // Fewer keys than before are drawn at once, without animation.
  Initialize(EventID, false);
}

void SeasonPassPopUp::TestResetKeys() {
  EventsController().ResetKeys(EventID);
  Initialize(EventID, false);
}

void SeasonPassPopUp::TestDeactivate() {
  EventsController().DeactivatePass(EventID);
  Initialize(EventID, false);
}

}  // namespace Pellmar::RecurringEvents
