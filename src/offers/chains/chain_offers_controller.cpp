/*
 * Runs the chains on the player's save records: it finds the active ones, starts their windows,
 * deals their cards and counts what was taken. Within a window the record's `RewardIndex` alone
 * tells which card is collected, unlocked or locked. A claim raises that index and the earned
 * currency, saves, and then tells the listeners. Once the currency reaches the current gift's
 * amount, a popup can show the gift; the bar moves on at once, while the rewards wait in `Rewards`
 * until the popup closes or `OnQuit` runs.
 */
#include "offers/chains/chain_offers_controller.h"

#include "config/config_controller.h"
#include "core/time/time_extensions.h"
#include "economy/coins/economy_system_view.h"
#include "economy/rewards/tier_reward_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "menus/popups/gift_pop_up.h"
#include "offers/chains/chain_offer_pop_ups.h"
#include "save/player_save.h"
#include "services/analytics/analytics_manager.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::ChainOffers {
namespace {

namespace Rotune = CorvaneFramework::Rotune;
using Save::ChainOfferData;
using TimeExtensions::TryParseDateTime;

constexpr const char* GiftReason = "Music Lessons - Reward Claimed";

PlayerSave& Saved() {
  return *PlayerSave::Instance();
}

/// Null when it is unknown or cannot run.
const ChainOfferConfig* SoundChain(const std::string& name) {
  const ChainOffersConfigs& configs = ChainOffersController::Config();
  const ChainOfferConfig* chain = configs.TryGetConfig(name);
  return chain != nullptr && configs.DefectOf(*chain).empty() ? chain : nullptr;
}

bool ChainActive(const ChainOfferData& record) {
  const auto start = TryParseDateTime(record.CycleStart);
  const auto end = TryParseDateTime(record.CycleEnd);
  return start && end && TimeExtensions::Within(WallClock::UtcNow(), *start, *end);
}

/// A window that lies more than a period ahead comes from a clock that has been set back.
bool ChainValid(const ChainOfferData& record, const ChainOfferConfig& chain) {
  // The negated value steps one period back: with a period of 7 days, a stamp on the 20th gives
  // the 13th and is accepted from then on.
  const Rotune::CycleValue back{chain.Cycle.Cycle.CycleType, -chain.Cycle.Cycle.Value};
  return std::ranges::all_of(std::array{record.CycleStart, record.CycleEnd}, [&](const std::string& stamp) {
    return back.AddTo(TimeExtensions::ParseDateTime(stamp)) <= WallClock::UtcNow();
  });
}

void StartNewCycle(ChainOfferData& record, const ChainOfferConfig& chain) {
  // `FirstCycleStart` was copied from a `FirstDay` that `DefectOf` could parse, so it is a
  // readable date here.
  const Rotune::CycleWindow window =
      Rotune::RotuneExtentsions::TryGetCycle(chain.Cycle, TimeExtensions::ParseDateTime(record.FirstCycleStart));
  // The row starts over at its first card, while `CurrencyEarned` and `CurrencyRewardIndex` are
  // left as they are, so the bar carries over from one window to the next.
  record.RewardIndex = 0;
  record.CycleStart = TimeExtensions::ToStringInvariant(window.Start);
  record.CycleEnd = TimeExtensions::ToStringInvariant(window.End);
  record.CycleCount = window.Count;
  record.Seed = WallClock::UtcNow().Millisecond();
  record.SeenOffers.clear();
  Saved().SaveToCloud();
}

}  // namespace

PELLMAR_REGISTER(ChainOffersController)

void ChainOffersController::OnEnable() {
  Listen(MusicLessonsPopUp::OnCurrencyRewardClaimed, &Self::CurrencyRewardClaimed);
}

void ChainOffersController::Initialize() {
  for (const ChainOfferConfig& chain : Config().ChainOffers) {
    const std::string_view defect = Config().DefectOf(chain);
    if (!defect.empty()) Log::Error("The chain {} is unavailable: {}", chain.Name, defect);
  }
  TryShowOffers();
}

void ChainOffersController::TryShowOffers() {
  std::vector<std::string> names;
  // `IsShowing` is asked first: while the popups are open, `GetActiveOffers` is not reached from
  // here, so it cannot start a new cycle under a popup.
  if (!IsShowing() && TryGetActiveOffers(names)) showing_ = StartRoutine(ShowOffers(std::move(names)));
}

Routine ChainOffersController::ShowOffers(std::vector<std::string> names) {
  for (const std::string& name : names) {
    const Ref<ChainOfferPopUp> popup = ChainOfferPopUp::TryShow(name);
    if (popup) co_await Until([popup] { return !popup || !popup->GetNode().IsActiveSelf(); });
  }
}

const ChainOffersConfigs& ChainOffersController::Config() {
  return Pellmar::Config<ChainOffersConfigs>();
}

bool ChainOffersController::Unlocked() {
  return Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber() >= Config().UnlockLevel;
}

std::vector<std::string> ChainOffersController::GetActiveOffers() {
  if (!Unlocked()) return {};
  std::vector<std::string> names;
  for (const ChainOfferConfig& chain : Config().ChainOffers) {
    // Comparing addresses drops a defective chain, for which the result is null, and also a second
    // chain of the same name, which would share the first one's record.
    if (!chain.Enabled || Saved().Day() < chain.UnlockDay || SoundChain(chain.Name) != &chain) continue;
    ChainOfferData& record = GetChainOfferData(chain.Name);
    // The order matters: `ChainValid` parses the stamps without a check, so `ChainActive` has to
    // turn away unreadable ones first.
    const auto runs = [&] { return ChainActive(record) && ChainValid(record, chain); };
    if (!runs()) StartNewCycle(record, chain);
    // Asked again, because the new window may still lie ahead; such a chain is not listed, but
    // `UpcomingStart` can read its record.
    if (runs()) names.push_back(chain.Name);
  }
  return names;
}

bool ChainOffersController::TryGetActiveOffers(std::vector<std::string>& names) {
  names = GetActiveOffers();
  return !names.empty();
}

bool ChainOffersController::IsActive(const std::string& name) {
  // Only reads: it neither makes a record nor starts a cycle, so after a window has ended the
  // chain stays inactive until `GetActiveOffers` starts the next.
  const ChainOfferData* record = TryGetChainOfferData(name);
  return Unlocked() && SoundChain(name) != nullptr && record != nullptr && ChainActive(*record);
}

ChainOfferData& ChainOffersController::GetChainOfferData(const std::string& name) {
  // Has to be asked before the next line, which makes the record if it is missing.
  const bool is_new = TryGetChainOfferData(name) == nullptr;
  ChainOfferData& record = Saved().ChainOffersSave().GetChainOfferData(name);
  const ChainOfferConfig* chain = Config().TryGetConfig(name);
  // A changed first day is taken over here but leaves the stored window alone; it takes effect
  // with the next `StartNewCycle`.
  const bool first_day_moved = chain != nullptr && record.FirstCycleStart != chain->FirstDay;
  if (first_day_moved) record.FirstCycleStart = chain->FirstDay;
  if (is_new || first_day_moved) Saved().SaveToCloud();
  return record;
}

ChainOfferData* ChainOffersController::TryGetChainOfferData(const std::string& name) {
  return Save::FindEntry(Saved().ChainOffersSave().ChainOfferDatas, &ChainOfferData::Name, name);
}

std::vector<OfferData> ChainOffersController::GetOffers(const std::string& name) {
  const ChainOfferConfig* chain = SoundChain(name);
  if (chain == nullptr) return {};
  Saved().SaveToCloud();
  return DealRow(Config(), *chain, GetChainOfferData(name), Saved().ChainOffersSave().ExcludedOffers);
}

OfferState ChainOffersController::GetOfferState(const std::string& name, int index) {
  const ChainOfferData* record = TryGetChainOfferData(name);
  if (record == nullptr) return OfferState::None;
  // With a `RewardIndex` of 3, cards 0 to 2 are collected, card 3 is unlocked and those after it
  // are locked.
  if (index == record->RewardIndex) return OfferState::Unlocked;
  return index < record->RewardIndex ? OfferState::Collected : OfferState::Locked;
}

int ChainOffersController::ChainOfferRewardIndex(const std::string& name) {
  const ChainOfferData* record = TryGetChainOfferData(name);
  return record != nullptr ? record->RewardIndex : -1;
}

int ChainOffersController::ChainOfferCycle(const std::string& name) {
  const ChainOfferData* record = TryGetChainOfferData(name);
  return record != nullptr ? record->CycleCount : -1;
}

TimeSpan ChainOffersController::TimeUntilOfferEnd(const std::string& name) {
  const ChainOfferData* record = TryGetChainOfferData(name);
  const auto start = record != nullptr ? TryParseDateTime(record->CycleStart) : std::nullopt;
  const auto end = record != nullptr ? TryParseDateTime(record->CycleEnd) : std::nullopt;
  if (!end) return TimeSpan::Zero();
  return start ? WallClock::TimeLeft(*end, *end - *start) : *end - WallClock::UtcNow();
}

std::optional<DateTime> ChainOffersController::UpcomingStart(const std::string& name) {
  const ChainOfferData* record = TryGetChainOfferData(name);
  const auto start = record != nullptr ? TryParseDateTime(record->CycleStart) : std::nullopt;
  if (!start || *start <= WallClock::UtcNow()) return std::nullopt;
  return start;
}

bool ChainOffersController::GetCurrencyEnabled(const std::string& name) {
  const ChainOfferConfig* chain = SoundChain(name);
  return chain != nullptr && chain->ProgressBarEnabled;
}

CurrencyReward ChainOffersController::GetCurrency(const std::string& name, OfferType type) {
  const ChainOfferConfig* chain = Config().TryGetConfig(name);
  return chain != nullptr ? chain->GetCurrencyReward(type) : CurrencyReward{.Amount = -1};
}

const CurrencyRewardDistribution& ChainOffersController::GetCurrencyRewardDistribution(int index) {
  const auto& gifts = Config().CurrencyRewardDistribution;
  // Past the end the last gift is used: index 5 of 3 gifts becomes 2. The list must not be empty,
  // which holds for a chain that passes `GetCurrencyEnabled`.
  return gifts.at(std::min(static_cast<std::size_t>(index), gifts.size() - 1));
}

bool ChainOffersController::TryClaimOffer(const std::string& name, OfferType type, const std::string& offer_id) {
  ChainOfferData* record = TryGetChainOfferData(name);
  if (record == nullptr) return false;
  // This alone unlocks the next card, and `DealRow` then aims for one card more, so the number on
  // show stays the same.
  ++record->RewardIndex;
  if (GetCurrencyEnabled(name)) record->CurrencyEarned += GetCurrency(name, type).Amount;
  Saved().SaveToCloud();
  OnOfferClaimed(name);
  if (type == OfferType::Paid) return true;
  if (name == MusicLessons) Analytics::AnalyticsManager::LogLessonsClaim(offer_id);
  if (name == MemoryLane) Analytics::AnalyticsManager::LogMemoryClaim(offer_id);
  return true;
}

bool ChainOffersController::IsGiftDue(const std::string& name) {
  const ChainOfferData& record = GetChainOfferData(name);
  return GetCurrencyEnabled(name) &&
         record.CurrencyEarned >= GetCurrencyRewardDistribution(record.CurrencyRewardIndex).Amount;
}

void ChainOffersController::CurrencyRewardClaimed(const std::string& name) {
  // While a gift popup is open, `Rewards` can still hold its unpaid rewards, and a second gift
  // would be mixed with them.
  if (!IsGiftDue(name) || PopUpsManager::IsOpen(PopUpType::Gift)) return;
  ChainOfferData& record = GetChainOfferData(name);
  const CurrencyRewardDistribution& gift = GetCurrencyRewardDistribution(record.CurrencyRewardIndex);
  for (int seed = 0; seed < std::ssize(gift.RewardsTier); ++seed) {
    const auto reward = Rewards::TierRewardController::GetRandomRewardAtTier(gift.RewardsTier[seed], {}, seed);
    if (reward) Rewards.push_back(*reward);
  }
  const auto popup = PopUpsManager::ShowPopUp<Pellmar::PopUps::GiftPopUp>()->Init(Rewards, GiftReason);
  popup->OnClosed.Once(this, [this, name] {
    GrantGift();
    Economy::EconomySystemView::CatchUp(Currency::Coins);
    if (IsGiftDue(name)) NotifyCurrencyProgress();
  });
  // The gift counts as taken when it opens. What exceeds its amount is kept: 12 earned against 10
  // leaves 2 towards the next gift. `gift` still refers to the opened entry, so the index can be
  // raised first.
  ++record.CurrencyRewardIndex;
  record.CurrencyEarned -= gift.Amount;
  NotifyCurrencyProgress();
}

void ChainOffersController::GrantGift() {
  // The list is emptied before paying, so closing the popup and `OnQuit` cannot both pay the same
  // gift.
  Rewards::TierRewardController::EvaluateRewards(std::exchange(Rewards, {}), GiftReason);
}

}  // namespace Pellmar::ChainOffers
