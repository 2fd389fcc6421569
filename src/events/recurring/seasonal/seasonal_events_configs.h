#pragma once

#include "economy/rewards/reward_tiers_configs.h"
#include "engine/sprite/sprite.h"
#include "events/recurring/scheduler/i_events_controller.h"
#include "types/reward.h"

namespace Pellmar::RecurringEvents {

/// One step of a seasonal ladder: unlocked at a total of collected objects, it grants one drawn reward for each slot.
struct EventRewards {
  /// A range of reward tiers; the top is left out, as in every range of tiers.
  struct Reward {
    int MinTierReward = 0;
    int MaxTierReward = 0;

    PELLMAR_FIELDS(MinTierReward, MaxTierReward)
  };

  std::string Name;
  int ObjectCount = 0;
  std::vector<Reward> Rewards;

  int NumberOfRewards() const { return static_cast<int>(Rewards.size()); }

  PELLMAR_FIELDS(Name, ObjectCount, Rewards)
};

struct SeasonalEventConfig : EventConfig {
  PELLMAR_CLASS(SeasonalEventConfig, EventConfig)

  /// In claim order, with strictly rising counts.
  std::vector<RecurringEvents::EventRewards> EventRewards;
  /// Objects that one level hides.
  int EventObjectsMin = 0;
  int EventObjectsMax = 0;

  int RewardCount() const { return static_cast<int>(EventRewards.size()); }
  /// -1 outside the ladder.
  int RewardUnlock(int index) const;
  /// Null outside the ladder.
  const RecurringEvents::EventRewards* GetRewards(int index) const;

  PELLMAR_FIELDS(EventRewards, EventObjectsMin, EventObjectsMax)
};

struct SeasonalEventsConfigs : EventsConfigs<SeasonalEventConfig> {
  PELLMAR_CLASS(SeasonalEventsConfigs, EventsConfigs<SeasonalEventConfig>)
};

struct SeasonalEventsReferencesConfig : AbstractConfig {
  PELLMAR_CLASS(SeasonalEventsReferencesConfig, AbstractConfig)

  Template<EventPopUpView> PopUp;
  Template<EventFloatingButtonView> FloatingButton;
  /// Played where an object is picked up on the board.
  Template<Effect> VFX;

  PELLMAR_FIELDS(PopUp, FloatingButton, VFX)
};

/// The look of one seasonal event: the object that levels hide, and its pictures.
class SeasonalEventAddressable : public EventAddressable {
  PELLMAR_CLASS(SeasonalEventAddressable, EventAddressable)

 public:
  Template<> EventObject;
  Asset<Sprite> EventIcon;
  Asset<Sprite> EventImage;

  PELLMAR_FIELDS(EventObject, EventIcon, EventImage)
};

}  // namespace Pellmar::RecurringEvents
