/*
 * Runs sales in which lamps found in levels pay for the slots of a price list. Lamps wait per sale
 * in a map while a level is played, BankLevelLamps adds them to the saved record, and
 * TryClaimReward takes them off again when a slot is bought. What has been bought, shown and
 * gifted is read back from that record, while prices and rewards come from the config. Most
 * questions therefore look up one or both by the sale's id and have an answer ready for when it is
 * not there. The seasonal controller decides what the last slot sells.
 */
#include "events/recurring/garage/garage_sale_controller.h"

#include "economy/rewards/tier_reward_controller.h"
#include "events/recurring/scheduler/event_views.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"
#include "save/player_save.h"
#include "services/analytics/analytics_manager.h"

namespace Pellmar::RecurringEvents::GarageSale {
namespace {

using Save::GarageSaleData;

constexpr int ReminderHour = 10;

SeasonalEventsController& Seasonal() {
  return *SeasonalEventsController::Instance();
}

}  // namespace

PELLMAR_REGISTER(GarageSaleConfigs)
PELLMAR_REGISTER(GarageSaleReferencesConfig)
PELLMAR_REGISTER(GarageSaleController)

int GarageSaleConfigData::NumRewards() const {
  return std::min(static_cast<int>(Rewards.size()), GarageSaleData::MaxSlots);
}

int GarageSaleConfigData::GetPrice(int index) const {
  const GarageSaleReward* slot = GetGarageSaleReward(index);
  return slot != nullptr ? slot->Price : -1;
}

const GarageSaleConfigData::GarageSaleReward* GarageSaleConfigData::GetGarageSaleReward(int index) const {
  // The test is against the capped number, not the list's size: with 12 slots configured and room
  // for 9, index 9 answers null although the list holds it.
  return index < NumRewards() ? Save::EntryAt(Rewards, index) : nullptr;
}

int GarageSaleConfigData::GetNumberOfLamps(LevelDifficulty difficulty) const {
  const auto* found = Save::FindEntry(LampDestribution, &GarageSaleLampDestribution::LevelDifficulty, difficulty);
  if (found == nullptr) return 0;
  const int lowest = std::max(0, found->MinLamps);
  // The upper end is raised by one to include the maximum: 2 to 4 lamps asks for Range(2, 5). A
  // negative minimum counts as 0, and a maximum below the minimum is lifted to it, so 3 and 1 give
  // 3.
  return Random::Range(lowest, std::max(lowest, found->MaxLamps) + 1);
}

// Hands out the list inside the player's save by reference, so changes to a record land there
// directly.
StableList<GarageSaleData>& GarageSaleController::GetData() const {
  return PlayerSave::Instance()->GarageSaleData();
}

void GarageSaleController::Initialize() {
  Base::Initialize();
  for (const GarageSaleConfigData& config : Configs().Events) {
    if (std::ssize(config.Rewards) > GarageSaleData::MaxSlots)
      Log::Error("<{0}>: {1} has more than {2} slots; the rest are left out", ClassName(), config.EventID,
                 GarageSaleData::MaxSlots);
  }
  // The seasonal looks load on a later frame; the last slot changes what it sells when they arrive.
  Seasonal().OnEventsReady.Unsubscribe(this);
  if (Seasonal().AnyLiveEvents()) Seasonal().OnEventsReady.Subscribe(this, &GarageSaleController::SeasonalEventsReady);
}

void GarageSaleController::SeasonalEventsReady() {
  // Unsubscribes before passing the news on, so that one Initialize leads to at most one
  // announcement.
  Seasonal().OnEventsReady.Unsubscribe(this);
  OnSeasonalEventsReady();
}

// Buying every slot is not enough; the sale stays open until the bonus gift is taken as well.
bool GarageSaleController::IsCompleted(const std::string& id) const {
  return HasClaimedAllRewards(id) && HasCollectedBonusGift(id);
}

Template<EventFloatingButtonView> GarageSaleController::GetFloatingButton() const {
  return Config<GarageSaleReferencesConfig>().FloatingButton;
}

Template<EventPopUpView> GarageSaleController::GetPopUp() const {
  return Config<GarageSaleReferencesConfig>().PopUp;
}

Template<Effect> GarageSaleController::GetVFX() const {
  return Config<GarageSaleReferencesConfig>().VFX;
}

bool GarageSaleController::ShouldShowEnd(const std::string& id) {
  return GetEventsState(id) == EventState::Finished && CanClaimRewards(id);
}

bool GarageSaleController::CheckShowEnded(const std::string& id) {
  if (GetEventsState(id) != EventState::Finished) return false;
  if (CanClaimRewards(id)) return static_cast<bool>(OpenPopUp(id, false));
  // A finished sale with nothing left that the player can afford is dismissed without a popup.
  DismissEvent(id);
  return false;
}

bool GarageSaleController::ShouldShowRewardAvailable(const std::string& id) {
  for (int index = 0; index < NumRewards(id); ++index) {
    if (CanClaim(id, index) && !WasRewardShown(id, index)) return true;
  }
  return false;
}

// Goes through every slot without stopping at the first hit, because each mark has to be brought
// up to date. A mark follows what is affordable now: at 60 lamps a slot for 50 is announced and
// marked, at 20 the next check clears the mark, and back at 50 it is announced again.
bool GarageSaleController::CheckShowRewardAvailable(const std::string& id) {
  bool newly = false;
  for (int index = 0; index < NumRewards(id); ++index) {
    const bool affordable = CanClaim(id, index);
    newly |= affordable && !WasRewardShown(id, index);
    SetRewardShown(id, index, affordable);
  }
  return newly && OpenPopUp(id, false);
}

int GarageSaleController::ObjectsToSpawn(const std::string& id, LevelDifficulty difficulty) const {
  const GarageSaleConfigData* config = ConfigOf(id);
  return config != nullptr ? config->GetNumberOfLamps(difficulty) : 0;
}

Template<> GarageSaleController::GetEventObject() {
  return Config<GarageSaleReferencesConfig>().Item;
}

Asset<Sprite> GarageSaleController::GetEventIcon() {
  return Config<GarageSaleReferencesConfig>().Icon;
}

void GarageSaleController::BankLevelLamps() {
  if (!AnyReadyEvents()) return;
  // The level's counts are left standing, so a second call before they are reset would bank the
  // same lamps again.
  for (const auto& [id, lamps] : level_collected_lamps_) AddCollectedObjects(id, lamps);
}

void GarageSaleController::AddCollectedObjects(const std::string& id, int lamps) {
  // An id without a record adds nothing.
  if (GarageSaleData* sale = GetEventData(id)) sale->Lamps += lamps;
  SaveData();
}

int GarageSaleController::GetLamps(const std::string& id) const {
  const GarageSaleData* sale = GetEventData(id);
  return sale != nullptr ? sale->Lamps : -1;
}

int GarageSaleController::NumRewards(const std::string& id) const {
  const GarageSaleConfigData* config = ConfigOf(id);
  // With 0 for an unknown id, loops over the slots do nothing and CanClaim refuses each index.
  return config != nullptr ? config->NumRewards() : 0;
}

int GarageSaleController::GetRewardPrice(const std::string& id, int index) const {
  const GarageSaleConfigData* config = ConfigOf(id);
  return config != nullptr ? config->GetPrice(index) : -1;
}

std::optional<Reward> GarageSaleController::GetReward(const std::string& id, int index) const {
  const GarageSaleConfigData* config = ConfigOf(id);
  const auto* slot = config != nullptr ? config->GetGarageSaleReward(index) : nullptr;
  if (slot == nullptr) return std::nullopt;
  // Last means last of the capped list: with 6 slots it is index 5. Only the reward is exchanged;
  // GetRewardPrice still answers the configured price.
  const bool last = index + 1 == config->NumRewards();
  if (last && Seasonal().IsReady(config->SeasonalEventID))
    return Reward(RewardType::SeasonalEvent_Multiplier, RewardCategory::Multiplier, SeasonalMultiplier);
  return slot->TierReward;
}

Asset<Sprite> GarageSaleController::GetRewardSprite(const std::string& id, int index) const {
  const std::optional<Reward> reward = GetReward(id, index);
  return reward ? Rewards::TierRewardController::GetIcon(reward->RewardType, true) : nullptr;
}

Template<Rewards::RewardView> GarageSaleController::GetRewardView(const std::string& id, int index) const {
  const std::optional<Reward> reward = GetReward(id, index);
  return reward ? Rewards::TierRewardController::GetRewardView(reward->RewardType) : nullptr;
}

bool GarageSaleController::IsRewardClaimed(const std::string& id, int index) const {
  const GarageSaleData* sale = GetEventData(id);
  // A slot counts as bought only if its entry holds a reward. An entry may be there and empty,
  // since TryClaimReward fills the list up to the slot it records.
  const Save::RewardsData* slot = sale != nullptr ? Save::EntryAt(sale->CollectedRewards, index) : nullptr;
  return slot != nullptr && !slot->Rewards.empty();
}

bool GarageSaleController::CanClaim(const std::string& id, int index) const {
  if (index < 0 || index >= NumRewards(id) || IsRewardClaimed(id, index)) return false;
  // Without a record the balance is -1, which is too little for a price of 0 or more.
  return GetLamps(id) >= GetRewardPrice(id, index);
}

bool GarageSaleController::CanClaimRewards(const std::string& id) const {
  for (int index = 0; index < NumRewards(id); ++index) {
    if (CanClaim(id, index)) return true;
  }
  return false;
}

// Tests, then pays and records, then grants, and only then tells the listeners, who thus find the
// slot claimed and the lamps gone. The save comes last and takes in whatever they changed in the
// record.
std::optional<Reward> GarageSaleController::TryClaimReward(const std::string& id, int index) {
  if (ConfigOf(id) == nullptr || !CanClaim(id, index)) return std::nullopt;
  // Asked once and kept, because the last slot's answer depends on the seasonal event: what is
  // recorded, granted, logged and returned is the same reward.
  const std::optional<Reward> reward = GetReward(id, index);
  if (!reward) return std::nullopt;
  if (GarageSaleData* sale = GetEventData(id)) {
    sale->Lamps -= GetRewardPrice(id, index);
    // Slots can be bought in any order: buying slot 4 first makes the list 5 long, with entries 0
    // to 3 left at their defaults.
    if (index >= std::ssize(sale->CollectedRewards)) sale->CollectedRewards.resize(index + 1);
    sale->CollectedRewards[index] = Save::RewardsData(*reward);
  }
  Rewards::TierRewardController::EvaluateReward(*reward, std::string(GrantReason), GetSeasonalEventID(id));
  Analytics::AnalyticsManager::LogGarageSaleClaim(std::string(EnumName(reward->RewardType)));
  OnRewardClaimed(id);
  SaveData();
  return reward;
}

std::optional<std::vector<Reward>> GarageSaleController::TryCollectGift(const std::string& id) {
  const GarageSaleConfigData* config = ConfigOf(id);
  if (config == nullptr) return std::nullopt;
  // Set before the listeners are called, so that one asking IsCompleted or HasCollectedBonusGift
  // already sees the gift as taken. The caller has to ask those questions before it calls, or the
  // gift is granted again.
  if (GarageSaleData* sale = GetEventData(id)) sale->CollectedBonusGift = true;
  Rewards::TierRewardController::EvaluateRewards(config->BonusGift, std::string(GiftReason));
  Analytics::AnalyticsManager::LogGarageSaleBonus();
  OnRewardClaimed(id);
  OnGiftClaimed(id);
  SaveData();
  return config->BonusGift;
}

int GarageSaleController::GetNumClaimedRewards(const std::string& id) const {
  const GarageSaleData* sale = GetEventData(id);
  return sale != nullptr ? sale->NumCollectedRewards() : -1;
}

bool GarageSaleController::HasClaimedAllRewards(const std::string& id) const {
  // The config is tested first because an unknown id has 0 slots, which would match a record with
  // 0 purchases. A missing record answers -1 and matches no number of slots.
  return ConfigOf(id) != nullptr && GetNumClaimedRewards(id) == NumRewards(id);
}

bool GarageSaleController::HasCollectedBonusGift(const std::string& id) const {
  const GarageSaleData* sale = GetEventData(id);
  return sale != nullptr && sale->CollectedBonusGift;
}

bool GarageSaleController::WasRewardShown(const std::string& id, int index) const {
  const GarageSaleData* sale = GetEventData(id);
  const bool* shown = sale != nullptr ? Save::EntryAt(sale->ShownRewards, index) : nullptr;
  // A missing record or entry reads as not shown yet.
  return shown != nullptr && *shown;
}

void GarageSaleController::SetRewardShown(const std::string& id, int index, bool shown) {
  GarageSaleData* sale = GetEventData(id);
  // Writes only where an entry exists; otherwise the call does nothing.
  if (bool* flag = sale != nullptr ? Save::EntryAt(sale->ShownRewards, index) : nullptr) *flag = shown;
}

std::string GarageSaleController::GetSeasonalEventID(const std::string& id) const {
  const GarageSaleConfigData* config = ConfigOf(id);
  return config != nullptr ? config->SeasonalEventID : "";
}

Asset<Sprite> GarageSaleController::GetSeasonalEventIcon(const std::string& id) const {
  return Seasonal().GetEventIcon(GetSeasonalEventID(id));
}

Color GarageSaleController::GetSeasonalEventColor(const std::string& id) const {
  return Seasonal().GetEventColor(GetSeasonalEventID(id));
}

std::optional<std::pair<DateTime, int>> GarageSaleController::TryGetNextNotificationDate(const std::string& id) const {
  if (ConfigOf(id) == nullptr) return std::nullopt;
  // Counted at the moment of the call, not at the reminder's: 30 hours after the start it is 1,
  // even if the reminder comes on the next day.
  const int day = (WallClock::UtcNow() - EventStart(id)).Days();
  const DateTime time = TimeExtensions::GetNextOccurrence(ReminderHour, 0, false);
  // The end is brought to local time to match the reminder's clock. A reminder that falls exactly
  // on the end is dropped too.
  if (time >= EventEnd(id).ToLocalTime()) return std::nullopt;
  return std::pair(time, day);
}

}  // namespace Pellmar::RecurringEvents::GarageSale
