#include "audio/haptics_controller.h"
#include "core/coroutine_manager.h"
#include "events/recurring/scheduler/event_views.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"
#include "localization/tessiv_keys.h"
#include "menus/overlay/main_menu_play_button.h"
#include "menus/popups/gift_pop_up.h"
#include "services/analytics/analytics_manager.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::RecurringEvents {
namespace {

constexpr std::string_view GiftReason = "Seasonal Events";
constexpr float ClaimDelay = 0.5F;
constexpr float BarSeconds = 0.5F;
constexpr int TestObjectCount = 10;

SeasonalEventsController& Seasonal() {
  return *SeasonalEventsController::Instance();
}

/// The goal that the counters show: the next step's count, and once every step is claimed, the last one's.
int ShownGoal(const std::string& id) {
  const int next = Seasonal().CurrentRewardUnlock(id);
  return next >= 0 ? next : std::max(0, Seasonal().RewardUnlock(id, Seasonal().NumRewards(id) - 1));
}

}  // namespace

/// The event's button on the menu: its icon, the objects over the next step, and a call to claim once a step is
/// unlocked. The objects of a win fly to it one by one.
class SeasonalFloatingEventButtonView : public EventFloatingButtonView {
  PELLMAR_CLASS(SeasonalFloatingEventButtonView, EventFloatingButtonView)

 public:
  void Initialize(const std::string& event_id) override {
    if (Initialized) return;
    EventID = event_id;
    // A button made right after a win has yet to receive what that win banked.
    shown_ = std::max(0, Seasonal().GetCollectedObjects(EventID) - Seasonal().PendingObjects(EventID));
    Base::Initialize(event_id);
    const Asset<Sprite> icon = Seasonal().GetEventIcon(EventID);
    if (EventBG) EventBG->Sprite = Seasonal().GetEventImage(EventID);
    for (const Ref<Image>& image : EventIcons) image->Sprite = icon;
    ShowCounter(shown_);
    SetCanClaim(ParticlesToReceive() <= 0 && Seasonal().CanClaimRewards(EventID));
    ParticlesController->SetUISprite(icon);
  }

  void TestCollectObject() {
    Seasonal().AddCollectedObjects(EventID, TestObjectCount);
    EventParticles();
  }
  void TestDismissEvent() { Seasonal().TestEventDismissed(EventID); }

 private:
  SeasonalEventsController& EventsController() const override { return Seasonal(); }
  int ParticlesToReceive() const override { return std::max(0, Seasonal().GetCollectedObjects(EventID) - shown_); }
  int Multiplier() const override { return Seasonal().GetMultiplier(EventID); }
  void ResetLevelCollectedObjects() override { Seasonal().ResetPendingObjects(EventID); }

  void OnEnable() override {
    Base::OnEnable();
    Listen(Seasonal().OnRewardClaimed, &Self::OnRewardClaimed);
  }

  void OnParticleEnter(int count, const Ref<Node>& source) override {
    Base::OnParticleEnter(count, source);
    AddToCounter(count);
    AddToEvent();
    HapticsController::PlayVibration(HapticPreset::LightImpact);
  }

  void OnLastParticle(const Ref<Node>& /*source*/) override {
    RefreshCounter();
    AddToEvent();
    const bool can_claim = Seasonal().CanClaimRewards(EventID);
    SetCanClaim(can_claim);
    if (can_claim && Seasonal().GetCollectedRewards(EventID) == 0)
      Analytics::AnalyticsManager::LogSeasonalGiftAvailable();
  }

  void SetCanClaim(bool can_claim) override {
    Base::SetCanClaim(can_claim);
    if (can_claim && TextClaim) TextClaim->SetTextByKey(TessivKeys::CLAIM);
  }

  void Refresh() override { OnRewardClaimed(EventID); }

  void OnRewardClaimed(const std::string& /*event_id*/) {
    RefreshEventState();
    SetCanClaim(Seasonal().CanClaimRewards(EventID));
    RefreshCounter();
  }

  void RefreshCounter() { ShowCounter(Seasonal().GetCollectedObjects(EventID)); }

  void AddToCounter(int count) { ShowCounter(shown_ + count); }

  void ShowCounter(int objects) {
    shown_ = objects;
    const EventState state = GetEventState();
    if (state == EventState::Finished) return TextCounter->SetTextByKey(TessivKeys::FINISHED);
    if (state == EventState::Completed) return TextCounter->SetTextByKey(TessivKeys::COMPLETED);
    TextCounter->SetTextByValue(fmt::format("{0}/{1}", objects, ShownGoal(EventID)));
  }

  Ref<Image> EventBG;
  std::vector<Ref<Image>> EventIcons;
  Ref<TessivTmpUiText> TextCounter;
  Ref<TessivTmpUiText> TextClaim;
  /// What the counter shows, which lags behind the bank while objects are in flight.
  int shown_ = 0;

  PELLMAR_FIELDS(EventBG, EventIcons, TextCounter, TextClaim)
  PELLMAR_OPERATIONS(TestCollectObject, TestDismissEvent)
};

/// The ladder of an event. Opening it claims every unlocked step in turn, a gift popup for each.
class SeasonalEventPopUpView : public EventPopUpView {
  PELLMAR_CLASS(SeasonalEventPopUpView, EventPopUpView)

 public:
  using EventPopUpView::Initialize;
  void Initialize(const std::string& event_id, bool ftue) override {
    Base::Initialize(event_id, ftue);
    SetupPopUp();
    RefreshCounter();
    RefreshBar();
    SetCollectedRewards(Seasonal().GetCollectedRewards(EventID));
    DelayedCallsManager::WaitForSeconds([this] { CheckClaim(); }, ClaimDelay, this);
  }

  void PlayPressed() {
    if (GetEventState() == EventState::Live) UI::MainMenuPlayButton::TryShowLevelBeginPopUp();
    Close();
  }

  void SetCollectedRewards(int count) {
    if (EventAnimator && EventAnimator->HasParameter("CollectedRewards"))
      EventAnimator->SetInteger("CollectedRewards", count);
  }

 private:
  SeasonalEventsController& EventsController() const override { return Seasonal(); }

  void SetupPopUp() {
    const Asset<Sprite> icon = Seasonal().GetEventIcon(EventID);
    for (const Ref<Engine::Image>& image : Icon) image->Sprite = icon;
    if (Image) Image->Sprite = Seasonal().GetEventImage(EventID);
    for (int index = 0; index < std::ssize(StepTexts); ++index)
      StepTexts[index]->SetText(std::to_string(std::max(0, Seasonal().RewardUnlock(EventID, index))));
  }

  void RefreshCounter() {
    TextCounter->SetText(fmt::format("{0}/{1}", Seasonal().GetCollectedObjects(EventID), ShownGoal(EventID)));
  }

  void RefreshBar() {
    for (int index = 0; index < std::ssize(ProgressBars); ++index)
      ProgressBars[index]->SetProgress(Seasonal().GetProgress(EventID, index), BarSeconds);
  }

  void CheckClaim() {
    // A popup closed within the delay waits in the pool; it claims when it is next shown.
    if (!IsActiveAndEnabled() || !Seasonal().CanClaimRewards(EventID)) return;
    const std::vector<Reward> rewards = Seasonal().CollectReward(EventID);
    Analytics::AnalyticsManager::LogSeasonalGiftClaimed(Seasonal().GetCollectedRewards(EventID));
    const auto gift = PopUpsManager::ShowPopUp(PopUpType::Gift).As<PopUps::GiftPopUp>();
    if (!gift) return Log::Error("<{0}>: The gift popup was refused", ClassName());
    gift->OnClosed.Once(this, [this] { GiftClosed(); });
    gift->Init(rewards, std::string(GiftReason))->Color(Seasonal().GetEventColor(EventID));
  }

  void GiftClosed() { Initialize(EventID, false); }

  Ref<CvMultipleText> TextCounter;
  /// One for each step, in order.
  std::vector<Ref<EventsProgressBar>> ProgressBars;
  Ref<Engine::Image> Image;
  std::vector<Ref<Engine::Image>> Icon;
  /// The objects that unlock each step.
  std::vector<Ref<CvMultipleText>> StepTexts;

  PELLMAR_FIELDS(TextCounter, ProgressBars, Image, Icon, StepTexts)
  PELLMAR_OPERATIONS(PlayPressed, SetCollectedRewards)
};

PELLMAR_REGISTER(SeasonalFloatingEventButtonView)
PELLMAR_REGISTER(SeasonalEventPopUpView)

}  // namespace Pellmar::RecurringEvents
