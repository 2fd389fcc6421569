/*
 * Runs a starter offer that lasts a configured number of hours from when it is shown. `Initialize`
 * loads its state and time from the save, `ShowOffer` starts it, and both lead to `Check`, which
 * tells the views, closes an offer whose time is up and otherwise sets itself to run again at the
 * next second. `Check` does no more than cancel its alarm until `Initialize` has run.
 */
#include "offers/starter/starter_pack_controller.h"

#include "config/config_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "offers/offer_checks.h"
#include "save/player_save.h"

namespace Pellmar::Offers {

PELLMAR_REGISTER(StarterPackConfigs)
PELLMAR_REGISTER(StarterPackController)

void StarterPackModel::ShowOffer() {
  StarterPackOfferedTime = WallClock::UtcNow();
  StarterPackState = State::Shown;
}

void StarterPackController::Initialize() {
  PlayerSave& save = *PlayerSave::Instance();
  Model = {save.StarterPackState(), save.StarterPackOfferedTime(),
           TimeSpan::FromHours(Config<StarterPackConfigs>().Hours)};
  // Stamped ahead of a clock that was set back since, the offer counts down from now rather than waiting for that day.
  if (WallClock::HoldToNow(Model.StarterPackOfferedTime)) SaveData();
  // Raised here as well as in `Check`, which stays silent for an offer that cannot be shown.
  OnStarterPackTimerUpdate(Model);
  Initialized = true;
  Check();
}

void StarterPackController::OnEnable() {
  Base::OnEnable();
  Listen(WallClock::OnSetBack(), [this](TimeSpan back) {
    // A zero time is no real stamp, and moving it would make it look like one.
    if (Model.StarterPackOfferedTime.IsZero()) return;
    Model.StarterPackOfferedTime = Model.StarterPackOfferedTime.AddClamped(-back);
    if (Initialized) SaveData();
  });
  ListenForProgress(*this, [this] { Check(); });
  Check();
}

bool StarterPackController::CanShowOffer() const {
  return Initialized && Model.CanShowOffer() &&
         Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber() >= Config<StarterPackConfigs>().LevelToShow;
}

void StarterPackController::Check() {
  tick_.Cancel();
  if (!CanShowOffer()) return;
  OnStarterPackTimerUpdate(Model);
  const TimeSpan left = TimeUntilOfferEnd();
  // Only a negative rest ends the offer; at exactly zero it gets one more tick.
  if (left < TimeSpan::Zero()) return ExpiredOffer();
  tick_.Set(WallClock::NextSecondOf(left), [this] { Check(); });
}

void StarterPackController::ShowOffer() {
  Model.ShowOffer();
  SaveData();
  Check();
}

void StarterPackController::CollectOffer() {
  Model.CollectOffer();
  OnOfferCollected();
  SaveData();
  tick_.Cancel();
}

void StarterPackController::ExpiredOffer() {
  Model.OfferExpired();
  OnOfferExpired();
  SaveData();
  tick_.Cancel();
}

void StarterPackController::SaveData() const {
  PlayerSave::Instance()->SetStarterPackState(Model.StarterPackState);
  PlayerSave::Instance()->SetStarterPackOfferedTime(Model.StarterPackOfferedTime);
}

}  // namespace Pellmar::Offers
