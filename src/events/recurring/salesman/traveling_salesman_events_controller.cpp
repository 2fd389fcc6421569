/*
 * Runs the salesman's visit: it draws the day's offers, carries out trades, counts tickets and
 * grants the prize that they reach. The save holds offer ids and trade counts, while prices,
 * limits and rewards are looked up in the config by id. A trade is checked, settled by the economy
 * and then passed to `RecordTrade`, which counts it, adds a ticket and raises the events.
 * `GetTodaysOffers` has to come first on each day, because without a draw the counts are -1 and
 * every trade is refused.
 */
#include "events/recurring/salesman/traveling_salesman_events_controller.h"

#include "core/extensions/list_extensions.h"
#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "economy/rewards/tier_reward_controller.h"
#include "economy/rewards/tier_rewards_helper.h"
#include "events/recurring/scheduler/event_views.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"
#include "save/player_save.h"

namespace Pellmar::RecurringEvents {
namespace {

using Economy::EconomySystemController;
using Salesman = TravelingSalesmanEventsController;

constexpr const char* Reason = "salesman";
constexpr std::string_view SeasonalItemOffer = "Offer_SeasonalItem";
constexpr int BuyPositions = 2;

int PlayerDay() {
  return PlayerSave::Instance()->Day();
}

/// Null when there is nothing to pick from.
const TravelingSalesmanOffer* Pick(const SalesmanOffers& offers, const SalesmanOffers& excluded) {
  // The exclusions are matched against pointers into the same config, so both lists have to come
  // from one `ConfigOf`.
  if (!offers.empty()) return ListExtensions::RandomItem(offers, -1, -1, ClockSeed, excluded);
  Log::Error("The traveling salesman has no offer to draw");
  return nullptr;
}

}  // namespace

PELLMAR_REGISTER(TravelingSalesmanEventsController)

StableList<Save::TravelingSalesmanData>& Salesman::GetData() const {
  return PlayerSave::Instance()->TravelingSalesmanData();
}

const TravelingSalesmanEventConfig& Salesman::ConfigOf(const std::string& id) {
  // An unknown id gets this empty config, so callers need no null check: there are no offers to
  // list, the ultimate tier is -1 and its ticket count 0. It is static because a reference to it
  // is returned.
  static const TravelingSalesmanEventConfig Missing;
  const TravelingSalesmanEventConfig* config = Configs().GetEventConfig(id);
  return config != nullptr ? *config : Missing;
}

void Salesman::Initialize() {
  Base::Initialize();
  // The seasonal looks load on a later frame; the fair's offer is shown as itself once they have.
  SeasonalEventsController& seasonal = *SeasonalEventsController::Instance();
  // Dropped first, so that a repeated `Initialize` does not leave two subscriptions.
  seasonal.OnEventsReady.Unsubscribe(this);
  if (seasonal.AnyLiveEvents()) seasonal.OnEventsReady.Subscribe(this, &Salesman::RelaySeasonalEventsReady);
}

void Salesman::RelaySeasonalEventsReady() {
  // The relay works once for each `Initialize`; the event it raises is this controller's own, so
  // views need not know the seasonal one.
  SeasonalEventsController::Instance()->OnEventsReady.Unsubscribe(this);
  OnSeasonalEventsReady();
}

Template<EventFloatingButtonView> Salesman::GetFloatingButton() const {
  return Config<TravelingSalesmanReferencesConfig>().FloatingButton;
}

Template<EventPopUpView> Salesman::GetPopUp() const {
  return Config<TravelingSalesmanReferencesConfig>().PopUp;
}

bool Salesman::CheckShowStart(const std::string& id) {
  // The first-time flag is read for the popup before it is set below. A popup that was refused
  // marks nothing as seen, so the start stays due.
  if (!ShouldShowStart(id) || !OpenPopUp(id, !GetEventFTUE(id))) return false;
  SetEventFTUESeen(id);
  PopUpSeen(id);
  return true;
}

bool Salesman::OwesEndPayout(const std::string& id) const {
  // A missing record counts as -1 tickets and so owes nothing. Dismissing the event is what
  // settles the debt.
  return GetEventsState(id) == EventState::Finished && Tickets(id) > 0 && !IsDismissed(id);
}

bool Salesman::CheckShowEnded(const std::string& id) {
  if (OwesEndPayout(id)) return static_cast<bool>(OpenPopUp(id, false));
  // A finished visit that owes nothing is dismissed here without a popup. One that owes a prize
  // must stay undismissed until the popup has paid it.
  if (GetEventsState(id) == EventState::Finished) DismissEvent(id);
  return false;
}

bool Salesman::SeenToday(const std::string& id) const {
  const Save::TravelingSalesmanData* visit = GetEventData(id);
  // Compared by the player's day, not by the day of the event that the offers are drawn for.
  return visit != nullptr && visit->LastSeenDay == PlayerDay();
}

void Salesman::PopUpSeen(const std::string& id) {
  if (Save::TravelingSalesmanData* visit = GetEventData(id)) visit->LastSeenDay = PlayerDay();
  SaveData();
}

int Salesman::Tickets(const std::string& id) const {
  const Save::TravelingSalesmanData* visit = GetEventData(id);
  return visit != nullptr ? visit->Tickets : -1;
}

void Salesman::AddTickets(const std::string& id, int tickets) {
  if (Save::TravelingSalesmanData* visit = GetEventData(id)) visit->Tickets += tickets;
  // Raised after the count has changed, because listeners read the new total back through
  // `Tickets`.
  OnTicketGained(id, tickets);
  SaveData();
}

void Salesman::ResetTickets(const std::string& id) {
  if (Save::TravelingSalesmanData* visit = GetEventData(id)) visit->Tickets = 0;
  SaveData();
}

bool Salesman::CanCollectExtraTicket(const std::string& id) const {
  const Save::TravelingSalesmanData* visit = GetEventData(id);
  // One ticket for each player day: after a video on day 12 this is false until the day is no
  // longer 12.
  return visit != nullptr && visit->LastAdDay != PlayerDay();
}

void Salesman::TryCollecteExtraTicket(const std::string& id) {
  if (!CanCollectExtraTicket(id)) return;
  // Marked before `AddTickets`, whose save then includes the day. The check above has shown that
  // the record exists.
  GetEventData(id)->LastAdDay = PlayerDay();
  AddTickets(id, 1);
}

int Salesman::TicketsTier(const std::string& id, int tickets) {
  const std::vector<TicketPrize>& prizes = ConfigOf(id).TicketPrizes;
  // Both ends of a range count, and the first match wins. With ranges 1 to 4 and 5 to 9, 7 tickets
  // give tier 1, while 0 and 10 both give -1.
  const auto found = std::ranges::find_if(prizes, [tickets](const TicketPrize& prize) { return prize.Holds(tickets); });
  return found != prizes.end() ? static_cast<int>(found - prizes.begin()) : -1;
}

int Salesman::UltimateTierIndex(const std::string& id) {
  // With three prizes this is 2; with none it is -1, the same value that stands for no tier.
  return static_cast<int>(ConfigOf(id).TicketPrizes.size()) - 1;
}

int Salesman::TierTickets(const std::string& id, int tier) {
  const TicketPrize* prize = GetTicketPrize(id, tier);
  // The 0 for a missing prize also tells the ticket bar that there is nothing to divide by.
  return prize != nullptr ? prize->Lowest() : 0;
}

std::vector<int> Salesman::TierSections(const std::string& id) {
  std::vector<int> sections;
  for (const TicketPrize& prize : ConfigOf(id).TicketPrizes) sections.push_back(prize.Lowest());
  return sections;
}

const TicketPrize* Salesman::GetTicketPrize(const std::string& id, int tier) {
  return Save::EntryAt(ConfigOf(id).TicketPrizes, tier);
}

const TicketPrize* Salesman::TryCollectTicketPrize(const std::string& id) const {
  const TicketPrize* prize = GetTicketPrize(id, CurrentTier(id));
  // Tickets that reach no range are granted nothing, and no event is raised.
  if (prize == nullptr) return nullptr;
  Rewards::TierRewardController::EvaluateRewards(prize->Rewards, Reason);
  // Comparing addresses is enough, as both pointers lead into the same config's prize list.
  OnUltimatePrizeCollected(prize == GetLastTicketPrize(id));
  return prize;
}

const TicketPrize* Salesman::CollectExtraLastPrize(const std::string& id) {
  const TicketPrize* prize = GetLastTicketPrize(id);
  // Grants the last prize whatever the ticket count is, and does not raise
  // `OnUltimatePrizeCollected`.
  if (prize != nullptr) Rewards::TierRewardController::EvaluateRewards(prize->Rewards, Reason);
  return prize;
}

std::optional<Salesman::OffersData> Salesman::GetTodaysOffers(const std::string& id, bool force_new) {
  const int day = GetEventDay(id);
  if (day < 0) return std::nullopt;
  Save::TravelingSalesmanData& visit = *GetEventData(id);
  // The draw is saved at once, so later requests on that day, even after a restart, show the same
  // offers and keep their counts.
  if (force_new || visit.GetOffers(day) == nullptr) {
    visit.AddOffers(day, Draw(id, day, visit.GetLastOffers()));
    SaveData();
  }
  // The replacement goes into a copy only. The save keeps the id that was drawn, so the seasonal
  // item appears as itself once its event is ready.
  return CheckAndFixNonReadyOffers(id, *visit.GetOffers(day));
}

Salesman::OffersData Salesman::Draw(const std::string& id, int day, const OffersData* previous) {
  const TravelingSalesmanEventConfig& config = ConfigOf(id);
  SalesmanOffers not_to_buy = GetNonViableBuyOffers(id);
  SalesmanOffers not_to_sell = GetNonViableSellOffers(id);
  // What the previous draw offered is excluded as well, so that the stall changes from one draw to
  // the next.
  if (previous != nullptr) {
    for (const auto& bought : previous->PurchaseOffers) not_to_buy.push_back(config.GetOffer(bought.OfferID));
    not_to_sell.push_back(config.GetOffer(previous->SellingOffer.OfferID));
  }

  OffersData draw;
  draw.Day = day;
  for (int position = 0; position < BuyPositions; ++position) {
    const TravelingSalesmanOffer* offer = Pick(config.AllOffers(), not_to_buy);
    if (offer == nullptr) break;
    draw.PurchaseOffers.push_back({.OfferID = offer->OfferID});
    // Each pick joins both lists: if A is drawn for the first position, the second is drawn with A
    // excluded, and the sale with both picks excluded. He is thus kept from buying what he sells
    // on the same day.
    not_to_buy.push_back(offer);
    not_to_sell.push_back(offer);
  }
  if (const auto* offer = Pick(config.SellableOffers(), not_to_sell)) draw.SellingOffer.OfferID = offer->OfferID;
  return draw;
}

Salesman::OffersData Salesman::CheckAndFixNonReadyOffers(const std::string& id, OffersData offers) {
  const SeasonalEventsController& seasonal = *SeasonalEventsController::Instance();
  const std::string fair = seasonal.LatestEvent();
  // The ready event needs no change. With no event at all, or one still loading, the seasonal
  // offer is swapped below.
  if (!fair.empty() && seasonal.IsReady(fair)) return offers;
  for (Save::TravelingSalesmanOfferSave& entry : offers.PurchaseOffers) {
    if (entry.OfferID == SeasonalItemOffer) entry.OfferID = ConfigOf(id).ReplacementOffer.OfferID;
  }
  return offers;
}

SalesmanOffers Salesman::GetNonViableBuyOffers(const std::string& id) {
  // Starts from all offers and erases the viable ones, so the predicate is true for what may be
  // drawn. Lives stay in the list while no more can be had, and seasonal items while no seasonal
  // event is live; other types are always erased.
  SalesmanOffers offers = ConfigOf(id).AllOffers();
  const bool fair_on = SeasonalEventsController::Instance()->AnyLiveEvents();
  std::erase_if(offers, [fair_on](const TravelingSalesmanOffer* offer) {
    const RewardType type = offer->Reward.RewardType;
    if (type == RewardType::Lives_Count) return Gameplay::LivesSystemController::Instance()->CanGetMoreLives();
    return type != RewardType::SeasonalEvent_Item || fair_on;
  });
  return offers;
}

SalesmanOffers Salesman::GetNonViableSellOffers(const std::string& id) {
  SalesmanOffers offers = ConfigOf(id).SellableOffers();
  // What remains is the power-ups that the player has none of: one with 0 in the inventory is
  // excluded, one with 3 is not. Other types are erased and so are never excluded here.
  std::erase_if(offers, [](const TravelingSalesmanOffer* offer) {
    return !Rewards::TierRewardsHelper::IsPowerUp(offer->Reward.RewardType) ||
           Rewards::TierRewardsHelper::GetInventory(offer->Reward) > 0;
  });
  return offers;
}

const TravelingSalesmanOffer* Salesman::GetOffer(const std::string& id, const std::string& offer_id) {
  return ConfigOf(id).GetOffer(offer_id);
}

int Salesman::GetInventory(const std::string& id, const std::string& offer_id) {
  const TravelingSalesmanOffer* offer = GetOffer(id, offer_id);
  return offer != nullptr ? Rewards::TierRewardsHelper::GetInventory(offer->Reward) : 0;
}

Save::TravelingSalesmanOfferSave* Salesman::GetTodaysOfferSave(const std::string& id, bool buy, int index) const {
  Save::TravelingSalesmanData* visit = GetEventData(id);
  OffersData* today = visit != nullptr ? visit->GetOffers(GetEventDay(id)) : nullptr;
  if (today == nullptr) return nullptr;
  // Points into the save, so callers can raise the count in place. There is only one sale a day,
  // for which `index` is ignored.
  return buy ? Save::EntryAt(today->PurchaseOffers, index) : &today->SellingOffer;
}

int Salesman::TradeCount(const std::string& id, bool buy, int index) const {
  const Save::TravelingSalesmanOfferSave* entry = GetTodaysOfferSave(id, buy, index);
  // 0 means that nothing was traded yet, and -1 that there is no such entry today. The callers
  // test for the latter before they subtract.
  return entry != nullptr ? entry->Count : -1;
}

int Salesman::AvailableOffers(const std::string& id) {
  // Makes the draw when the day has none yet, so the counts read below exist. With one sell left
  // and stocks of 2 and 3, of which one of the first was bought, the result is 1 + 1 + 3 = 5.
  const std::optional<OffersData> today = GetTodaysOffers(id);
  if (!today) return 0;
  int left = SellsLeft(id, today->SellingOffer.OfferID);
  for (int index = 0; index < std::ssize(today->PurchaseOffers); ++index)
    left += StockLeft(id, today->PurchaseOffers[index].OfferID, index);
  return left;
}

int Salesman::StockLeft(const std::string& id, const std::string& offer_id, int index) const {
  const TravelingSalesmanOffer* offer = GetOffer(id, offer_id);
  const int bought = GetBuyCount(id, index);
  // The count belongs to the position while the stock belongs to the offer shown. A swap can bring
  // a smaller stock: 4 bought against a stock of 3 gives 0, not -1.
  return offer != nullptr && bought >= 0 ? std::max(offer->Stock - bought, 0) : 0;
}

bool Salesman::CanBuyOffer(const std::string& id, const std::string& offer_id, int index) const {
  // `InStock` has to come first: it is false for an unknown offer, which keeps the null from being
  // dereferenced on the next line.
  return InStock(id, offer_id, index) &&
         EconomySystemController::Instance()->CanPurchase(Currency::Coins, GetOffer(id, offer_id)->PriceBuy);
}

std::optional<std::vector<Reward>> Salesman::TryBuyOffer(const std::string& id, const std::string& offer_id,
                                                         int index) {
  // Passing this check also guarantees that `GetOffer` below is not null.
  if (!CanBuyOffer(id, offer_id, index)) return std::nullopt;
  const TravelingSalesmanOffer& offer = *GetOffer(id, offer_id);
  std::vector<Reward> rewards;
  if (!EconomySystemController::Instance()->TryPurchase(Currency::Coins, offer.PriceBuy, {offer.Reward}, Reason,
                                                        rewards))
    return std::nullopt;
  // Recorded only once the purchase went through, so a refused payment uses up no stock and earns
  // no ticket.
  RecordTrade(id, offer_id, true, index);
  return rewards;
}

int Salesman::GetMaxSells(const std::string& id, const std::string& offer_id) {
  const TravelingSalesmanOffer* offer = GetOffer(id, offer_id);
  return offer != nullptr ? offer->SellCount : 0;
}

int Salesman::SellsLeft(const std::string& id, const std::string& offer_id) const {
  const int sold = GetSellCount(id);
  // Tells how many sales he still accepts, whether or not the player has the item; `CanSellOffer`
  // adds the inventory check.
  return sold >= 0 ? std::max(GetMaxSells(id, offer_id) - sold, 0) : 0;
}

bool Salesman::CanSellOffer(const std::string& id, const std::string& offer_id) const {
  return SellAvailable(id, offer_id) && GetInventory(id, offer_id) > 0;
}

std::optional<int> Salesman::TrySellOffer(const std::string& id, const std::string& offer_id) {
  if (!CanSellOffer(id, offer_id)) return std::nullopt;
  const TravelingSalesmanOffer& offer = *GetOffer(id, offer_id);
  int gained = 0;
  if (!EconomySystemController::Instance()->TrySell(Currency::Coins, offer.PriceSell, {offer.Reward}, Reason, gained,
                                                    false))
    return std::nullopt;
  RecordTrade(id, offer_id, false, 0);
  return gained;
}

void Salesman::RecordTrade(const std::string& id, const std::string& offer_id, bool buy, int index) {
  Save::TravelingSalesmanEventsData& totals = PlayerSave::Instance()->TravelingSalesmanEventsData();
  ++(buy ? totals.ItemsPurchasedCount : totals.ItemsSoldCount);
  // The day may have turned since the trade was allowed.
  if (Save::TravelingSalesmanOfferSave* entry = GetTodaysOfferSave(id, buy, index)) ++entry->Count;
  // Comes after the counts, because it saves and raises `OnTicketGained`, whose listeners may read
  // them. The trade events follow last and see both the count and the ticket.
  AddTickets(id, 1);
  OnTransactionMade(id, offer_id);
  (buy ? OnPurchased : OnSold)(id, offer_id);
}

void Salesman::TestOffers() {
  const OffersData today = GetTodaysOffers(TestEventID()).value_or(OffersData());
  for (const auto& entry : today.PurchaseOffers) Log::Info("BuyOffer: {}", entry.OfferID);
  Log::Info("SellOffer: {}", today.SellingOffer.OfferID);
}

void Salesman::TestBuy() {
  const OffersData today = GetTodaysOffers(TestEventID()).value_or(OffersData());
  // `TestOffer` is a position on the stall. One that is out of range gives null, and the log then
  // says false without a purchase being tried.
  const auto* entry = Save::EntryAt(today.PurchaseOffers, TestOffer);
  Log::Info("Bought: {}", entry != nullptr && TryBuyOffer(TestEventID(), entry->OfferID, TestOffer));
}

void Salesman::TestSell() {
  const OffersData today = GetTodaysOffers(TestEventID()).value_or(OffersData());
  Log::Info("Sold: {}", TrySellOffer(TestEventID(), today.SellingOffer.OfferID).has_value());
}

void Salesman::TestCollectTicketRewards() const {
  // Really grants the prize and does not dismiss the event, so each call pays again.
  Log::Info("TicketPrize Sucess: {}", TryCollectTicketPrize(TestEventID()) != nullptr);
}

}  // namespace Pellmar::RecurringEvents
