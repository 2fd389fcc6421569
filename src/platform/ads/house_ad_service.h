#pragma once

#include <optional>

#include "engine/core/routine.h"
#include "platform/ads/ad_service.h"

namespace Pellmar::Platform {

/// Whether ads load and show, never load, or load and then fail to display; or the service never finishes starting.
enum class AdSupply { Fill, None, Fail, Silent };

/// The local ad service. Its ads are the game's own full-screen panels, which earn nothing; it has no banners.
class HouseAdService final : public AdService {
 public:
  static constexpr float InterstitialSeconds = 3;
  static constexpr float RewardedSeconds = 6;

  struct Showing {
    AdFormat Format = AdFormat::Interstitial;
    float Length = 0;
    float SecondsLeft = 0;

    bool IsOver() const { return SecondsLeft <= 0; }
    /// A rewarded ad can be left early, without its reward.
    bool CanClose() const { return IsOver() || Format == AdFormat::Rewarded; }
  };

  /// Empty when another service is in use.
  static Engine::Ref<HouseAdService> InUse() { return Engine::RefAs<HouseAdService>(&Get()); }

  void SetSupply(AdSupply supply) { supply_ = supply; }

  /// For the panel: the ad on screen, if any, and what the player does with it.
  const std::optional<Showing>& Current() const { return showing_; }
  void Click();
  void Close();
  Engine::Event<> OnShowing;

  void Start(const std::string& sdk_key, const std::vector<std::string>& ad_unit_ids) override;
  void SetCreativeDebuggerEnabled(bool /*enabled*/) override {}
  bool IsTablet() const override;
  void SetHasUserConsent(bool consent) override { consent_ = consent; }
  bool IsUserConsentSet() const override { return consent_.has_value(); }
  /// House ads use nothing about the player, so there is nothing to ask.
  void ShowConsentFlow() override {}
  void Load(AdFormat format, const std::string& ad_unit_id) override;
  bool IsReady(AdFormat format) const override { return units_.at(static_cast<size_t>(format)).Ready; }
  void Show(AdFormat format, const std::string& placement) override;
  void CreateBanner(const std::string& ad_unit_id, const BannerLook& look) override;
  void HideBanner() override {}

 private:
  struct Unit {
    std::string Id;
    bool Loading = false;
    bool Ready = false;
  };

  Unit& UnitOf(AdFormat format) { return units_.at(static_cast<size_t>(format)); }
  void Display(AdFormat format, const std::string& placement);
  Engine::Routine CountDown();

  AdSupply supply_ = AdSupply::Fill;
  std::array<Unit, 3> units_;
  std::optional<bool> consent_;
  std::optional<Showing> showing_;
  Engine::RoutineHandle countdown_;
};

}  // namespace Pellmar::Platform
