/*
 * Picks one banner offer for a popup and keeps two records of what was shown. A special offer that
 * has triggered goes first and is remembered in `seen_in_session_`, in memory. Otherwise the
 * regular offers are scanned in config order, filtered by placement, the saved seen flag and the
 * player's stock, and ties are folded pairwise through `Challenge`. The placement overload then
 * saves the chosen offer as seen, and clears the flags once every priority has had its turn. The
 * predicate overload only reads.
 */
#include "offers/banners/banner_offers_controller.h"

#include "config/config_controller.h"
#include "core/extensions/seeded_random.h"
#include "core/extensions/string_extensions.h"
#include "economy/coins/economy_system_controller.h"
#include "economy/rewards/tier_rewards_helper.h"
#include "gameplay/levels/level_packs_model.h"
#include "offers/banners/banner_conditions.h"
#include "save/player_save.h"
#include "save/records/offer_records.h"

namespace Pellmar::Offers {
namespace {

/// The held offer stays unless the tie-breakers name the other.
const BannerOfferConfig* Challenge(const BannerOfferConfig* held, const BannerOfferConfig& candidate) {
  if (held == nullptr) return &candidate;
  // Null means that the tie-breakers could not decide, so on a full tie the offer listed earlier
  // wins.
  const BannerOfferConfig* winner = TiebreakerChecker::TryTiebreaker(candidate, *held);
  return winner != nullptr ? winner : held;
}

// For `UsedPowerUp` one entry stands for six ids, tried in the order of the list below:
// "Use{PowerUp}" becomes "UseUndo", then "UseMagnet", and so on. Other kinds keep their id as
// written.
std::vector<std::string> CandidateIds(const SepcialBannerOfferConfig& special) {
  using enum PowerUpType;
  if (special.Type != SepcialBannerOfferConfig::SpecialConditionType::UsedPowerUp) return {special.OfferID};
  std::vector<std::string> ids;
  for (const PowerUpType type : {Undo, Magnet, Freeze, Shuffle, ExtraTime, RemoveItems})
    ids.push_back(StringExtensions::Replace(special.OfferID, "{PowerUp}", EnumName(type)));
  return ids;
}

}  // namespace

PELLMAR_REGISTER(BannerOffersController)

void BannerOffersController::Initialize() {
  seen_in_session_.clear();
  for (const SepcialBannerOfferConfig& special : Config().SpecialOffers) {
    if (special.Conditions.empty()) Log::Error("The special offer {} is unavailable: no condition", special.OfferID);
  }
  // Coin stock is measured in lives refills, so without a positive price there is no unit to
  // measure it in.
  if (Economy::EconomySystemController::GetPrice(Purchase::RefillLives) <= 0)
    Log::Error("Coin banners are unavailable: a lives refill has no price");
}

const BannerOffersConfigs& BannerOffersController::Config() {
  return Pellmar::Config<BannerOffersConfigs>();
}

bool BannerOffersController::Unlocked() {
  return Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber() >= Config().UnlockLevel;
}

const BannerOfferConfig* BannerOffersController::TryGetBannerOffer(BannerOfferPlacement placement) {
  if (!Unlocked()) return nullptr;
  // A special offer skips the placement, the saved seen flag and `BaseCondition`; only the regular
  // search looks at those.
  const BannerOfferConfig* offer = TakeSpecialOffer();
  if (offer == nullptr) offer = BestRegularOffer(placement);
  if (offer == nullptr) return nullptr;
  SetOfferSeen(offer->OfferID, true);
  // Must follow the marking, so that the offer that completes the round is counted and then
  // cleared with the rest. With priorities 1 to 3 and 1 and 2 already seen, showing 3 clears all
  // the flags, and the next call can choose from priority 1 again.
  TryResetOffers();
  return offer;
}

const BannerOfferConfig* BannerOffersController::TryGetBannerOffer(
    const std::function<bool(const BannerOfferConfig&)>& predicate) {
  const BannerOfferConfig* held = nullptr;
  for (const BannerOfferConfig& offer : Config().BannerOffers) {
    if (predicate(offer)) held = Challenge(held, offer);
  }
  return held;
}

const BannerOfferConfig* BannerOffersController::TakeSpecialOffer() {
  const std::optional<std::string> id = CheckSpecialConditions();
  // An id that matches no configured offer gives null and is not marked, and the caller falls back
  // to a regular offer.
  const BannerOfferConfig* offer = id ? Config().GetOffer(*id) : nullptr;
  if (offer != nullptr) SetOfferSeenInSession(offer->OfferID, true);
  return offer;
}

const BannerOfferConfig* BannerOffersController::BestRegularOffer(BannerOfferPlacement placement) {
  const BannerOfferConfig* held = nullptr;
  for (const BannerOfferConfig& offer : Config().BannerOffers) {
    if (!offer.ShowsAt(placement) || OfferSeen(offer.OfferID)) continue;
    // A lower number is the better priority. This relies on the list being in ascending order:
    // with an offer of priority 2 held, one of priority 3 is skipped, while another 2 goes on to
    // the tie-breakers.
    if (held != nullptr && held->Priority < offer.Priority) continue;
    if (CheckConditions(offer)) held = Challenge(held, offer);
  }
  return held;
}

bool BannerOffersController::CheckConditions(const BannerOfferConfig& offer) {
  using namespace ConditionChecker;
  using namespace Rewards::TierRewardsHelper;
  const RewardType type = offer.Reward.RewardType;
  if (IsPowerUpOrBooster(type)) return PowerUpCondition(offer.BaseCondition, ToPowerUp(type));
  if (IsLives(type)) return LivesCondition(offer.BaseCondition);
  if (IsCoins(type)) return CoinsCondtion(offer.BaseCondition);
  // The season pass is not a stock to be counted, so `BaseCondition` is not consulted for it.
  // Reward types not handled above never qualify.
  return type == RewardType::SeasonPass && SeasonPassCondition();
}

std::optional<std::string> BannerOffersController::CheckSpecialConditions() const {
  for (const SepcialBannerOfferConfig& special : Config().SpecialOffers) {
    for (const std::string& id : CandidateIds(special)) {
      // Asking does not use the offer up: the id is marked in `TakeSpecialOffer`, so this can be
      // called repeatedly with no effect.
      if (!OfferSeenInSession(id) && SpecialConditionChecker::SpecialCondition(special.Type, special.Conditions, id))
        return id;
    }
  }
  return std::nullopt;
}

bool BannerOffersController::CheckOffersReset() {
  // A set, because offers may share a priority and one seen offer is enough for each. With
  // priorities 1, 1 and 2, seeing either of the first two and the last gives 2 entries against a
  // maximum of 2.
  std::set<int> priorities;
  for (const BannerOfferConfig& offer : Config().BannerOffers) {
    if (OfferSeen(offer.OfferID)) priorities.insert(offer.Priority);
  }
  // Comparing a count with the highest number works only while priorities run from 1 without gaps.
  // With 1 and 3 alone the count would stop at 2 and the round would never end.
  return std::ssize(priorities) >= Config().MaxPriority();
}

bool BannerOffersController::TryResetOffers() {
  if (!CheckOffersReset()) return false;
  for (const BannerOfferConfig& offer : Config().BannerOffers) SetOfferSeen(offer.OfferID, false);
  return true;
}

bool BannerOffersController::OfferSeen(const std::string& id) {
  return PlayerSave::Instance()->BannerOffersSaveData().GetOfferData(id).Seen;
}

void BannerOffersController::SetOfferSeen(const std::string& id, bool seen) {
  // The flag is changed in the save record before the upload is requested; `TryResetOffers` comes
  // through here once for each offer.
  PlayerSave::Instance()->BannerOffersSaveData().GetOfferData(id).Seen = seen;
  PlayerSave::Instance()->SaveToCloud();
}

void BannerOffersController::SetOfferSeenInSession(const std::string& id, bool seen) {
  seen_in_session_.erase(id);
  if (seen) seen_in_session_.insert(id);
}

const BannerOfferConfig& BannerOffersController::FirstBannerOffer(const BannerOfferConfig& offer1,
                                                                  const BannerOfferConfig& offer2) {
  return BoolExtensions::Random() ? offer2 : offer1;
}

}  // namespace Pellmar::Offers
