/*
 * Shows a chain's upcoming cards in a row of slots, with variants for two chains and a floating
 * button that opens them. A claim arrives through `OnOfferClaimed` and starts `ShiftCards`, which
 * rotates the views by one and slides each to its new slot while input is blocked. Music Lessons
 * also sends notes to a progress bar; the bar refreshes when the last note lands or, failing that,
 * when a timer runs out. The button uses one alarm both for its countdown and for waiting until a
 * future start.
 */
#include "offers/chains/chain_offer_pop_ups.h"

#include "audio/audio_manager.h"
#include "engine/tween/tween.h"
#include "offers/chains/chain_offers_controller.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::ChainOffers {
namespace {

using Chains = ChainOffersController;

// How long `UpdateCurrencyRewardProgress` waits for the notes before it refreshes the bar without
// them.
constexpr float NotesPatienceSeconds = 2;

}  // namespace

PELLMAR_REGISTER(ChainOfferPopUp)
PELLMAR_REGISTER(MemoryLanePopUp)
PELLMAR_REGISTER(MusicNoteProgressBar)
PELLMAR_REGISTER(MusicLessonsPopUp)
PELLMAR_REGISTER(ChainOfferFloatingButton)

Ref<ChainOfferPopUp> ChainOfferPopUp::TryShow(const std::string& name) {
  if (!Chains::IsActive(name)) return nullptr;
  Ref<ChainOfferPopUp> popup;
  // Each chain with a popup needs its own line here; another name leaves the reference empty.
  if (name == MusicLessons) popup = PopUpsManager::ShowPopUp<MusicLessonsPopUp>();
  if (name == MemoryLane) popup = PopUpsManager::ShowPopUp<MemoryLanePopUp>();
  if (popup) popup->Initialize(name);
  return popup;
}

void ChainOfferPopUp::OnCreate() {
  Base::OnCreate();
  // Recorded once, before any card moves. `Positions` is indexed by slot and stays put while
  // `ChainOfferViews` rotates, and `SlotPlace` turns each entry back to the side in use.
  for (const auto& view : ChainOfferViews)
    Positions.push_back(view->Box().AcrossMirror(view->Box().AnchoredPosition()));
}

Vec2 ChainOfferPopUp::SlotPlace(int slot) const {
  return ChainOfferViews[slot]->Box().AcrossMirror(Positions[slot]);
}

void ChainOfferPopUp::OnEnable() {
  Base::OnEnable();
  Listen(Chains::OnOfferClaimed, &Self::OfferClaimed);
}

void ChainOfferPopUp::Initialize(const std::string& name) {
  Name = name;
  InitializeOffers(true);
  Timer->Initialize([name] { return std::max(Chains::TimeUntilOfferEnd(name), TimeSpan::Zero()); });
}

void ChainOfferPopUp::InitializeOffers(bool instant) {
  const std::vector<OfferData> row = Chains::GetOffers(Name);
  // It may have been closed while its cards were moving.
  for (int slot = 0; slot < std::ssize(ChainOfferViews); ++slot) {
    // A leftover tween would drag the card away from the slot it is about to be put in.
    Tweens::Kill(&ChainOfferViews[slot]->GetNode());
    ChainOfferViews[slot]->Box().SetAnchoredPosition(SlotPlace(slot));
    ShowCard(row, slot, instant);
  }
  // A shift cut short by closing never reaches its own unblocking, and the cards would stay dead
  // to touch.
  AnimationEnded();
}

void ChainOfferPopUp::ShowCard(const std::vector<OfferData>& row, int slot, bool instant) const {
  // Slots count from the chain's current reward. At index 3 in a row of five, slots 0 and 1 show
  // cards 3 and 4, while slot 2 asks for card 5, which does not exist, and its view is hidden.
  const int card = Chains::ChainOfferRewardIndex(Name) + slot;
  const bool has_card = card >= 0 && card < std::ssize(row);
  ChainOfferView& view = *ChainOfferViews[slot];
  view.SetActive(has_card);
  if (has_card) view.Initialize(Name, row[card], Chains::GetOfferState(Name, card), slot, instant);
}

void ChainOfferPopUp::OfferClaimed(const std::string& name) {
  if (name == Name) StartRoutine(ShiftCards());
}

Routine ChainOfferPopUp::ShiftCards() {
  AnimationStart();
  co_await Seconds(OfferStart);
  // Views A, B, C become B, C, A, so A, whose card was taken, is reused for the newest card. There
  // must be at least one view.
  std::ranges::rotate(ChainOfferViews, ChainOfferViews.begin() + 1);
  const std::vector<OfferData> row = Chains::GetOffers(Name);
  for (int slot = 0; slot < std::ssize(ChainOfferViews); ++slot) {
    const Ref<ChainOfferView> view = ChainOfferViews[slot];
    ShowCard(row, slot, false);
    if (view == ChainOfferViews.back()) {
      // The reused view still stands where the taken card was. It jumps to just below the last
      // slot and rises from there, rather than crossing the row.
      view->Box().SetAnchoredPosition(SlotPlace(slot) - Vec2(0, LastPositionOffset));
      view->RevealOffer();
    }
    Tweens::MoveAnchored(&view->GetNode(), SlotPlace(slot), OfferTweenTime).Eased(OfferEase);
    PlayMoveSound(slot);
    // Starts are staggered, not chained. With three cards and the defaults they set off at 0.5, 1
    // and 1.5 seconds, and input returns at 2, just as the last one arrives. A tween longer than
    // the interval would still be running then.
    co_await Seconds(OfferInterval);
  }
  AnimationEnded();
}

void ChainOfferPopUp::AppearSound() {
  AudioManager::PlaySFX(AudioConsts::UI_CHAIN_OFFERS_CHAIN_OFFERS_POPUP);
}

void MemoryLanePopUp::PlayMoveSound(int slot) const {
  // The hook is called for every slot, so testing for the first gives one sound per shift.
  if (slot == 0) AudioManager::PlaySFX(AudioConsts::UI_MEMORY_LANE_CLAIM_OFFER);
}

void MusicNoteProgressBar::OnBarComplete(const Action& /*on_complete*/) {
  Base::OnBarComplete({});
  // A partly filled bar gets here as well. Only a full one plays "Complete", whose animation leads
  // through `OnTargetCompleted` to `OnCurrencyRewardClaimed`.
  if (CurrentFill() >= 1) PlayCompleteAnimation();
}

void MusicLessonsPopUp::OnEnable() {
  Base::OnEnable();
  Listen(Chains::NotifyCurrencyProgress, &Self::UpdateCurrencyRewardProgress);
  Listen(ParticlesTriggerController->OnLastParticle, &Self::LastCurrencyHit);
  Listen(MusicNoteProgressBar->OnMusicNoteAnimated, &Self::CurrencyOnBarAnimated);
  Listen(MusicNoteProgressBar->OnTargetCompleted, &Self::CurrencyTargetCompleted);
}

void MusicLessonsPopUp::Initialize(const std::string& name) {
  Base::Initialize(name);
  RefreshCurrencyRewardProgress(false);
}

void MusicLessonsPopUp::OfferClaimed(const std::string& name) {
  Base::OfferClaimed(name);
  if (name == Name) UpdateCurrencyRewardProgress();
}

void MusicLessonsPopUp::PlayMoveSound(int slot) const {
  AudioManager::PlaySFX(AudioConsts::UI_CHAIN_OFFERS_MUSIC_LESSON_TONE, slot);
}

void MusicLessonsPopUp::RefreshCurrencyRewardProgress(bool animate) {
  CurrencyContainerGO->SetActive(Chains::GetCurrencyEnabled(Name));
  if (!Chains::GetCurrencyEnabled(Name)) return;
  const Save::ChainOfferData& record = Chains::GetChainOfferData(Name);
  const int total = Chains::GetCurrencyRewardDistribution(record.CurrencyRewardIndex).Amount;
  if (animate) AudioManager::PlaySFX(AudioConsts::COMBO_MULTIPLIER_INCREASED);
  // Earnings may exceed the target, and the bar then stops at full: 12 earned of 10 shows 10 of
  // 10. The last argument is inverted because it asks for an instant change.
  MusicNoteProgressBar->SetProgressBarFill(std::min(record.CurrencyEarned, total), total, !animate);
}

void MusicLessonsPopUp::UpdateCurrencyRewardProgress() {
  if (!Chains::GetCurrencyEnabled(Name)) return;
  ShootCurrencyParticle();
  // A second claim soon after the first restarts the wait, so the older timer cannot refresh the
  // bar while new notes are in flight.
  CurrencyRewardProgressCR.Stop();
  CurrencyRewardProgressCR = After(NotesPatienceSeconds, [this] { RefreshCurrencyRewardProgress(false); });
}

void MusicLessonsPopUp::ShootCurrencyParticle() const {
  // Without particles no note will land, and the timer set by the caller is what updates the bar.
  if (!ParticlesController) return;
  AudioManager::PlaySFX(AudioConsts::END_LEVEL_COUNTING_SPECIAL_ITEMS);
  ParticlesController->PlayOneShot();
}

void MusicLessonsPopUp::LastCurrencyHit() {
  MusicNoteProgressBar->PlayAddAnimation();
  CurrencyOnBarAnimated();
}

void MusicLessonsPopUp::CurrencyOnBarAnimated() {
  // The notes have arrived, so the fallback is dropped; it would otherwise cut into the animated
  // fill with an instant one.
  CurrencyRewardProgressCR.Stop();
  RefreshCurrencyRewardProgress(true);
}

bool ChainOfferFloatingButton::HasOffer() const {
  return Chains::IsActive(Name);
}

void ChainOfferFloatingButton::ShownOrHidden(bool shown) {
  // The alarm may still hold a tick or a start from the previous state, and only one of them may
  // be pending.
  tick_.Cancel();
  if (shown) return Tick();
  // A window that is still to come brings the button at its start, on a menu page, as a page shown then would.
  if (const std::optional<DateTime> start = Chains::UpcomingStart(Name)) {
    tick_.Set(*start, [this] {
      if (TabHelper::IsMainMenuTab(TabController::Instance()->CurrentTabType())) ShowOrHide();
    });
  }
}

void ChainOfferFloatingButton::Tick() {
  // Ends the countdown for a hidden button, as no further alarm is set.
  if (!IsShown()) return;
  const TimeSpan left = Chains::TimeUntilOfferEnd(Name);
  // Exactly zero still counts as running and is written out; the chain is finished only below it.
  if (left < TimeSpan::Zero()) {
    Timer->SetTextByValue(Tessiv::GetLocal("FINISHED"));
    return Hide(false);
  }
  ShowTimeLeft(left);
  // Set again from the time left on each tick, so delays do not add up over the countdown.
  tick_.Set(WallClock::NextSecondOf(left), [this] { Tick(); });
}

void ChainOfferFloatingButton::OnButtonClick() {
  Base::OnButtonClick();
  // `TryShow` checks again that the chain is active, so a click after its end opens nothing.
  ChainOfferPopUp::TryShow(Name);
}

}  // namespace Pellmar::ChainOffers
