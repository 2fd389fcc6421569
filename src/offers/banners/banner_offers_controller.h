#pragma once

#include <optional>
#include <set>

#include "core/scene_singleton.h"
#include "offers/banners/banner_offers_configs.h"

namespace Pellmar::Offers {

/// Chooses the one-reward offer that hangs under a popup. The offers that it gives belong to the config; null is none.
class BannerOffersController : public SceneSingleton<BannerOffersController> {
  PELLMAR_CLASS(BannerOffersController, SceneSingleton<BannerOffersController>)

 public:
  void Initialize();
  static const BannerOffersConfigs& Config();
  static bool Unlocked();

  /// A special offer if one triggers, else the best that has not been seen. Marks it seen.
  const BannerOfferConfig* TryGetBannerOffer(BannerOfferPlacement placement);
  /// By tie-breakers alone, whatever the level, and marking nothing.
  static const BannerOfferConfig* TryGetBannerOffer(const std::function<bool(const BannerOfferConfig&)>& predicate);

  static bool CheckConditions(const BannerOfferConfig& offer);
  /// The id of the first special offer that triggers; each does once in a run of the game.
  std::optional<std::string> CheckSpecialConditions() const;
  /// Every priority has a seen offer, so that all start over.
  static bool CheckOffersReset();
  static bool TryResetOffers();

  static bool OfferSeen(const std::string& id);
  static void SetOfferSeen(const std::string& id, bool seen);
  bool OfferSeenInSession(const std::string& id) const { return seen_in_session_.contains(id); }
  void SetOfferSeenInSession(const std::string& id, bool seen);

  /// Either, at random.
  static const BannerOfferConfig& FirstBannerOffer(const BannerOfferConfig& offer1, const BannerOfferConfig& offer2);

 private:
  const BannerOfferConfig* TakeSpecialOffer();
  static const BannerOfferConfig* BestRegularOffer(BannerOfferPlacement placement);

  std::set<std::string> seen_in_session_;
};

}  // namespace Pellmar::Offers
