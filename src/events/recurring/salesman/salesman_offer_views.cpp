/*
 * Runs the travelling salesman's cards, each of which shows one offer, its count and the buttons
 * that trade it. A tap goes to a button, which asks the controller for the trade and raises
 * `OnBuy` or `OnSell` if it went through; the card listens, redraws itself and plays the sound and
 * effects. Apart from that, the controller's `OnTransactionMade` makes listening buttons check
 * again whether they can trade.
 */
#include "events/recurring/salesman/salesman_offer_views.h"

#include "audio/audio_manager.h"
#include "economy/coins/economy_system_controller.h"
#include "economy/rewards/tier_rewards_helper.h"
#include "events/recurring/salesman/traveling_salesman_events_controller.h"

namespace Pellmar::RecurringEvents {
namespace {

TravelingSalesmanEventsController& Salesman() {
  return *TravelingSalesmanEventsController::Instance();
}

}  // namespace

PELLMAR_REGISTER(TravelingSalesmanTransactionButton)
PELLMAR_REGISTER(TravelingSalesmanSellRewardView)
PELLMAR_REGISTER(TravelingSalesmanOfferView)

void TravelingSalesmanTransactionButton::OnEnable() {
  Base::OnEnable();
  // A trade on any card changes what the player can afford on the others.
  Listen(Salesman().OnTransactionMade, [this](const std::string& /*event_id*/, const std::string& /*offer_id*/) {
    SetButtonEnabled(CanMakeTransaction(), true);
  });
}

void TravelingSalesmanTransactionButton::Initialize(bool buy, const std::string& event_id, const std::string& offer_id,
                                                    int index) {
  EventID = event_id;
  OfferID = offer_id;
  Index = index;
  // Dereferenced unchecked; the card's `Refresh` keeps to this by returning before it reaches the
  // buttons when there is no offer.
  const TravelingSalesmanOffer& offer = *Salesman().GetOffer(EventID, OfferID);
  Base::Initialize(buy, {offer.Reward}, Currency::Coins, buy ? offer.PriceBuy : offer.PriceSell);
  // Comes last because `CanMakeTransaction` reads the ids and the inherited `Buy`.
  SetButtonEnabled(CanMakeTransaction(), true);
}

bool TravelingSalesmanTransactionButton::CanMakeTransaction() const {
  return Buy ? Salesman().CanBuyOffer(EventID, OfferID, Index) : Salesman().CanSellOffer(EventID, OfferID);
}

void TravelingSalesmanTransactionButton::OnButtonClick() {
  CorvaneButton::OnButtonClick();  // NOLINT(bugprone-parent-virtual-call): the base would trade without a ticket.
  if (!TryTrade()) TextFeedbackEffect->StartEffect();
  SetButtonEnabled(CanMakeTransaction(), true);
}

// An empty result from the controller means that no trade was made; then no event is raised and
// the caller shows the text feedback.
bool TravelingSalesmanTransactionButton::TryTrade() {
  if (Buy) {
    const auto rewards = Salesman().TryBuyOffer(EventID, OfferID, Index);
    if (rewards) OnBuy(*rewards);
    return rewards.has_value();
  }
  const auto coins = Salesman().TrySellOffer(EventID, OfferID);
  if (coins) OnSell(*coins);
  return coins.has_value();
}

void TravelingSalesmanSellRewardView::Initialize(const Reward& reward) {
  // The base goes first so that the owned count is the last text written to the counters.
  Base::Initialize(reward);
  for (const auto& counter : Counters)
    counter->SetText(std::to_string(Rewards::TierRewardsHelper::GetInventory(reward)));
}

void TravelingSalesmanOfferView::OnEnable() {
  for (const auto& button : TransactionButtons) {
    Listen(button->OnBuy, &Self::OnBuy);
    Listen(button->OnSell, &Self::OnSell);
  }
  Refresh();
}

void TravelingSalesmanOfferView::Initialize(const std::string& event_id, const std::string& offer_id, int index) {
  EventID = event_id;
  OfferID = offer_id;
  Index = index;
  // The ids are stored before this because activating the card can run `OnEnable`, which refreshes
  // from them.
  SetActive(Salesman().GetOffer(EventID, OfferID) != nullptr);
  Refresh();
}

void TravelingSalesmanOfferView::Refresh() {
  const TravelingSalesmanOffer* offer = Salesman().GetOffer(EventID, OfferID);
  if (offer == nullptr) return;
  const int count = Buy ? Salesman().StockLeft(EventID, OfferID, Index) : offer->SellCount;
  for (const auto& view : RewardViews) view->Initialize(offer->Reward);
  for (const auto& button : TransactionButtons) button->Initialize(Buy, EventID, OfferID, Index);
  for (const auto& counter : StockCounters) counter->SetTextByInt(count);
  // A buy card is available while stock is left, so a count of 0 turns it off. The sell card's
  // count is a limit that says nothing of sales already made, so the controller is asked instead.
  Get<Animator>()->SetBool("Available", Buy ? count > 0 : Salesman().SellAvailable(EventID, OfferID));
}

void TravelingSalesmanOfferView::OnBuy(const std::vector<Reward>& /*rewards*/) {
  ShowTrade(AudioConsts::UI_TRAVELLING_SALESMAN_BUYING);
}

void TravelingSalesmanOfferView::OnSell(int gained_coins) {
  ShowTrade(AudioConsts::UI_TRAVELLING_SALESMAN_SELLING);
  CoingVFX->SpawnCurrencyParticles(gained_coins);
}

void TravelingSalesmanOfferView::ShowTrade(const char* sound) {
  // Redraws first, so the counters already show the state after the trade when the effects start.
  Refresh();
  // Only the first reward view that is active plays the collected effect; with none active it is
  // skipped and the sound still plays.
  const auto shown = std::ranges::find_if(RewardViews, [](const auto& view) { return view->IsActiveAndEnabled(); });
  if (shown != RewardViews.end()) (*shown)->ShootCollected();
  AudioManager::PlaySFX(sound);
}

}  // namespace Pellmar::RecurringEvents
