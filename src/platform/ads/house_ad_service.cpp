/*
 * Plays the part of an ad network inside the game. Load marks a unit ready, Show spends that
 * readiness, and Display fills showing_, which CountDown runs down and Close empties. Load, Show
 * and Close hand their outcomes to AnswerLater rather than raising them within the call. The
 * supply setting decides which outcomes are failures.
 */
#include "platform/ads/house_ad_service.h"

#include "engine/core/app.h"
#include "engine/core/clock.h"
#include "engine/core/input.h"

namespace Pellmar::Platform {

std::unique_ptr<AdService> AdService::CreateLocal() {
  return std::make_unique<HouseAdService>();
}

void HouseAdService::Start(const std::string& /*sdk_key*/, const std::vector<std::string>& /*ad_unit_ids*/) {
  if (supply_ == AdSupply::Silent) return;
  AnswerLater(this, [this] { OnInitialized(); });
}

bool HouseAdService::IsTablet() const {
  return Engine::Screen::IsTablet();
}

void HouseAdService::Load(AdFormat format, const std::string& ad_unit_id) {
  Unit& unit = UnitOf(format);
  // A second load during a pending one is dropped, so both share a single answer.
  if (unit.Loading) return;
  unit = {.Id = ad_unit_id, .Loading = true};
  AnswerLater(this, [this, format, &unit] {
    unit.Loading = false;
    // The supply is read when the answer is given, not when the load was asked for. A banner is
    // never ready, so CreateBanner ends in OnLoadFailed.
    unit.Ready = supply_ != AdSupply::None && format != AdFormat::Banner;
    (unit.Ready ? Callbacks(format).OnLoaded : Callbacks(format).OnLoadFailed).Raise();
  });
}

void HouseAdService::CreateBanner(const std::string& ad_unit_id, const BannerLook& /*look*/) {
  Load(AdFormat::Banner, ad_unit_id);
}

void HouseAdService::Show(AdFormat format, const std::string& placement) {
  // Readiness is taken at the call, so a second Show before the next load fails even if the first
  // has not displayed yet.
  const bool was_ready = std::exchange(UnitOf(format).Ready, false);
  AnswerLater(this, [this, format, placement, was_ready] {
    if (!was_ready || supply_ == AdSupply::Fail) return Callbacks(format).OnDisplayFailed("The ad cannot be displayed");
    if (showing_) return Callbacks(format).OnDisplayFailed("Another ad is on screen");
    Display(format, placement);
  });
}

void HouseAdService::Display(AdFormat format, const std::string& placement) {
  const bool rewarded = format == AdFormat::Rewarded;
  const float length = rewarded ? RewardedSeconds : InterstitialSeconds;
  showing_ = Showing{.Format = format, .Length = length, .SecondsLeft = length};
  countdown_ = Engine::Routines::Start(CountDown(), this);
  OnShowing();
  Callbacks(format).OnDisplayed();

  const std::string& unit = UnitOf(format).Id;
  Callbacks(format).OnRevenuePaid(unit, {.AdUnitIdentifier = unit,
                                         .NetworkName = "house",
                                         .Placement = placement,
                                         .Format = rewarded ? "rewarded" : "interstitial",
                                         .Revenue = 0,
                                         .RevenuePrecision = "exact",
                                         .DspName = "",
                                         .NetworkPlacement = "house_panel"});
}

Engine::Routine HouseAdService::CountDown() {
  while (!showing_->IsOver()) {
    co_await Engine::NextFrame();
    // Time spent in the background does not count towards the ad's length.
    if (!Engine::App::IsInBackground()) showing_->SecondsLeft -= Engine::Clock::UnscaledDelta();
  }
  if (showing_->Format == AdFormat::Rewarded) Callbacks(AdFormat::Rewarded).OnRewardReceived();
}

void HouseAdService::Click() {
  if (showing_) Callbacks(showing_->Format).OnClicked();
}

void HouseAdService::Close() {
  if (!showing_ || !showing_->CanClose()) return;
  // Must come before showing_ is emptied, because CountDown dereferences it. It also withholds the
  // reward: a rewarded ad closed with 2 of its 6 seconds left never reaches OnRewardReceived.
  countdown_.Stop();
  const AdFormat format = std::exchange(showing_, std::nullopt)->Format;
  AnswerLater(this, [this, format] { Callbacks(format).OnHidden(); });
}

}  // namespace Pellmar::Platform
