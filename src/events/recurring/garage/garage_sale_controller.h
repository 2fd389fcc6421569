#pragma once

#include "events/recurring/garage/garage_sale_configs.h"
#include "events/recurring/scheduler/events_controller.h"
#include "save/records/seasonal_event_data.h"

namespace Pellmar::Rewards {
class RewardView;
}

namespace Pellmar::RecurringEvents::GarageSale {

/// Hides lamps in every level; a won level banks those tapped, and the player spends them on a price list whose
/// slots are each bought once. Buying them all brings a bonus gift. While the linked seasonal event is ready, the
/// last slot sells a doubling of its objects instead. An id without a record or config answers -1, 0 or false.
class GarageSaleController : public EventsController<GarageSaleController, Save::GarageSaleData, GarageSaleConfigs> {
  PELLMAR_CLASS(GarageSaleController, EventsController)

 public:
  static constexpr std::string_view GrantReason = "Garage Sale";
  static constexpr std::string_view GiftReason = "Garage Sale - Bonus Gift";
  static constexpr int SeasonalMultiplier = 2;

  /// After a purchase and after the bonus gift.
  Event<std::string> OnRewardClaimed;
  Event<std::string> OnGiftClaimed;
  /// The looks of the linked seasonal events have arrived.
  Event<> OnSeasonalEventsReady;

  void Initialize() override;
  bool IsCompleted(const std::string& id) const override;
  Template<EventFloatingButtonView> GetFloatingButton() const override;
  Template<EventPopUpView> GetPopUp() const override;
  Template<Effect> GetVFX() const override;
  bool ShouldShowEnd(const std::string& id) override;
  bool CheckShowEnded(const std::string& id) override;
  /// Changes nothing, however often it is asked.
  bool ShouldShowRewardAvailable(const std::string& id) override;
  /// Opens the popup once when a slot has become affordable.
  bool CheckShowRewardAvailable(const std::string& id) override;

  // What levels hide and bank.
  int ObjectsToSpawn(const std::string& id, LevelDifficulty difficulty) const;
  static Template<> GetEventObject();
  static Asset<Sprite> GetEventIcon();
  /// Those tapped in the level being played, by sale; a win leaves them for the button to fly.
  OrderedMap<std::string, int>& LevelCollectedLamps() { return level_collected_lamps_; }
  void CollectLevelLamps(const std::string& id, int lamps) { level_collected_lamps_[id] += lamps; }
  void ResetLevelCollectedLamps() { level_collected_lamps_ = {}; }
  void ResetLevelCollectedLamps(const std::string& id) { level_collected_lamps_[id] = 0; }
  /// Banks a won level's lamps of every ready sale.
  void BankLevelLamps();
  /// Saves.
  void AddCollectedObjects(const std::string& id, int lamps);
  int GetLamps(const std::string& id) const;

  // The price list.
  int NumRewards(const std::string& id) const;
  int GetRewardPrice(const std::string& id, int index) const;
  /// What the slot sells now.
  std::optional<Reward> GetReward(const std::string& id, int index) const;
  /// The small icon and the reveal of what the slot sells now; none without a slot.
  Asset<Sprite> GetRewardSprite(const std::string& id, int index) const;
  Template<Rewards::RewardView> GetRewardView(const std::string& id, int index) const;
  bool IsRewardClaimed(const std::string& id, int index) const;
  bool CanClaim(const std::string& id, int index) const;
  bool CanClaimRewards(const std::string& id) const;
  /// Pays, records and grants the slot.
  std::optional<Reward> TryClaimReward(const std::string& id, int index);
  /// Grants the bonus gift; it tests neither the slots nor whether it was granted before.
  std::optional<std::vector<Reward>> TryCollectGift(const std::string& id);
  int GetNumClaimedRewards(const std::string& id) const;
  bool HasClaimedAllRewards(const std::string& id) const;
  bool HasCollectedBonusGift(const std::string& id) const;
  bool WasRewardShown(const std::string& id, int index) const;
  void SetRewardShown(const std::string& id, int index, bool shown);
  std::string GetSeasonalEventID(const std::string& id) const;
  Asset<Sprite> GetSeasonalEventIcon(const std::string& id) const;
  Color GetSeasonalEventColor(const std::string& id) const;

  /// The whole days since the start, and the next 10:00 on the local clock, while that is before the end.
  std::optional<std::pair<DateTime, int>> TryGetNextNotificationDate(const std::string& id) const;

 protected:
  StableList<Save::GarageSaleData>& GetData() const override;

 private:
  const GarageSaleConfigData* ConfigOf(const std::string& id) const { return Configs().GetEventConfig(id); }
  void SeasonalEventsReady();

  OrderedMap<std::string, int> level_collected_lamps_;
};

}  // namespace Pellmar::RecurringEvents::GarageSale
