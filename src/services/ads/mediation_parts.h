#pragma once

#include "core/dispatcher_helper.h"
#include "platform/ads/ad_service.h"
#include "services/ads/pitchly_base.h"

// The mediation adapter's parts, one for each format of ad.
namespace Nubkit::Pitchly {

/// Subscribes to a callback of the service, which may come on any thread; the handler runs on the main one.
template <class... Arguments, class Handler>
void OnMainThread(Event<Arguments...>& callback, Owner owner, Handler handler) {
  callback.Subscribe(
      owner, [handler](const Arguments&... arguments) { DispatcherHelper::Invoke([&] { handler(arguments...); }); });
}

/// Keeps one full-screen ad loaded, and retries a failed load after a delay that doubles up to 64 s.
class FullScreenPart : public Object {
 public:
  bool IsReady() const;
  bool Show(const std::string& placement) const;
  /// Unless the unit is ready.
  virtual void Load();

 protected:
  FullScreenPart(PitchlyBase& parent, AdFormat format, std::string ad_unit_id, std::string log_name);
  AdCallbacks& Callbacks() const { return AdService::Get().Callbacks(format_); }

  Ref<PitchlyBase> parent;

 private:
  void RetryLater();

  AdFormat format_;
  std::string log_name_;
  std::string adUnitId;
  int retryAttempt = 0;
};

class Interstitial final : public FullScreenPart {
 public:
  explicit Interstitial(PitchlyBase& adapter);
};

class Rewarded final : public FullScreenPart {
 public:
  explicit Rewarded(PitchlyBase& adapter);
  void Load() override;

 private:
  Routine WaitAndCheckForRewardGiven();

  bool closed = false;
  bool rewaded = false;
};

/// The game sets up no banner.
class Banner final : public Object {
 public:
  Banner(PitchlyBase& adapter, bool adaptive);
  static void Show(const std::string& placement) { AdService::Get().Show(AdFormat::Banner, placement); }
  static void Hide() { AdService::Get().HideBanner(); }

 private:
  Ref<PitchlyBase> parent;
  std::string bannerAdUnitId;
};

}  // namespace Nubkit::Pitchly
