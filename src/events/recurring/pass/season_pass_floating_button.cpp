/*
 * Draws the season pass button from a key count of its own, which may lag behind the saved one.
 * After a win the saved keys are already complete, so the button starts lower and each arriving
 * particle raises the shown count. The last particle triggers a full refresh from the controller,
 * which brings both counts together. Claims and pass activation refresh only the claim mark, not
 * the keys.
 */
#include "audio/haptics_controller.h"
#include "events/recurring/pass/season_pass_widgets.h"
#include "events/recurring/scheduler/event_views.h"

namespace Pellmar::RecurringEvents {

/// Shows the current tier, its progress and the time left, and counts the keys of a win as they fly in.
class SeasonPassFloatingButton : public EventFloatingButtonView {
  PELLMAR_CLASS(SeasonPassFloatingButton, EventFloatingButtonView)

 public:
  FloatingButtonSide Side() const override { return FloatingButtonSide::Right; }

  void Initialize(const std::string& event_id) override {
    if (Initialized) return;
    Base::Initialize(event_id);
    Refresh();
    // A button that is made right after a win has yet to receive that win's keys.
    if (GetEventState() == EventState::Live) ShowKeys(CurrentKeys - ParticlesToReceive());
    SeasonColors::Of(EventID).Paint(ColoredImages);
    for (const Ref<Image>& key : KeyImages) key->Sprite = EventsController().GetSeasonKeyUI(EventID);
    ParticlesController->SetUISprite(EventsController().GetSeasonKeyMain(EventID));
  }

  void TestCollectObject() {
    // `AddKeys` also sets the collected count that `ParticlesToReceive` returns, so it has to come
    // before the particles start.
    EventsController().AddKeys(EventID, TestKeyCount);
    EventParticles();
  }
  void TestDismissEvent() { EventsController().TestEventDismissed(EventID); }

 private:
  static constexpr int TestKeyCount = 10;

  SeasonPassController& EventsController() const override { return *SeasonPassController::Instance(); }
  int ParticlesToReceive() const override { return EventsController().LevelCollectedKeys(); }
  int Multiplier() const override { return 1; }
  void ResetLevelCollectedObjects() override { EventsController().ResetLevelCollectedKeys(); }

  void OnEnable() override {
    Listen(EventsController().OnRewardClaimed, &Self::RefreshClaim);
    Listen(EventsController().OnPremiumPassActivated, &Self::RefreshClaim);
    Listen(EventsController().OnTestKeys, [this](const std::string& /*event_id*/) { EventParticles(); });
    Base::OnEnable();
  }

  Ref<TessivTmpUiText> Countdown() const override { return TimerText; }

  void Refresh() override {
    RefreshClaim(EventID);
    ShowKeys(EventsController().Keys(EventID));
  }

  // The id is ignored: the state is worked out again for this button's own season, whichever
  // season raised the event.
  void RefreshClaim(const std::string& /*event_id*/) {
    RefreshEventState();
    SetCanClaim(EventsController().HasAvailableOffers(EventID));
  }

  // Changes only what is displayed; the saved keys stay untouched. Past the ladder the bar
  // measures progress towards the next bank payment.
  void ShowKeys(int keys) {
    const SeasonPassController& pass = EventsController();
    const int tier = SeasonPassController::CurrentTier(EventID, keys);
    const bool bank = SeasonPassController::IsBankTier(EventID, tier);
    CurrentKeys = keys;
    CurrentProgress = bank ? pass.BankProgress(EventID, keys) : SeasonPassController::TierProgress(EventID, tier, keys);
    Coins->SetActive(bank);
    LevelText->SetText(std::to_string(tier));
    ProgressBar->SetFill(CurrentProgress, true);
  }

  void OnParticleEnter(int count, const Ref<Node>& source) override {
    Base::OnParticleEnter(count, source);
    AddToEvent();
    const float previous_progress = CurrentProgress;
    ShowKeys(CurrentKeys + count);
    // Completing a tier exactly drops the progress to 0, which would show an empty bar at the
    // moment of success. Going from 9 to 10 of 10 keys therefore shows a full bar, and the next
    // key draws the new tier. A particle that overshoots leaves a progress above 0 and shows the
    // new tier at once.
    const bool completes_tier = CurrentProgress == 0 && previous_progress > 0;
    if (completes_tier) ProgressBar->SetFill(1, true);
  }

  void AddToEvent() override {
    HapticsController::PlayVibration(HapticPreset::LightImpact);
    Base::AddToEvent();
  }

  void OnLastParticle(const Ref<Node>& /*source*/) override {
    AddToEvent();
    // Reads the saved keys again, so the final display does not depend on the particle counts
    // adding up, and updates the claim mark for newly completed tiers.
    Refresh();
  }

  Ref<TessivTmpUiText> TimerText;
  Ref<CvProgressBar> ProgressBar;
  Ref<CvMultipleText> LevelText;
  /// Shown once the bank is reached.
  Ref<Node> Coins;
  std::vector<Ref<Image>> ColoredImages;
  std::vector<Ref<Image>> KeyImages;

  int CurrentKeys = 0;
  float CurrentProgress = 0;

  PELLMAR_FIELDS(TimerText, ProgressBar, LevelText, Coins, ColoredImages, KeyImages)
  PELLMAR_OPERATIONS(TestCollectObject, TestDismissEvent)
};

PELLMAR_REGISTER(SeasonPassFloatingButton)

}  // namespace Pellmar::RecurringEvents
