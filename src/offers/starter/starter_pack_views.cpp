/*
 * Connects the starter pack's state in StarterPackController to what the player sees: an entry in
 * the menu chain, a floating button and a pop-up. The chain entry introduces the offer, and the
 * button can open the same pop-up later. Both timer displays read the remaining time from the
 * controller instead of counting themselves. A granted bundle leads to CollectOffer on the
 * controller.
 */
#include "offers/starter/starter_pack_views.h"

#include "audio/audio_manager.h"
#include "core/time/time_extensions.h"
#include "menus/home/menu_chain.h"
#include "offers/bundles/iap_controller.h"
#include "offers/starter/starter_pack_controller.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::Offers {
namespace {

StarterPackController& Pack() {
  return *StarterPackController::Instance();
}

// HasShownOffer is false only in the NotOffered state, so an offer that was shown, collected or
// has expired is not introduced again.
bool IsDue() {
  return Pack().CanShowOffer() && !Pack().HasShownOffer();
}

bool Introduce() {
  const bool shown = static_cast<bool>(PopUpsManager::ShowPopUp(PopUpType::StarterPack));
  // Runs whether or not the pop-up opened; the returned flag speaks only of the pop-up.
  Pack().ShowOffer();
  return shown;
}

const MenuChainEntry Entry(MenuChainStep::StarterPack, IsDue, Introduce);

void ShowCount(Text& text, const IAPData* bundle, IapRewardType kind) {
  const IAPReward* line = bundle != nullptr ? bundle->GetReward(kind) : nullptr;
  // A missing bundle and a reward the bundle lacks both hide the text, so no stale number stays
  // visible.
  text.SetActive(line != nullptr);
  if (line != nullptr) text.SetNumber(line->Count);
}

}  // namespace

PELLMAR_REGISTER(StarterPackView)
PELLMAR_REGISTER(StarterPackPopUp)

bool StarterPackView::HasOffer() const {
  return Pack().CanShowOffer();
}

void StarterPackView::ShownOrHidden(bool shown) {
  if (shown) ShowTimeLeft(Pack().TimeUntilOfferEnd());
}

void StarterPackView::OnEnable() {
  Listen(StarterPackController::OnStarterPackTimerUpdate, [this] { ShowTimeLeft(Pack().TimeUntilOfferEnd()); });
  Listen(StarterPackController::OnOfferExpired, &Self::HideOffer);
  Listen(StarterPackController::OnOfferCollected, &Self::HideOffer);
  Base::OnEnable();
}

void StarterPackView::Clicked() {
  PopUpsManager::ShowPopUp(PopUpType::StarterPack);
}

void StarterPackView::OnButtonClick() {
  Base::OnButtonClick();
  // The offer is checked at the press itself, so a button still on screen opens nothing once the
  // offer can no longer show.
  if (HasOffer()) Clicked();
}

void StarterPackPopUp::OnEnable() {
  Base::OnEnable();
  Listen(IAPController::Instance()->OnBundleGranted, &Self::OnBundleGranted);
  Listen(StarterPackController::OnStarterPackTimerUpdate, &Self::RefreshTimer);
  Initialize();
}

void StarterPackPopUp::Initialize() {
  const IAPData* bundle = IAPController::Configs().GetIAPData(STARTER_PACK_ID);
  ShowCount(*Coins, bundle, IapRewardType::Coins);
  ShowCount(*Magnet, bundle, IapRewardType::PowerUp_Magnet);
  ShowCount(*Undo, bundle, IapRewardType::PowerUp_Undo);
  ShowCount(*RemoveItems, bundle, IapRewardType::PowerUp_RemoveItems);
  RefreshTimer();
}

void StarterPackPopUp::RefreshTimer() const {
  // Holds the countdown at zero once the end has passed.
  const TimeSpan left = std::max(Pack().TimeUntilOfferEnd(), TimeSpan::Zero());
  const std::string text =
      fmt::format("{0}: {1}", Tessiv::GetLocal("LIMITED_OFFER"), TimeExtensions::FromTimeSpanToString2Components(left));
  for (const auto& timer : TimerTextMeshes) timer->SetTextByValue(text);
}

void StarterPackPopUp::OnBundleGranted() {
  AudioManager::PlaySFX(AudioConsts::UI_BUY_STARTER_PACK);
  PopUpsManager::ShowPopUp(PopUpType::StoreSuccess);
  Pack().CollectOffer();
  Close();
}

}  // namespace Pellmar::Offers
