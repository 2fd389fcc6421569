/*
 * Stands in for four analytics networks by appending what each is told to an event file of its
 * own. Identifiers are made on first request and kept in the store, so attribution and app
 * analytics give the same ones on later launches. Requests that expect an answer get it through
 * AnswerLater, as they would from a network. The attribution service also uses the store to tell
 * the first launch from later ones, and the game metrics service can listen to the ad service for
 * paid impressions.
 */
#include "platform/analytics/analytics_services.h"

#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/store/store.h"
#include "platform/ads/ad_service.h"
#include "platform/analytics/event_file.h"

namespace Pellmar::Platform {
namespace {

using Engine::Owner;
namespace Store = Engine::Store;

// Returns the id kept under the key, making and saving a new GUID if there is none. Two callers
// with the same key therefore share one id, and different keys give unrelated ids.
std::string StoredId(std::string_view key) {
  if (!Store::HasKey(key)) {
    Store::SetString(key, Engine::Entropy::NewGuid());
    Store::Save();
  }
  return Store::GetString(key);
}

class LocalAppAnalytics final : public AppAnalyticsService {
 public:
  void LogEvent(const std::string& name, const EventTable& parameters) override {
    // The name is a field of the record itself, while the caller's parameters go under "params",
    // so a parameter called "name" does not collide with it.
    file_.Append("event", {{"name", name}}, parameters);
  }
  void SetUserProperty(const std::string& key, const std::string& value) override {
    file_.Append("user_property", {{"name", key}, {"value", value}});
  }
  void RequestAppInstanceId(Owner owner, std::function<void(const InstanceIdAnswer&)> answer) override {
    AnswerLater(owner, [answer = std::move(answer)] {
      // Result keeps its default of Completed; the local service never reports Canceled or Failed.
      InstanceIdAnswer completed;
      completed.Id = StoredId("Platform.AppInstanceId");
      answer(completed);
    });
  }

 private:
  EventFile file_{"app"};
};

class LocalAttribution final : public AttributionService {
 public:
  void Start(Config config) override {
    // Written before the install check, so every start is recorded and not just the first.
    file_.Append("start", {{"environment", config.Environment}, {"device", config.ExternalDeviceId}});
    if (Store::HasKey(InstallKey)) return;
    // The link of the very first launch stands for the one that led to the install.
    Store::SetInt(InstallKey, 1);
    // The mark is saved before the link is looked at. A first launch without a link therefore uses
    // up the chance too: a link that opens the second launch is not reported as deferred.
    Store::Save();
    const std::string link = Engine::App::Launch().Link;
    if (link.empty() || !config.OnDeferredDeeplink) return;
    // The link and the callback are moved or copied into the answer, because config is gone by the
    // time it runs.
    AnswerLater(this, [link, answer = std::move(config.OnDeferredDeeplink)] { answer(link); });
  }
  void SetPaused(bool paused) override { file_.Append(paused ? "pause" : "resume"); }
  // Shares the stored device id, so this value equals what DeviceId returns to other callers.
  std::string Adid() override { return DeviceId(); }
  void RequestAdvertisingId(Owner owner, std::function<void(const std::string&)> answer) override {
    AnswerLater(owner, [answer = std::move(answer)] { answer(StoredId("Platform.AdvertisingId")); });
  }
  void TrackEvent(const std::string& token, const EventTable& callback_parameters) override {
    file_.Append("event", {{"token", token}}, callback_parameters);
  }
  void TrackRevenue(const std::string& token, double amount, const std::string& currency) override {
    file_.Append("revenue", {{"token", token}, {"amount", amount}, {"currency", currency}});
  }
  void TrackAdRevenue(const AdRevenue& revenue) override {
    file_.Append("ad_revenue", {{"source", revenue.Source},
                                {"amount", revenue.Amount},
                                {"currency", revenue.Currency},
                                {"network", revenue.Network},
                                {"unit", revenue.Unit},
                                {"placement", revenue.Placement}});
  }

 private:
  static constexpr std::string_view InstallKey = "Platform.InstallAttributed";

  EventFile file_{"attribution"};
};

class LocalGameMetrics final : public GameMetricsService {
 public:
  void Start() override { file_.Append("start"); }
  void SubscribeToAdImpressions() override {
    // Banners are left out, so only interstitial and rewarded impressions reach the file.
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
      AdService::Get().Callbacks(format).OnRevenuePaid.Subscribe(this, &LocalGameMetrics::OnImpression);
    }
  }
  void DesignEvent(const std::string& key, const EventTable& fields) override {
    file_.Append("design", {{"name", key}}, fields);
  }
  void ResourceEvent(Flow flow, const std::string& currency, float amount, const std::string& item_type,
                     const std::string& item_id, const EventTable& fields) override {
    // An EventValue holds no enums, so the flow is written as its number: Flow::Sink becomes 2.
    const EventTable event = {{"flow", static_cast<int>(flow)},
                              {"currency", currency},
                              {"amount", amount},
                              {"item_type", item_type},
                              {"item_id", item_id}};
    file_.Append("resource", event, fields);
  }
  void ProgressionEvent(Status status, const std::array<std::string, 3>& levels, const EventTable& fields) override {
    // All three levels are written even when some are empty, so each progression record has the
    // same fields.
    const EventTable event = {
        {"status", static_cast<int>(status)}, {"first", levels[0]}, {"second", levels[1]}, {"third", levels[2]}};
    file_.Append("progression", event, fields);
  }
  void AdEvent(AdAction action, AdType type, const std::string& sdk_name, const std::string& placement,
               const EventTable& fields) override {
    // Both enums are written as numbers with separate meanings: a shown rewarded video gives
    // action 2 and ad_type 2, a shown interstitial action 2 and ad_type 4.
    const EventTable event = {{"action", static_cast<int>(action)},
                              {"ad_type", static_cast<int>(type)},
                              {"sdk", sdk_name},
                              {"placement", placement}};
    file_.Append("ad", event, fields);
  }

 private:
  // Runs for each paid impression once SubscribeToAdImpressions has been called, and keeps only
  // network, format and revenue.
  void OnImpression(const std::string& /*ad_unit_id*/, const AdImpression& impression) {
    file_.Append("impression",
                 {{"network", impression.NetworkName}, {"format", impression.Format}, {"revenue", impression.Revenue}});
  }

  EventFile file_{"game"};
};

class LocalSocialEvents final : public SocialEventsService {
 public:
  bool IsInitialized() const override { return initialized_; }
  // The on_game_shown callback is dropped, since no screen here ever covers the game.
  void Initialize(Engine::Action on_complete, std::function<void(bool)> /*on_game_shown*/) override {
    AnswerLater(this, [this, on_complete = std::move(on_complete)] {
      // Set before on_complete runs, so a callback that asks IsInitialized already gets true.
      initialized_ = true;
      on_complete();
    });
  }
  void ActivateApp() override { file_.Append("activate"); }
  void LogAppEvent(const std::string& name, const EventTable& parameters) override {
    file_.Append("event", {{"name", name}}, parameters);
  }

 private:
  EventFile file_{"social"};
  bool initialized_ = false;
};

}  // namespace

std::string DeviceId() {
  return StoredId("Platform.DeviceId");
}

std::unique_ptr<AppAnalyticsService> AppAnalyticsService::CreateLocal() {
  return std::make_unique<LocalAppAnalytics>();
}
std::unique_ptr<AttributionService> AttributionService::CreateLocal() {
  return std::make_unique<LocalAttribution>();
}
std::unique_ptr<GameMetricsService> GameMetricsService::CreateLocal() {
  return std::make_unique<LocalGameMetrics>();
}
std::unique_ptr<SocialEventsService> SocialEventsService::CreateLocal() {
  return std::make_unique<LocalSocialEvents>();
}

}  // namespace Pellmar::Platform
