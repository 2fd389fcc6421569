/*
 * Turns the module's generic calls into what four outside services accept. App analytics gets
 * numbers and texts, attribution gets tokens with text parameters, game metrics gets typed
 * progression, resource and ad calls, and the social service gets app events with the table as it
 * is. A record event that an adapter does not override falls to the base, which folds it into a
 * table and comes back through the adapter's SendDesignEvent or SendRevenueEvent. Init has to run
 * before events, as it starts services and fills the attribution tokens.
 */
#include "services/analytics/tallyo_adapters.h"

#include "core/extensions/string_extensions.h"
#include "platform/analytics/analytics_services.h"

namespace CorvaneFramework::Tallyo {
namespace {

using AdAction = GameMetricsService::AdAction;
using AdType = GameMetricsService::AdType;

// A text that parses as a number is logged as one, whatever its type was before: "42" becomes
// 42.0, while "menu" stays a text.
EventValue NumberOrText(const std::string& text) {
  if (const auto number = StringExtensions::TryParseDouble(text)) return *number;
  return text;
}

// The pointer form of dynamic_cast gives null on a mismatch instead of throwing. A type derived
// from Kind matches too.
template <class Kind, class Record>
bool Is(const Record& record) {
  return dynamic_cast<const Kind*>(&record) != nullptr;
}

// Recovers from the runtime type which kind of level event this is. A plain base record gives
// nullopt, and the caller then sends nothing.
std::optional<GameMetricsService::Status> StatusOf(const ProgressionEventData& record) {
  if (Is<ProgressionStartEventData>(record)) return GameMetricsService::Status::Start;
  if (Is<ProgressionCompleteEventData>(record)) return GameMetricsService::Status::Complete;
  if (Is<ProgressionFailEventData>(record)) return GameMetricsService::Status::Fail;
  return std::nullopt;
}

AdAction EndAction(const AdCloseEventData& record) {
  return record.IsDisplayed ? AdAction::Clicked : AdAction::FailedShow;
}

// Takes the base record, so start, click and end records all fit; only the SDK name and the
// placement are read from it.
void SendMetricsAdEvent(AdAction action, AdType type, const AdEventData& record, const EventTable& extra) {
  GameMetricsService::Get().AdEvent(action, type, record.AdSdkName, record.Placement, extra);
}

}  // namespace

void AppAnalyticsTallyo::Init(const TallyoSettings& /*settings*/) {}

void AppAnalyticsTallyo::SendDesignEvent(const std::string& key, const EventTable& data) {
  EventTable parameters;
  // Going through text first leaves only numbers and texts in the table, whatever type a value
  // had.
  for (const auto& [name, value] : data) parameters[name] = NumberOrText(ToText(value));
  if (!parameters.empty()) Log::Info("[Analytics] : {}", Describe(parameters));
  AppAnalyticsService::Get().LogEvent(key, parameters);
}

void AppAnalyticsTallyo::SendRevenueEvent(const std::string& key, double amount, const std::string& currency,
                                          EventTable data) {
  // Written after the caller's fields, so the arguments win: 0.02 and "USD" are sent as value 0.02
  // and currency "USD" even if the table held others.
  data["value"] = amount;
  data["currency"] = currency;
  SendDesignEvent(key, data);
}

void AppAnalyticsTallyo::SendUserProperty(const std::string& key, const std::string& value) {
  AppAnalyticsService::Get().SetUserProperty(key, value);
}

const std::string AttributionTallyo::Environment = AttributionService::Production;

void AttributionTallyo::Init(const TallyoSettings& settings) {
  AttributionService::Get().Start({
      .AppToken = settings.AppToken,
      .Environment = Environment,
      .AppSecret = {settings.SecretId, settings.Info1, settings.Info2, settings.Info3, settings.Info4},
      .ExternalDeviceId = DeviceId(),
      .OpensDeferredDeeplink = true,
      .LogsErrorsOnly = true,
      .OnDeferredDeeplink = [self = Ref(this)](const std::string& url) { self->DeferredDeeplinkCallback(url); },
  });
  // try_emplace keeps the first of two rows with the same event name: ("win", "a") followed by
  // ("win", "b") leaves "a".
  for (const auto& row : settings.AttributionTallyoEventsData) tokens_.try_emplace(row.EventName, row.AttributionToken);
  AttributionService::Get().RequestAdvertisingId(this, [this](const std::string& id) { gpid_ = id; });
}

void AttributionTallyo::SendDesignEvent(const std::string& key, const EventTable& data) {
  // An event without a token is dropped here with no log line. The service is given the token, not
  // the key.
  const auto token = tokens_.find(key);
  if (token == tokens_.end()) return;
  EventTable parameters;
  for (const auto& [name, value] : data) parameters[name] = ToText(value);
  AttributionService::Get().TrackEvent(token->second, parameters);
}

void AttributionTallyo::SendRevenueEvent(const std::string& key, double amount, const std::string& currency,
                                         EventTable /*data*/) {
  // The same token rule holds for revenue, and the table is left out: beside the token only the
  // amount and currency are sent.
  const auto token = tokens_.find(key);
  if (token != tokens_.end()) AttributionService::Get().TrackRevenue(token->second, amount, currency);
}

// Replaces the base route through SendRevenueEvent, so ad revenue needs no token. Only fields of
// the record are sent; the key and the extra table are not used.
void AttributionTallyo::SendAdImpressionEvent(const std::string& /*key*/, const AdRevenuePaidEventData& record,
                                              const EventTable& /*extra*/) {
  AttributionService::Get().TrackAdRevenue({.Source = AttributionService::MediationSource,
                                            .Amount = record.Amount,
                                            .Currency = record.Currency,
                                            .Network = record.ADSource,
                                            .Unit = record.ADUnitId,
                                            .Placement = record.Placement});
}

// Calls this adapter's own SendDesignEvent, so the link goes to the attribution service alone, and
// only if the settings hold a token for "deepSourceLinkOpen".
void AttributionTallyo::DeferredDeeplinkCallback(const std::string& url) {
  Log::Info("Deferred deep link: {}", url);
  SendDesignEvent("deepSourceLinkOpen", {{"url", url}});
}

std::string AttributionTallyo::Adid() {
  return AttributionService::Get().Adid();
}

std::string AttributionTallyo::GetValue(const EventTable& data, const std::string& key) {
  // Find gives null for a missing key and, unlike operator[], adds nothing to the table.
  const EventValue* value = data.Find(key);
  return value != nullptr ? ToText(*value) : "";
}

// Pairs with OnForeground, which lifts the pause again.
void AttributionTallyo::OnBackground() {
  AttributionService::Get().SetPaused(true);
}

void AttributionTallyo::OnForeground() {
  AttributionService::Get().SetPaused(false);
}

void GameMetricsTallyo::Init(const TallyoSettings& /*settings*/) {
  GameMetricsService::Get().Start();
  GameMetricsService::Get().SubscribeToAdImpressions();
}

void GameMetricsTallyo::SendDesignEvent(const std::string& key, const EventTable& data) {
  GameMetricsService::Get().DesignEvent(key, data);
}

// The base SendAdImpressionEvent ends here. The service already gets impressions through the
// subscription made in Init, so sending them again would count them twice.
void GameMetricsTallyo::SendRevenueEvent(const std::string& /*key*/, double /*amount*/, const std::string& /*currency*/,
                                         EventTable /*data*/) {}

void GameMetricsTallyo::SendProgressionEvent(const std::string& /*key*/, const ProgressionEventData& record,
                                             const EventTable& extra) {
  const auto status = StatusOf(record);
  if (!status) return;
  // A copy is needed because bools are rewritten as text below; values of other types stay as they
  // are.
  EventTable fields = extra;
  for (auto& [name, value] : fields) {
    if (std::holds_alternative<bool>(value)) value = ToText(value);
  }
  // The level joins the other two parts as text: level 17 becomes "17".
  GameMetricsService::Get().ProgressionEvent(*status, {record.Backpack, record.Chapter, std::to_string(record.Level)},
                                             fields);
}

void GameMetricsTallyo::SendResourceEvent(const std::string& /*key*/, const ResourcesEventData& record,
                                          const EventTable& extra) {
  const bool spent = Is<ResourcesSinkEventData>(record);
  // A record that is neither sink nor source has no direction to report, so it is dropped.
  if (!spent && !Is<ResourcesSourceEventData>(record)) return;
  // A float holds every whole number exactly only up to 16,777,216, so a larger amount may be
  // rounded: 16,777,217 arrives as 16,777,216.
  GameMetricsService::Get().ResourceEvent(spent ? GameMetricsService::Flow::Sink : GameMetricsService::Flow::Source,
                                          record.Currency, static_cast<float>(record.Amount), record.ItemType,
                                          record.ItemId, extra);
}

// In this and the ad methods below the key is not used: the action and the ad type identify the
// event, and the extra table, which carries the online state, goes along unchanged.
void GameMetricsTallyo::SendAdInterstitialStartEvent(const std::string& /*key*/, const AdEventData& record,
                                                     const EventTable& extra) {
  SendMetricsAdEvent(AdAction::Show, AdType::Interstitial, record, extra);
}

void GameMetricsTallyo::SendAdInterstitialClickedEvent(const std::string& /*key*/, const AdClickedEventData& record,
                                                       const EventTable& extra) {
  SendMetricsAdEvent(AdAction::Clicked, AdType::Interstitial, record, extra);
}

void GameMetricsTallyo::SendAdInterstitialEndEvent(const std::string& /*key*/, const AdCloseEventData& record,
                                                   const EventTable& extra) {
  SendMetricsAdEvent(EndAction(record), AdType::Interstitial, record, extra);
}

void GameMetricsTallyo::SendAdBannerStartEvent(const std::string& /*key*/, const AdEventData& record,
                                               const EventTable& extra) {
  SendMetricsAdEvent(AdAction::Show, AdType::Banner, record, extra);
}

void GameMetricsTallyo::SendAdRewardedStartEvent(const std::string& /*key*/, const AdShowEventData& record,
                                                 const EventTable& extra) {
  SendMetricsAdEvent(AdAction::Show, AdType::RewardedVideo, record, extra);
}

void GameMetricsTallyo::SendAdRewardedClickedEvent(const std::string& /*key*/, const AdClickedEventData& record,
                                                   const EventTable& extra) {
  SendMetricsAdEvent(AdAction::Clicked, AdType::RewardedVideo, record, extra);
}

void GameMetricsTallyo::SendAdRewardedEndEvent(const std::string& /*key*/, const AdCloseEventData& record,
                                               const EventTable& extra) {
  SendMetricsAdEvent(EndAction(record), AdType::RewardedVideo, record, extra);
}

void SocialSdkTallyo::Init(const TallyoSettings& /*settings*/) {
  if (SocialEventsService::Get().IsInitialized()) return SocialEventsService::Get().ActivateApp();
  const auto on_complete = [] {
    // Completion alone does not mean success, so the state is asked again before the app is
    // activated.
    if (!SocialEventsService::Get().IsInitialized()) return Log::Info("<SocialSdkTallyo> Failed to initialize");
    Log::Info("<SocialSdkTallyo> Initialized");
    SocialEventsService::Get().ActivateApp();
  };
  // False stops the game clock; true sets it to 1, whatever the scale was before.
  SocialEventsService::Get().Initialize(on_complete, [](bool shown) { Clock::SetTimeScale(shown ? 1 : 0); });
}

void SocialSdkTallyo::SendDesignEvent(const std::string& key, const EventTable& data) {
  if (!data.empty()) Log::Info("<{}> {}", ClassName(), Describe(data));
  SocialEventsService::Get().LogAppEvent(key, data);
}

void SocialSdkTallyo::SendRevenueEvent(const std::string& key, double amount, const std::string& currency,
                                       EventTable data) {
  data["currency"] = currency;
  data["value"] = amount;
  SendDesignEvent(key, data);
}

// The property becomes an app event with one field: "tier" set to "gold" is sent as
// "setUserProperty" with tier = gold. It bypasses SendDesignEvent and so its log line.
void SocialSdkTallyo::SendUserProperty(const std::string& key, const std::string& value) {
  SocialEventsService::Get().LogAppEvent("setUserProperty", {{key, value}});
}

}  // namespace CorvaneFramework::Tallyo
