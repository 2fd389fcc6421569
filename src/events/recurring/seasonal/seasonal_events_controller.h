#pragma once

#include "events/recurring/scheduler/events_controller.h"
#include "events/recurring/seasonal/seasonal_events_configs.h"
#include "save/records/seasonal_event_data.h"

namespace Pellmar::RecurringEvents {

/// Hides an event's objects in every level; a won level banks those tapped, times the event's multiplier, and the
/// banked total unlocks a ladder of steps that are claimed one by one. An id without a record or config answers -1,
/// 0 or false.
class SeasonalEventsController : public EventsController<SeasonalEventsController, Save::SeasonalEventData,
                                                         SeasonalEventsConfigs, SeasonalEventAddressable> {
  PELLMAR_CLASS(SeasonalEventsController, EventsController)

 public:
  static constexpr std::string_view GrantReason = "Seasonal Event";

  Event<std::string> OnRewardClaimed;

  bool IsCompleted(const std::string& id) const override { return HasCollectedAllRewards(id); }
  Template<EventFloatingButtonView> GetFloatingButton() const override;
  Template<EventPopUpView> GetPopUp() const override;
  Template<Effect> GetVFX() const override;
  bool CheckShowStart(const std::string& id) override;
  bool ShouldShowEnd(const std::string& id) override;
  bool CheckShowEnded(const std::string& id) override;
  bool ShouldShowRewardAvailable(const std::string& id) override;
  bool CheckShowRewardAvailable(const std::string& id) override;
  /// An unlocked step is still to be claimed, so quitting must not dismiss the ended event.
  bool OwesEndPayout(const std::string& id) const override;

  // What levels hide and bank.
  /// A new draw each time; 0 without a config.
  int ObjectsToSpawn(const std::string& id) const;
  /// These three are empty until the look is loaded.
  Template<> GetEventObject(const std::string& id) const;
  Asset<Sprite> GetEventIcon(const std::string& id) const;
  Asset<Sprite> GetEventImage(const std::string& id) const;
  /// Those tapped in the level being played, by event.
  const OrderedMap<std::string, int>& LevelCollectedObjects() const { return level_collected_objects_; }
  void CollectLevelObject(const std::string& id) { ++level_collected_objects_[id]; }
  void ResetLevelCollectedObjects() { level_collected_objects_ = {}; }
  /// Banks a won level's objects of every ready event.
  void BankLevelObjects();
  /// Banked by wins, multiplier applied, and not yet flown to the event's button.
  int PendingObjects(const std::string& id) const {
    return pending_objects_.Contains(id) ? pending_objects_.At(id) : 0;
  }
  void ResetPendingObjects(const std::string& id) { pending_objects_[id] = 0; }
  /// Applies the multiplier, and saves.
  void AddCollectedObjects(const std::string& id, int objects);
  int GetMultiplier(const std::string& id) const;
  /// Written with the next save.
  void SetMultiplier(const std::string& id, int multiplier);

  // The ladder.
  int NumRewards(const std::string& id) const;
  int RewardUnlock(const std::string& id, int index) const;
  /// The count of the next step to claim; -1 once all are claimed.
  int CurrentRewardUnlock(const std::string& id) const { return RewardUnlock(id, GetCollectedRewards(id)); }
  int GetCollectedObjects(const std::string& id) const;
  int GetCollectedRewards(const std::string& id) const;
  /// Above 1 for a step already passed.
  float GetProgress(const std::string& id, int index) const;
  bool CanClaim(const std::string& id, int index) const;
  bool CanClaimRewards(const std::string& id) const { return CanClaim(id, GetCollectedRewards(id)); }
  bool HasCollectedAllRewards(const std::string& id) const;
  /// Claims the next step and grants what it draws; nothing when no step is unlocked.
  std::vector<Reward> CollectReward(const std::string& id);
  /// The types of the rewards recorded against the event.
  RewardTypes GetExcluded(const std::string& id) const;

 protected:
  StableList<Save::SeasonalEventData>& GetData() const override;
  std::string AddressableLabel() const override { return "SeasonalEvents"; }
  bool CheckDeepLinks() override;

 private:
  const SeasonalEventConfig* ConfigOf(const std::string& id) const { return Configs().GetEventConfig(id); }

  OrderedMap<std::string, int> level_collected_objects_;
  OrderedMap<std::string, int> pending_objects_;
};

}  // namespace Pellmar::RecurringEvents
