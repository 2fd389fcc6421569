#pragma once

#include "core/extensions/distribution.h"
#include "engine/sprite/sprite.h"
#include "events/recurring/scheduler/i_events_controller.h"
#include "types/level_difficulty.h"
#include "types/reward.h"

namespace Pellmar::RecurringEvents {

struct SeasonPassTier {
  /// On top of all earlier tiers.
  int RequiredKeys = 0;
  std::vector<Reward> FreeRewards;
  std::vector<Reward> PaidRewards;

  const std::vector<Reward>& Rewards(bool free) const { return free ? FreeRewards : PaidRewards; }

  PELLMAR_FIELDS(RequiredKeys, FreeRewards, PaidRewards)
};

struct SeasonPassConfigData : EventConfig {
  PELLMAR_CLASS(SeasonPassConfigData, EventConfig)

  std::vector<SeasonPassTier> Tiers;

  PELLMAR_FIELDS(Tiers)
};

/// Past the last tier, every `Keys` keys put `Coins` coins in the bank.
struct SeasonPassBankConfig {
  int Keys = 10;
  int Coins = 100;
  int MaxCoins = 5000;

  PELLMAR_FIELDS(Keys, Coins, MaxCoins)
};

struct SeasonPassConfigs : EventsConfigs<SeasonPassConfigData> {
  PELLMAR_CLASS(SeasonPassConfigs, EventsConfigs<SeasonPassConfigData>)

  std::vector<Distribution<LevelDifficulty>> KeysPerLevelDifficulty;
  RecurringEvents::SeasonPassBankConfig SeasonPassBankConfig;
  int SeasonPassLivesBonus = 3;

  PELLMAR_FIELDS(KeysPerLevelDifficulty, SeasonPassBankConfig, SeasonPassLivesBonus)
};

struct SeasonPassReferencesConfig : AbstractConfig {
  PELLMAR_CLASS(SeasonPassReferencesConfig, AbstractConfig)

  Template<EventPopUpView> PopUp;
  Template<EventFloatingButtonView> FloatingButton;

  PELLMAR_FIELDS(PopUp, FloatingButton)
};

/// The look of one season.
class SeasonPassAddressables : public EventAddressable {
  PELLMAR_CLASS(SeasonPassAddressables, EventAddressable)

 public:
  Color ColorDark = Color::Black();
  /// The large key, which also flies, and the small one.
  Asset<Sprite> SeasonKeyMain;
  Asset<Sprite> SeasonKeyUI;
  Asset<Sprite> SplashImage;
  Asset<Sprite> PatternImage;
  /// These stand for a reward of several items; the premium ones take turns.
  Asset<Sprite> FreeChestImage;
  std::vector<Asset<Sprite>> PremiumChestImages;

  PELLMAR_FIELDS(ColorDark, SeasonKeyMain, SeasonKeyUI, SplashImage, PatternImage, FreeChestImage, PremiumChestImages)
};

}  // namespace Pellmar::RecurringEvents
