#pragma once

#include "save/records/daily_reward_records.h"
#include "save/records/event_data.h"
#include "save/records/events_save_data.h"

namespace Pellmar::Save {

/// One player's occurrence of a seasonal collection.
struct SeasonalEventData : EventData {
  PELLMAR_CLASS(SeasonalEventData, EventData)

  /// Banked so far, with the multiplier applied.
  int CollectedObjects = 0;
  /// The steps claimed, which are claimed in order.
  int CollectedRewards = 0;
  /// Reward lists recorded against the event; their types are left out of later draws.
  StableList<RewardsData> ClaimedRewards;
  int Multiplier = 1;

  void Merge(const SeasonalEventData& other, bool cloud_newer);

  PELLMAR_FIELDS(CollectedObjects, CollectedRewards, ClaimedRewards, Multiplier)
};

/// One player's occurrence of a garage sale. Slot i of each array belongs to slot i of the price list.
struct GarageSaleData : EventData {
  PELLMAR_CLASS(GarageSaleData, EventData)

  static constexpr int MaxSlots = 9;

  /// Banked minus spent.
  int Lamps = 0;
  /// What each slot sold; an empty entry, or none, is a slot not yet bought.
  std::vector<RewardsData> CollectedRewards = std::vector<RewardsData>(MaxSlots);
  /// The slot was affordable when the menu last looked.
  std::array<bool, MaxSlots> ShownRewards{};
  bool CollectedBonusGift = false;

  int NumCollectedRewards() const;

  void Merge(const GarageSaleData& other, bool cloud_newer);

  PELLMAR_FIELDS(Lamps, CollectedRewards, ShownRewards, CollectedBonusGift)
};

}  // namespace Pellmar::Save
