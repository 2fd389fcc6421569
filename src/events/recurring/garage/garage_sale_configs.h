#pragma once

#include "engine/sprite/sprite.h"
#include "events/recurring/scheduler/i_events_controller.h"
#include "types/level_difficulty.h"
#include "types/reward.h"

namespace Pellmar::RecurringEvents::GarageSale {

struct GarageSaleConfigData : EventConfig {
  PELLMAR_CLASS(GarageSaleConfigData, EventConfig)

  /// One slot of the price list; the price is in lamps.
  struct GarageSaleReward {
    int Price = 0;
    Reward TierReward;

    PELLMAR_FIELDS(Price, TierReward)
  };
  /// Lamps that a level of the difficulty hides, both ends included.
  struct GarageSaleLampDestribution {
    Pellmar::LevelDifficulty LevelDifficulty{};
    int MinLamps = 0;
    int MaxLamps = 0;

    PELLMAR_FIELDS(LevelDifficulty, MinLamps, MaxLamps)
  };

  /// In slot order; slots past the ninth cannot be recorded and are left out.
  std::vector<GarageSaleReward> Rewards;
  /// A difficulty that is not listed hides no lamps.
  std::vector<GarageSaleLampDestribution> LampDestribution;
  std::vector<Reward> BonusGift;
  /// The seasonal event whose multiplier the last slot sells while that event is ready.
  std::string SeasonalEventID;

  int NumRewards() const;
  /// -1 outside the slots.
  int GetPrice(int index) const;
  /// Null outside the slots.
  const GarageSaleReward* GetGarageSaleReward(int index) const;
  /// A new draw each time.
  int GetNumberOfLamps(Pellmar::LevelDifficulty difficulty) const;

  PELLMAR_FIELDS(Rewards, LampDestribution, BonusGift, SeasonalEventID)
};

struct GarageSaleConfigs : EventsConfigs<GarageSaleConfigData> {
  PELLMAR_CLASS(GarageSaleConfigs, EventsConfigs<GarageSaleConfigData>)
};

struct GarageSaleReferencesConfig : AbstractConfig {
  PELLMAR_CLASS(GarageSaleReferencesConfig, AbstractConfig)

  Template<EventPopUpView> PopUp;
  Template<EventFloatingButtonView> FloatingButton;
  /// The lamp that levels hide, for every sale.
  Template<> Item;
  Asset<Sprite> Icon;
  Template<Effect> VFX;

  PELLMAR_FIELDS(PopUp, FloatingButton, Item, Icon, VFX)
};

}  // namespace Pellmar::RecurringEvents::GarageSale
