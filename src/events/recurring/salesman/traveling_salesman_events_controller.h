#pragma once

#include "events/recurring/salesman/traveling_salesman_configs.h"
#include "events/recurring/scheduler/events_controller.h"
#include "save/records/traveling_salesman_data.h"

namespace Pellmar::RecurringEvents {

/// On each day of his visit the salesman sells two things and buys one. Every trade earns a ticket, as does one video a
/// day, and the tickets are cashed for a prize when he leaves. What is not there is null.
class TravelingSalesmanEventsController
    : public EventsController<TravelingSalesmanEventsController, Save::TravelingSalesmanData,
                              TravelingSalesmanEventsConfigs> {
  PELLMAR_CLASS(TravelingSalesmanEventsController, EventsController)

 public:
  using OffersData = Save::TravelingSalesmanOffersData;

  /// With the tickets added.
  Event<std::string, int> OnTicketGained;
  /// Any ticket prize was granted; the flag tells whether it was the ultimate one.
  Event<bool> OnUltimatePrizeCollected;
  /// With the event's and the offer's id.
  Event<std::string, std::string> OnTransactionMade;
  Event<std::string, std::string> OnPurchased;
  Event<std::string, std::string> OnSold;
  Event<> OnSeasonalEventsReady;

  void Initialize() override;
  bool IsCompleted(const std::string& /*id*/) const override { return false; }
  Template<EventFloatingButtonView> GetFloatingButton() const override;
  Template<EventPopUpView> GetPopUp() const override;
  bool ShouldShowStart(const std::string& id) override { return !GetEventFTUE(id) || !SeenToday(id); }
  bool CheckShowStart(const std::string& id) override;
  bool ShouldShowEnd(const std::string& id) override { return OwesEndPayout(id); }
  /// It is the popup that grants the prize.
  bool CheckShowEnded(const std::string& id) override;
  bool OwesEndPayout(const std::string& id) const override;
  bool SeenToday(const std::string& id) const;
  void PopUpSeen(const std::string& id);

  /// -1 without a record.
  int Tickets(const std::string& id) const;
  void AddTickets(const std::string& id, int tickets);
  void ResetTickets(const std::string& id);
  bool CanCollectExtraTicket(const std::string& id) const;
  void TryCollecteExtraTicket(const std::string& id);

  /// -1 when no prize's range holds the count.
  static int TicketsTier(const std::string& id, int tickets);
  int CurrentTier(const std::string& id) const { return TicketsTier(id, Tickets(id)); }
  static int UltimateTierIndex(const std::string& id);
  /// The lowest ticket count of one prize, of the last, and of each.
  static int TierTickets(const std::string& id, int tier);
  static int LastTierTickets(const std::string& id) { return TierTickets(id, UltimateTierIndex(id)); }
  static std::vector<int> TierSections(const std::string& id);
  static const TicketPrize* GetTicketPrize(const std::string& id, int tier);
  static const TicketPrize* GetLastTicketPrize(const std::string& id) {
    return GetTicketPrize(id, UltimateTierIndex(id));
  }
  /// These grant the prize that they give, with every call.
  const TicketPrize* TryCollectTicketPrize(const std::string& id) const;
  static const TicketPrize* CollectExtraLastPrize(const std::string& id);

  /// As they are to be shown; drawn on the day's first request. None before the event's start.
  std::optional<OffersData> GetTodaysOffers(const std::string& id, bool force_new = false);
  static OffersData CheckAndFixNonReadyOffers(const std::string& id, OffersData offers);
  static SalesmanOffers GetNonViableBuyOffers(const std::string& id);
  static SalesmanOffers GetNonViableSellOffers(const std::string& id);
  static const TravelingSalesmanOffer* GetOffer(const std::string& id, const std::string& offer_id);
  static int GetInventory(const std::string& id, const std::string& offer_id);
  Save::TravelingSalesmanOfferSave* GetTodaysOfferSave(const std::string& id, bool buy, int index) const;
  /// The buys and sells that are left today; 0 when he is sold out.
  int AvailableOffers(const std::string& id);

  /// Stock is counted by position, `index`, whichever offer is shown there. The counts are -1 without today's draw.
  int GetBuyCount(const std::string& id, int index) const { return TradeCount(id, true, index); }
  int StockLeft(const std::string& id, const std::string& offer_id, int index) const;
  bool InStock(const std::string& id, const std::string& offer_id, int index) const {
    return StockLeft(id, offer_id, index) > 0;
  }
  bool CanBuyOffer(const std::string& id, const std::string& offer_id, int index) const;
  /// Gives what was granted.
  std::optional<std::vector<Reward>> TryBuyOffer(const std::string& id, const std::string& offer_id, int index);

  int GetSellCount(const std::string& id) const { return TradeCount(id, false, 0); }
  static int GetMaxSells(const std::string& id, const std::string& offer_id);
  bool SellAvailable(const std::string& id, const std::string& offer_id) const { return SellsLeft(id, offer_id) > 0; }
  bool CanSellOffer(const std::string& id, const std::string& offer_id) const;
  /// Gives the coins gained, which the counters have yet to show.
  std::optional<int> TrySellOffer(const std::string& id, const std::string& offer_id);

  /// For testers, on the first event.
  int TestOffer = 0;
  std::string TestEventID() const { return GetData().empty() ? "" : GetData().front().EventID; }
  void TestOffers();
  void TestBuy();
  void TestSell();
  void TestCollectTicketRewards() const;

 protected:
  StableList<Save::TravelingSalesmanData>& GetData() const override;

 private:
  static const TravelingSalesmanEventConfig& ConfigOf(const std::string& id);
  static OffersData Draw(const std::string& id, int day, const OffersData* previous);
  int TradeCount(const std::string& id, bool buy, int index) const;
  int SellsLeft(const std::string& id, const std::string& offer_id) const;
  void RecordTrade(const std::string& id, const std::string& offer_id, bool buy, int index);
  void RelaySeasonalEventsReady();
};

}  // namespace Pellmar::RecurringEvents
