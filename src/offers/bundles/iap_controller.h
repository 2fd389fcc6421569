#pragma once

#include "core/scene_singleton.h"
#include "offers/bundles/iap_configs.h"
#include "types/power_up_type.h"

namespace Pellmar::Offers {

/// Grants the bundles of every offer.
class IAPController : public SceneSingleton<IAPController> {
  PELLMAR_CLASS(IAPController, SceneSingleton<IAPController>)

 public:
  /// After all its lines, and for every offer's bundles: compare the id.
  Event<IAPData> OnBundleGranted;

  static const IAPConfigs& Configs();
  /// Empty for an unknown id.
  static std::vector<IAPReward> GetRewards(const std::string& id);
  const std::optional<IAPData>& LastIAPData() const { return last_; }

  /// Without `update_visuals` the coin counters wait for a fly-in.
  void GrantBundle(const std::string& id, bool update_visuals);
  static void EvaluateReward(const IAPReward& reward, bool update_visuals);
  /// With `is_infinite`, `count` is minutes.
  static void GetPowerUpReward(PowerUpType type, int count, bool is_infinite);
  static void GetLivesReward(int count, bool is_infinite);
  static void GetGoldenPigReward();

  /// The last bundle holds coins or power-ups.
  bool IsChest() const;
  /// The last bundle holds power-ups.
  bool IsBundle() const;
  static bool IsPowerUpReward(IapRewardType type) { return EnumName(type).find("PowerUp") != std::string::npos; }
  static bool IsInfinite(IapRewardType type) { return EnumName(type).find("Infinite") != std::string::npos; }

 private:
  std::optional<IAPData> last_;
};

}  // namespace Pellmar::Offers
