#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "platform/service.h"

namespace Pellmar::Platform {

enum class AdFormat { Interstitial, Rewarded, Banner };

/// What one showing of an ad earned, in US dollars.
struct AdImpression {
  std::string AdUnitIdentifier;
  std::string NetworkName;
  std::string Placement;
  std::string Format;
  double Revenue = 0;
  std::string RevenuePrecision;
  std::string DspName;
  std::string NetworkPlacement;
};

/// What the service tells about the ads of one format. An implementation may raise these on any thread.
struct AdCallbacks {
  Engine::Event<> OnLoaded;
  Engine::Event<> OnLoadFailed;
  Engine::Event<> OnDisplayed;
  /// With the error's description; no `OnHidden` follows.
  Engine::Event<std::string> OnDisplayFailed;
  Engine::Event<> OnClicked;
  Engine::Event<> OnRewardReceived;
  Engine::Event<> OnHidden;
  /// With the ad unit's id.
  Engine::Event<std::string, AdImpression> OnRevenuePaid;
};

/// An ad-mediation service with one ad unit for each format.
class AdService : public Service<AdService> {
 public:
  /// A banner lies at the bottom centre of the screen.
  struct BannerLook {
    bool Adaptive = false;
    Engine::Color Background;
  };

  static std::unique_ptr<AdService> CreateLocal();

  virtual void Start(const std::string& sdk_key, const std::vector<std::string>& ad_unit_ids) = 0;
  virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
  virtual bool IsTablet() const = 0;

  virtual void SetHasUserConsent(bool consent) = 0;
  virtual bool IsUserConsentSet() const = 0;
  virtual void ShowConsentFlow() = 0;

  virtual void Load(AdFormat format, const std::string& ad_unit_id) = 0;
  /// False from a show until the unit has loaded again.
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Show(AdFormat format, const std::string& placement) = 0;

  virtual void CreateBanner(const std::string& ad_unit_id, const BannerLook& look) = 0;
  virtual void HideBanner() = 0;

  AdCallbacks& Callbacks(AdFormat format) { return callbacks_.at(static_cast<size_t>(format)); }

  Engine::Event<> OnInitialized;

 private:
  std::array<AdCallbacks, 3> callbacks_;
};

}  // namespace Pellmar::Platform
