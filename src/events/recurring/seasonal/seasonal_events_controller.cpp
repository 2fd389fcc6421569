/*
 * Runs the reward ladder of seasonal events on top of saved records and configs. A tapped object
 * counts at first only for the level in play; BankLevelObjects multiplies it into the saved total,
 * which is compared with the object counts of the steps. CollectedRewards in the record is both
 * the number of steps claimed and the index of the next one, so a claim moves the ladder on by
 * one. The popup checks rest on the same comparison: a finished event is shown while a step can be
 * claimed and dismissed once none can. The level's counts and the pending ones are plain members,
 * outside the record.
 */
#include "events/recurring/seasonal/seasonal_events_controller.h"

#include "economy/lives/lives_system_controller.h"
#include "economy/rewards/tier_reward_controller.h"
#include "events/recurring/scheduler/event_views.h"
#include "save/player_save.h"
#include "services/online/deep_link_controller.h"

namespace Pellmar::RecurringEvents {

PELLMAR_REGISTER(SeasonalEventsConfigs)
PELLMAR_REGISTER(SeasonalEventsReferencesConfig)
PELLMAR_REGISTER(SeasonalEventAddressable)
PELLMAR_REGISTER(SeasonalEventsController)

int SeasonalEventConfig::RewardUnlock(int index) const {
  const RecurringEvents::EventRewards* step = GetRewards(index);
  return step != nullptr ? step->ObjectCount : -1;
}

// Null marks an index off the ladder, and RewardUnlock, CanClaim and CollectReward each test for
// it. With 5 steps all claimed, CollectedRewards is 5, which has no entry, and CanClaim turns
// false.
const EventRewards* SeasonalEventConfig::GetRewards(int index) const {
  return Save::EntryAt(EventRewards, index);
}

StableList<Save::SeasonalEventData>& SeasonalEventsController::GetData() const {
  return PlayerSave::Instance()->SeasonalEventsData();
}

Template<EventFloatingButtonView> SeasonalEventsController::GetFloatingButton() const {
  return Config<SeasonalEventsReferencesConfig>().FloatingButton;
}

Template<EventPopUpView> SeasonalEventsController::GetPopUp() const {
  return Config<SeasonalEventsReferencesConfig>().PopUp;
}

Template<Effect> SeasonalEventsController::GetVFX() const {
  return Config<SeasonalEventsReferencesConfig>().VFX;
}

bool SeasonalEventsController::CheckDeepLinks() {
  return DeepLinkController::Instance()->Target == DeepLinkTarget::SeasonalEvents;
}

bool SeasonalEventsController::CheckShowStart(const std::string& id) {
  // Base decides first, so an answer of false leaves the link target standing for a later try.
  if (!Base::CheckShowStart(id)) return false;
  // The link has been followed; left standing, it would reopen the popup after every close.
  DeepLinkController::Instance()->Target = DeepLinkTarget::None;
  return true;
}

// Asks the question that CheckShowEnded acts on: the same three conditions, but no popup is opened
// and no event dismissed here.
bool SeasonalEventsController::ShouldShowEnd(const std::string& id) {
  return GetEventsState(id) == EventState::Finished && !IsDismissed(id) && CanClaimRewards(id);
}

// A finished event that is not yet dismissed has two ways out. With a step to claim, the popup is
// opened and the result tells whether it came up; with none, the event is dismissed, so that later
// calls stop at the first test.
bool SeasonalEventsController::CheckShowEnded(const std::string& id) {
  if (GetEventsState(id) != EventState::Finished || IsDismissed(id)) return false;
  if (CanClaimRewards(id)) return static_cast<bool>(OpenPopUp(id, false));
  DismissEvent(id);
  return false;
}

// Does not look at the event's state, unlike ShouldShowEnd, so a step unlocked while the event
// still runs counts as well.
bool SeasonalEventsController::ShouldShowRewardAvailable(const std::string& id) {
  return CanClaimRewards(id) && !IsDismissed(id);
}

bool SeasonalEventsController::CheckShowRewardAvailable(const std::string& id) {
  return ShouldShowRewardAvailable(id) && OpenPopUp(id, false);
}

// Leaves out the IsDismissed test of ShouldShowEnd: a dismissed event with an unlocked step still
// answers true.
bool SeasonalEventsController::OwesEndPayout(const std::string& id) const {
  return GetEventsState(id) == EventState::Finished && CanClaimRewards(id);
}

int SeasonalEventsController::ObjectsToSpawn(const std::string& id) const {
  const SeasonalEventConfig* config = ConfigOf(id);
  if (config == nullptr) return 0;
  // A negative minimum counts as 0, and a maximum below the minimum is lifted to it. A config of 3
  // to 5 calls Range(3, 6) and one of 4 to 2 calls Range(4, 5), so the upper bound stays above the
  // lower.
  const int lowest = std::max(0, config->EventObjectsMin);
  return Random::Range(lowest, std::max(lowest, config->EventObjectsMax) + 1);
}

Template<> SeasonalEventsController::GetEventObject(const std::string& id) const {
  const SeasonalEventAddressable* look = GetLook(id);
  return look != nullptr ? look->EventObject : Template<>();
}

Asset<Sprite> SeasonalEventsController::GetEventIcon(const std::string& id) const {
  const SeasonalEventAddressable* look = GetLook(id);
  return look != nullptr ? look->EventIcon : Asset<Sprite>();
}

Asset<Sprite> SeasonalEventsController::GetEventImage(const std::string& id) const {
  const SeasonalEventAddressable* look = GetLook(id);
  return look != nullptr ? look->EventImage : Asset<Sprite>();
}

// Books the level's counts twice, as pending and into the saved total; 4 objects at a multiplier
// of 3 add 12 to each. The level's own counts stay in place, so ResetLevelCollectedObjects has to
// run before the next banking, or they would be added again.
void SeasonalEventsController::BankLevelObjects() {
  if (!AnyReadyEvents()) return;
  for (const auto& [id, count] : level_collected_objects_) {
    // GetMultiplier answers -1 without a record; the clamp makes that 0, so the pending count does
    // not sink.
    pending_objects_[id] += count * std::max(0, GetMultiplier(id));
    // Takes the raw count, since AddCollectedObjects multiplies by itself.
    AddCollectedObjects(id, count);
  }
}

// Multiplies at the moment of adding, so a later SetMultiplier does not change what is already
// banked.
void SeasonalEventsController::AddCollectedObjects(const std::string& id, int objects) {
  if (Save::SeasonalEventData* event = GetEventData(id)) event->CollectedObjects += objects * event->Multiplier;
  SaveData();
}

int SeasonalEventsController::GetMultiplier(const std::string& id) const {
  const Save::SeasonalEventData* event = GetEventData(id);
  return event != nullptr ? event->Multiplier : -1;
}

void SeasonalEventsController::SetMultiplier(const std::string& id, int multiplier) {
  if (Save::SeasonalEventData* event = GetEventData(id)) event->Multiplier = multiplier;
}

int SeasonalEventsController::NumRewards(const std::string& id) const {
  const SeasonalEventConfig* config = ConfigOf(id);
  return config != nullptr ? config->RewardCount() : 0;
}

int SeasonalEventsController::RewardUnlock(const std::string& id, int index) const {
  const SeasonalEventConfig* config = ConfigOf(id);
  return config != nullptr ? config->RewardUnlock(index) : -1;
}

int SeasonalEventsController::GetCollectedObjects(const std::string& id) const {
  const Save::SeasonalEventData* event = GetEventData(id);
  return event != nullptr ? event->CollectedObjects : -1;
}

int SeasonalEventsController::GetCollectedRewards(const std::string& id) const {
  const Save::SeasonalEventData* event = GetEventData(id);
  return event != nullptr ? event->CollectedRewards : -1;
}

// Measures the stretch from the previous step's count to this one's. With steps at 10 and 30, 15
// collected objects give (15 - 10) / (30 - 10) = 0.25 for index 1, and 1.5 for index 0, whose
// stretch begins at 0.
float SeasonalEventsController::GetProgress(const std::string& id, int index) const {
  const int previous = index == 0 ? 0 : RewardUnlock(id, index - 1);
  const int current = RewardUnlock(id, index);
  // Guards the division below against a stretch of zero. An index past the ladder ends here too,
  // since its count of -1 does not exceed the previous one.
  if (current <= previous) {
    Log::Error("<{0}>: The steps {1} and {2} of {3} do not rise", ClassName(), index - 1, index, id);
    return 0;
  }
  const int objects = GetCollectedObjects(id);
  // The clamp keeps a total short of the previous step, or the -1 of a missing record, from giving
  // negative progress.
  return static_cast<float>(std::max(0, objects - previous)) / static_cast<float>(current - previous);
}

// Compares counts only and does not ask whether the step has been claimed; CanClaimRewards passes
// the index of the next unclaimed one.
bool SeasonalEventsController::CanClaim(const std::string& id, int index) const {
  const SeasonalEventConfig* config = ConfigOf(id);
  const EventRewards* step = config != nullptr ? config->GetRewards(index) : nullptr;
  return step != nullptr && GetCollectedObjects(id) >= step->ObjectCount;
}

bool SeasonalEventsController::HasCollectedAllRewards(const std::string& id) const {
  const SeasonalEventConfig* config = ConfigOf(id);
  // The -1 of a missing record equals no count, so such an event is not complete.
  return config != nullptr && GetCollectedRewards(id) == config->RewardCount();
}

// Draws one reward for each slot of the next step, then moves the ladder on. The excluded types
// grow with each draw, so in a step of 3 slots the third is drawn without the types of the first
// two.
std::vector<Reward> SeasonalEventsController::CollectReward(const std::string& id) {
  const int index = GetCollectedRewards(id);
  const SeasonalEventConfig* config = ConfigOf(id);
  const EventRewards* step = config != nullptr ? config->GetRewards(index) : nullptr;
  if (step == nullptr) {
    Log::Error("No rewards for index {}", index);
    return {};
  }
  RewardTypes excluded = GetExcluded(id);
  // Lives drop out of the draw while the player can take no more of them.
  if (!Gameplay::LivesSystemController::Instance()->CanGetMoreLives()) excluded.push_back(RewardType::Lives_Count);
  std::vector<Reward> rewards;
  for (const EventRewards::Reward& slot : step->Rewards) {
    const auto reward = Rewards::TierRewardController::EvaluateRandomRewardAtRange(
        slot.MinTierReward, slot.MaxTierReward, std::string(GrantReason), excluded);
    // A tier without enough distinct types leaves the slot empty rather than repeat one.
    if (!reward) {
      Log::Error("<{0}>: No reward left to draw for {1}, step {2}", ClassName(), id, index);
      continue;
    }
    rewards.push_back(*reward);
    excluded.push_back(reward->RewardType);
  }
  // Counts the step as claimed even if its slots stayed empty, and before OnRewardClaimed is
  // raised, so listeners already see the following step as the next one.
  if (Save::SeasonalEventData* event = GetEventData(id)) ++event->CollectedRewards;
  OnRewardClaimed(id);
  SaveData();
  return rewards;
}

// Flattens the recorded claims into one list, in which a type may stand more than once; empty
// without a record.
RewardTypes SeasonalEventsController::GetExcluded(const std::string& id) const {
  RewardTypes types;
  const Save::SeasonalEventData* event = GetEventData(id);
  if (event == nullptr) return types;
  for (const Save::RewardsData& claim : event->ClaimedRewards) {
    for (const Reward& reward : claim.Rewards) types.push_back(reward.RewardType);
  }
  return types;
}

}  // namespace Pellmar::RecurringEvents
