/*
 * Fills the season's small popups and chains them: the introduction asks for the season's popup as
 * it closes, and the overlay of end rewards asks for the season-ended popup in the same way. What
 * they show comes from the season pass controller, looked up by the event id that `Initialize`
 * stores, so `Initialize` must run before a close that leads on.
 */
#include "events/recurring/pass/season_pass_small_pop_ups.h"

#include "events/recurring/pass/season_pass_widgets.h"
#include "offers/bundles/iap_controller.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::RecurringEvents {
namespace {

SeasonPassController& Pass() {
  return *SeasonPassController::Instance();
}

}  // namespace

PELLMAR_REGISTER(SeasonPopUp)
PELLMAR_REGISTER(SeasonPassFTUEPopUp)
PELLMAR_REGISTER(SeasonPassInfoOverlay)
PELLMAR_REGISTER(SeasonPassPurchasePopUp)
PELLMAR_REGISTER(SeasonEndedPopUp)
PELLMAR_REGISTER(SeasonPassRewardsOverlay)

void SeasonPopUp::Initialize(const std::string& event_id) {
  EventID = event_id;
  if (TitleText) TitleText->SetText(Pass().GetTitle(EventID));
  // The timer gets a function rather than a value, and a negative remainder becomes zero.
  if (Timer) Timer->Initialize([this] { return std::max(Pass().TimeUntilEventEnd(EventID), TimeSpan::Zero()); });
  if (HeaderImage) HeaderImage->Sprite = Pass().GetSplashImage(EventID);
  if (KeyImage) KeyImage->Sprite = Pass().GetSeasonKeyUI(EventID);
  SeasonColors::Of(EventID).Paint(ColoredImages);
}

void SeasonPassFTUEPopUp::Close() {
  Pass().OpenPopUp(EventID, true);
  Base::Close();
}

void SeasonPassPurchasePopUp::OnEnable() {
  Base::OnEnable();
  Listen(Offers::IAPController::Instance()->OnBundleGranted, [this](const Offers::IAPData& bundle) {
    // Any granted bundle that holds a season pass entry closes the popup; other bundles leave it
    // open.
    if (FindEntry(bundle.Rewards, &Offers::IAPReward::Reward, Offers::IapRewardType::SeasonPass) != nullptr) Close();
  });
}

void SeasonEndedPopUp::Initialize(const std::string& event_id) {
  // The base stores `EventID`, which the title lookup below needs.
  Base::Initialize(event_id);
  DescriptionText->SetTextByKey("SP_END_DESCRIPTION",
                                {{"{X}", Pass().GetTitle(EventID)}, {"{Y}", Tessiv::GetLocal("SP_TITLE")}});
}

void SeasonPassRewardsOverlay::Initialize(const std::string& event_id, const std::vector<Reward>& rewards) {
  EventID = event_id;
  Base::Initialize(rewards);
  TitleText->SetTextByKey("SP_END_REWARDS_TITLE", {{"{X}", Pass().GetTitle(EventID)}});
}

void SeasonPassRewardsOverlay::Close() {
  // If this popup is refused, the overlay still closes.
  OpenSeasonPopUp<SeasonEndedPopUp>(EventID);
  Base::Close();
}

}  // namespace Pellmar::RecurringEvents
