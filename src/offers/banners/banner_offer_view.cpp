/*
 * `Initialize` puts an offer's title, reward and purchase id in place, and the view then waits for
 * a granted bundle with that id to open the success popup.
 */
#include "offers/banners/banner_offer_view.h"

#include "audio/audio_manager.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::Offers {

PELLMAR_REGISTER(BannerOfferView)

void BannerOfferView::OnEnable() {
  Listen(IAPController::Instance()->OnBundleGranted, &Self::OnBundleGranted);
}

void BannerOfferView::Initialize(const Offers::BannerOfferConfig* offer) {
  offer_ = offer;
  SetActive(offer != nullptr);
  if (offer == nullptr) return;
  // Title and reward are optional parts of a view; the button is not.
  if (OfferTitleText) OfferTitleText->SetTextByKey(offer->OfferTitle);
  if (OfferReward) OfferReward->Initialize(offer->Reward);
  TakeButton->BundleID = offer->PurchaseID;
}

void BannerOfferView::OnBundleGranted(const IAPData& bundle) {
  // Every granted bundle is announced here, including those bought elsewhere, so the id decides.
  if (bundle.ID != TakeButton->BundleID) return;
  PopUpsManager::ShowPopUp(PopUpType::StoreSuccess);
  // Cleared first, so an override of `OnTaken` already finds no offer.
  ClearOffer();
  OnTaken();
}

void BannerOfferView::PlayBuySound() const {
  AudioManager::PlaySFX(AudioConsts::UI_LIBRARY_BUY_BOOK_UPGRADE);
}

}  // namespace Pellmar::Offers
