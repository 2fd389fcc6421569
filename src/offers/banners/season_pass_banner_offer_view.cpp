/*
 * Fills the season pass banner for a failed level and switches it to its purchased state when
 * taken. The event id is fixed at initialization, and the title and countdown both use it.
 */
#include "offers/banners/season_pass_banner_offer_view.h"

#include "events/recurring/pass/season_pass_controller.h"

namespace Pellmar::Offers {

PELLMAR_REGISTER(SeasonPassBannerOfferView)

void SeasonPassBannerOfferView::Initialize(const Offers::BannerOfferConfig* offer, LevelFailReason reason) {
  // Runs for a null offer too, since the base decides whether the banner shows.
  Initialize(offer);
  if (offer == nullptr) return;
  auto& pass = *RecurringEvents::SeasonPassController::Instance();
  event_id_ = pass.LatestEvent();
  if (Title) Title->SetText(pass.GetTitle(event_id_));
  if (Timer) {
    Timer->Initialize([this] {
      // Clamped, so the countdown rests at zero after the event ends.
      return std::max(RecurringEvents::SeasonPassController::Instance()->TimeUntilEventEnd(event_id_),
                      TimeSpan::Zero());
    });
  }
  if (LoseByTimeSections) LoseByTimeSections->SetActive(reason == LevelFailReason::OutOfTime);
  if (LoseBySpaceSection) LoseBySpaceSection->SetActive(reason != LevelFailReason::OutOfTime);
  // Undoes what `OnTaken` did, in case the same view is initialized again after a purchase.
  TakeButton->SetActive(true);
  if (PurchasedButton) PurchasedButton->SetActive(false);
}

void SeasonPassBannerOfferView::OnTaken() {
  TakeButton->SetActive(false);
  if (PurchasedButton) PurchasedButton->SetActive(true);
  // Raised last, so listeners find the buttons already switched.
  PurchasedPass();
}

}  // namespace Pellmar::Offers
