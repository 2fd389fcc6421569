/*
 * Derives tiers, offer states and the bank level from a season's saved key count on every call, so
 * none of them can fall out of step with the keys. The record adds only what keys cannot tell:
 * whether the premium pass is active and which rewards were claimed. Changes go to the record
 * first, then to the save, and only then to listeners, which query the controller again. When a
 * season finishes, the remaining offers and the bank are paid out before it is dismissed. Premium
 * status and extra lives belong to other controllers and are set again at each start.
 */
#include "events/recurring/pass/season_pass_controller.h"

#include "contests/players/player_data_system_controller.h"
#include "core/coroutine_manager.h"
#include "economy/lives/lives_system_controller.h"
#include "economy/rewards/tier_reward_controller.h"
#include "economy/rewards/tier_rewards_helper.h"
#include "events/recurring/pass/season_pass_small_pop_ups.h"
#include "events/recurring/scheduler/event_views.h"
#include "save/player_save.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::RecurringEvents {
namespace {

using Gameplay::LivesSystemController;
using Player::PlayerDataSystemController;

constexpr int TestKeyCount = 20;

// Clamps to a valid index, with the upper bound applied last: an empty ladder therefore gives -1,
// not 0. `TierTotalKeys` then sums `first(0)`, which is 0, instead of reading past the end.
int OnLadder(const std::string& id, int tier) {
  return std::min(std::max(tier, 0), SeasonPassController::TierCount(id) - 1);
}

std::vector<bool>& ClaimedFlags(Save::SeasonPassData& season, bool free) {
  return free ? season.FreeOfferClaimed : season.PaidOfferClaimed;
}

Reward CoinsReward(int coins) {
  return {RewardType::Coins, RewardCategory::Quantity, coins};
}

}  // namespace

PELLMAR_REGISTER(SeasonPassConfigs)
PELLMAR_REGISTER(SeasonPassReferencesConfig)
PELLMAR_REGISTER(SeasonPassAddressables)
PELLMAR_REGISTER(SeasonPassController)

StableList<Save::SeasonPassData>& SeasonPassController::GetData() const {
  return PlayerSave::Instance()->SeasonPassData();
}

// Gives every saved season at least one claimed flag per configured tier, since `OfferState`
// reports a tier without a flag as locked. The lists grow with false and never shrink, so a ladder
// that got longer keeps its old claims, and a season without a config loses none.
void SeasonPassController::Initialize() {
  Base::Initialize();
  for (Save::SeasonPassData& season : GetData()) {
    for (const bool free : {true, false}) {
      std::vector<bool>& flags = ClaimedFlags(season, free);
      flags.resize(std::max(flags.size(), SeasonPassTiers(season.EventID).size()));
    }
  }
  RestorePremium();
}

// The season id is fixed when this runs, but whether it has premium is tested only once the other
// controller is ready. The two waits are separate because either controller may be ready first.
// Without premium the extra lives are set back to 0.
void SeasonPassController::RestorePremium() {
  const auto premium = [this, season = LatestEvent()] { return !season.empty() && HasSeasonPassPremium(season); };
  DelayedCallsManager::WaitUntil([] { return PlayerDataSystemController::Instance()->Initialized(); },
                                 [premium] { PlayerDataSystemController::Instance()->EditPlayerPremium(premium()); },
                                 this);
  DelayedCallsManager::WaitUntil(
      [] { return LivesSystemController::Instance()->Initialized(); },
      [premium] { LivesSystemController::Instance()->SetExtraMaxLives(premium() ? LivesBonus() : 0); }, this);
}

Template<EventFloatingButtonView> SeasonPassController::GetFloatingButton() const {
  return Config<SeasonPassReferencesConfig>().FloatingButton;
}

Template<EventPopUpView> SeasonPassController::GetPopUp() const {
  return Config<SeasonPassReferencesConfig>().PopUp;
}

// Two flags work together here: one per season, and one for the player's first contact with any
// season pass. A first-time player gets the introduction, others the normal pop-up. If the pop-up
// does not open, neither flag is set, so a later call can try again.
bool SeasonPassController::CheckShowStart(const std::string& id) {
  if (GetEventFTUE(id)) return false;
  if (SeasonPassFTUE()) {
    if (!OpenPopUp(id, false)) return false;
  } else {
    const Ref<SeasonPassFTUEPopUp> intro = PopUpsManager::ShowPopUp<SeasonPassFTUEPopUp>();
    if (!intro) return false;
    intro->Initialize(id);
    SetSeasonPassFTUE(true);
  }
  SetEventFTUESeen(id);
  return true;
}

bool SeasonPassController::OwesEndPayout(const std::string& id) const {
  return GetEventsState(id) == EventState::Finished && (HasAvailableOffers(id) || StoredBankCoins(id) > 0);
}

bool SeasonPassController::CheckShowEnded(const std::string& id) {
  if (GetEventsState(id) != EventState::Finished) return false;
  // Offers and bank are claimed before `DismissEvent`, as both read the season's record. The
  // rewards are granted at this point, whether or not the overlay below can be shown; the overlay
  // only displays them.
  std::vector<Reward> rewards = TryClaimRemainingOffers(id);
  if (const int coins = TryClaimBankCoins(id); coins > 0)
    Rewards::TierRewardsHelper::AddReward(rewards, CoinsReward(coins));
  DismissEvent(id);
  const Ref<SeasonPassRewardsOverlay> overlay =
      rewards.empty() ? nullptr : PopUpsManager::ShowPopUp<SeasonPassRewardsOverlay>();
  if (overlay) overlay->Initialize(id, rewards);
  return static_cast<bool>(overlay);
}

int SeasonPassController::Keys(const std::string& id) const {
  const Save::SeasonPassData* season = GetEventData(id);
  return season != nullptr ? season->Keys : -1;
}

void SeasonPassController::AddKeys(const std::string& id, int keys) {
  // Assigned, not added, so it holds the count of the latest call alone. It is set even when the
  // season has no record.
  level_collected_keys_ = keys;
  if (Save::SeasonPassData* season = GetEventData(id)) season->Keys += keys;
  SaveData();
}

void SeasonPassController::ResetKeys(const std::string& id) {
  if (Save::SeasonPassData* season = GetEventData(id)) season->Keys = 0;
  SaveData();
}

int SeasonPassController::LevelKeys(LevelDifficulty difficulty) {
  return DistributionExtensions::Evaluate(Configs().KeysPerLevelDifficulty, difficulty);
}

void SeasonPassController::AddLevelKeys(LevelDifficulty difficulty) {
  if (!AnyReadyEvents()) return;
  // Each live season makes its own draw, so two seasons can get different counts for the same win.
  for (const std::string& id : LiveEvents()) AddKeys(id, LevelKeys(difficulty));
}

void SeasonPassController::TestAddKeys() {
  // The keys go in before the event is raised, because the floating button answers by asking for
  // `LevelCollectedKeys`.
  AddKeys(LatestEvent(), TestKeyCount);
  OnTestKeys(LatestEvent());
}

const std::vector<SeasonPassTier>& SeasonPassController::SeasonPassTiers(const std::string& id) {
  // A static empty list lets an unknown season return a valid reference, so callers can loop or
  // take the size without a test.
  static const std::vector<SeasonPassTier> NoTiers;
  const SeasonPassConfigData* config = Configs().GetEventConfig(id);
  return config != nullptr ? config->Tiers : NoTiers;
}

int SeasonPassController::TierTotalKeys(const std::string& id, int tier) {
  const std::span<const SeasonPassTier> tiers = SeasonPassTiers(id);
  return Save::SumOf(tiers.first(OnLadder(id, tier) + 1), &SeasonPassTier::RequiredKeys);
}

int SeasonPassController::TierRequiredKeys(const std::string& id, int tier) {
  const SeasonPassTier* found = Save::EntryAt(SeasonPassTiers(id), OnLadder(id, tier));
  return found != nullptr ? found->RequiredKeys : 0;
}

int SeasonPassController::TierKeys(const std::string& id, int tier, int keys) {
  return keys - TierTotalKeys(id, OnLadder(id, tier) - 1);
}

// The division is reached only when `inside` lies strictly between 0 and `length`, so a tier that
// needs no keys cannot divide by zero. A later tier of 20 keys with 5 of them gained gives 0.25.
float SeasonPassController::TierProgress(const std::string& id, int tier, int keys) {
  const int inside = TierKeys(id, tier, keys);
  const int length = TierKeys(id, tier, TierTotalKeys(id, tier));
  if (inside <= 0) return 0;
  return inside >= length ? 1 : static_cast<float>(inside) / static_cast<float>(length);
}

// Spends the keys tier by tier. With tiers of 5, 10 and 15 keys, 20 keys leave 15, then 5, then
// -10, which gives index 2. An exact total completes its tier: 15 keys also give 2. A negative
// count, such as the -1 of a missing record, gives 0 on a ladder with tiers.
int SeasonPassController::CurrentTier(const std::string& id, int keys) {
  int index = 0;
  for (const SeasonPassTier& tier : SeasonPassTiers(id)) {
    keys -= tier.RequiredKeys;
    if (keys < 0) break;
    ++index;
  }
  return index;
}

SeasonPassTierState SeasonPassController::TierState(const std::string& id, int index, int keys) const {
  const int current = CurrentTier(id, keys);
  if (!HasEvent(id) || index > current) return SeasonPassTierState::Locked;
  return index == current ? SeasonPassTierState::Current : SeasonPassTierState::Unlocked;
}

SeasonPassOfferState SeasonPassController::OfferState(const std::string& id, bool free, int index, int keys) const {
  Save::SeasonPassData* season = GetEventData(id);
  if (season == nullptr || index < 0 || index >= std::ssize(ClaimedFlags(*season, free)))
    return SeasonPassOfferState::Locked;
  // Claimed is tested before the keys, so a claimed reward stays claimed even after `ResetKeys`.
  if (ClaimedFlags(*season, free)[index]) return SeasonPassOfferState::Claimed;
  return index < CurrentTier(id, keys) ? SeasonPassOfferState::Unlocked : SeasonPassOfferState::Locked;
}

bool SeasonPassController::CanCollectOffer(const std::string& id, bool free, int index) const {
  return OfferState(id, free, index, Keys(id)) == SeasonPassOfferState::Unlocked;
}

bool SeasonPassController::HasAvailableOffers(const std::string& id) const {
  for (int index = 0; index < TierCount(id); ++index) {
    // A free reward counts on its own, a premium one only while the pass is active, since
    // `CanCollectOffer` does not look at that.
    if (CanCollectOffer(id, true, index) || (Active(id) && CanCollectOffer(id, false, index))) return true;
  }
  return false;
}

std::optional<int> SeasonPassController::IsMultiple(const std::string& id, int tier, bool free) const {
  const SeasonPassTier* found = Save::EntryAt(SeasonPassTiers(id), tier);
  if (!HasEvent(id) || found == nullptr || found->Rewards(free).size() < 2) return std::nullopt;
  return GetMultipleIndex(id, tier);
}

// If tiers 1 and 3 are the ones with several items, tier 3 gives 1, tier 2 gives 0 and tier 0
// gives -1. A tier counts once even if both its rewards have several items.
int SeasonPassController::GetMultipleIndex(const std::string& id, int tier) {
  if (tier < 0) return -1;
  const std::span<const SeasonPassTier> tiers = SeasonPassTiers(id);
  const auto has_several = [](const SeasonPassTier& each) {
    return each.FreeRewards.size() > 1 || each.PaidRewards.size() > 1;
  };
  return static_cast<int>(std::ranges::count_if(tiers.first(OnLadder(id, tier) + 1), has_several)) - 1;
}

// With a ladder of 100 keys and a bank step of 10, 137 keys leave 37 extra: bank tier 3, 7 keys
// towards the next, and a progress of 0.7.
int SeasonPassController::ExtraKeys(const std::string& id, int keys) const {
  return StoredKeysReachBank(id) ? keys - TotalPassRequiredKeys(id) : 0;
}

int SeasonPassController::BankTier(const std::string& id, int keys) const {
  return BankTierRequiredKeys() > 0 ? ExtraKeys(id, keys) / BankTierRequiredKeys() : 0;
}

int SeasonPassController::BankRemainingTierKeys(const std::string& id, int keys) const {
  return BankTierRequiredKeys() > 0 ? ExtraKeys(id, keys) % BankTierRequiredKeys() : 0;
}

float SeasonPassController::BankProgress(const std::string& id, int keys) const {
  // The divisor is at least 1, so a bank step of 0 gives a progress of 0.
  return static_cast<float>(BankRemainingTierKeys(id, keys)) / static_cast<float>(std::max(BankTierRequiredKeys(), 1));
}

int SeasonPassController::BankCoins(const std::string& id, int tier) const {
  if (!StoredKeysReachBank(id)) return 0;
  // At 100 coins a tier and a maximum of 5000, tier 3 is worth 300 and every tier from 50 on 5000.
  // The outer bound keeps a negative tier from giving negative coins.
  return std::max(std::min(tier * Configs().SeasonPassBankConfig.Coins, BankMaxCoins()), 0);
}

std::optional<std::vector<Reward>> SeasonPassController::TryClaimOffer(const std::string& id, bool free, int index) {
  // This test also guards the accesses below: an unlocked offer has a record, a flag at `index`,
  // and an index below the current tier, hence within the ladder.
  if (!CanCollectOffer(id, free, index)) return std::nullopt;
  // The flag is set before the reward is granted and before listeners run, so a listener that asks
  // for available offers no longer finds this one.
  ClaimedFlags(*GetEventData(id), free)[index] = true;
  std::vector<Reward> rewards = SeasonPassTiers(id)[index].Rewards(free);
  Rewards::TierRewardController::EvaluateRewards(rewards, "SeasonPass", id);
  SaveData();
  OnRewardClaimed(id);
  return rewards;
}

// Walks the ladder upwards and merges what each successful claim returns. Every claim saves and
// raises `OnRewardClaimed` by itself. Premium rewards are skipped while the pass is inactive, a
// test that `TryClaimOffer` leaves to its caller.
std::vector<Reward> SeasonPassController::TryClaimRemainingOffers(const std::string& id) {
  std::vector<Reward> rewards;
  const auto claim = [&](bool free, int index) {
    if (const auto claimed = TryClaimOffer(id, free, index)) Rewards::TierRewardsHelper::AddRewards(rewards, *claimed);
  };
  for (int index = 0; index < TierCount(id); ++index) {
    claim(true, index);
    if (Active(id)) claim(false, index);
  }
  return rewards;
}

int SeasonPassController::TryClaimBankCoins(const std::string& id) const {
  const int coins = BankUnlocked(id, Keys(id)) ? StoredBankCoins(id) : 0;
  if (coins > 0) Rewards::TierRewardController::EvaluateReward(CoinsReward(coins), "SeasonPass_Bank", {}, true);
  return coins;
}

bool SeasonPassController::Active(const std::string& id) const {
  const Save::SeasonPassData* season = GetEventData(id);
  return season != nullptr && season->Active;
}

bool SeasonPassController::TryActivatePass(const std::string& id) {
  Save::SeasonPassData* season = GetEventData(id);
  // `exchange` switches the pass on and returns the old value, so a second activation returns
  // false without saving or raising the event again.
  if (season == nullptr || std::exchange(season->Active, true)) return false;
  SaveData();
  OnPremiumPassActivated(id);
  return true;
}

// Claimed flags stay as they are, and no event is raised, so an open view must be refreshed by the
// caller.
bool SeasonPassController::DeactivatePass(const std::string& id) {
  Save::SeasonPassData* season = GetEventData(id);
  if (season == nullptr) return false;
  season->Active = false;
  SaveData();
  return true;
}

// Rests on the claimed flag alone, so neither `DeactivatePass` nor `ResetKeys` ends the premium
// status.
bool SeasonPassController::HasSeasonPassPremium(const std::string& id) const {
  return OfferState(id, false, 0, Keys(id)) == SeasonPassOfferState::Claimed;
}

// Applies at once the same two effects that `RestorePremium` applies after a restart.
void SeasonPassController::ClaimSeasonPassPremium(const std::string& /*id*/) {
  PlayerDataSystemController::Instance()->EditPlayerPremium(true);
  LivesSystemController::Instance()->SetExtraMaxLives(LivesBonus());
}

bool SeasonPassController::SeasonPassFTUE() {
  return PlayerSave::Instance()->SeasonPassFTUE();
}

void SeasonPassController::SetSeasonPassFTUE(bool value) {
  PlayerSave::Instance()->SetSeasonPassFTUE(value);
}

const SeasonPassAddressables& SeasonPassController::LookOf(const std::string& id) const {
  const SeasonPassAddressables* look = GetLook(id);
  return look != nullptr ? *look : no_look_;
}

Asset<Sprite> SeasonPassController::GetPremiumChest(const std::string& id, int tier) const {
  const std::vector<Asset<Sprite>>& chests = GetPremiumChests(id);
  // The index is raised to 0 before the modulo, because the chest count is unsigned and -1 would
  // wrap to a huge number. With three chests, running number 4 picks chest 1.
  return chests.empty() ? nullptr : chests[std::max(GetMultipleIndex(id, tier), 0) % chests.size()];
}

}  // namespace Pellmar::RecurringEvents
