/*
 * Spreads each analytics call over a list of service adapters that the whole module shares. Init
 * fills that list and isInit() reads it, so there is no separate started flag, and calls made
 * while it is empty reach nobody. The public functions put together a key, sometimes a record, and
 * a table, then end in FanOut, which runs one virtual method on each live adapter. Ad calls other
 * than the impression get the online state on the way. The ready-made events leave as design
 * events, with the caller's extra fields merged in where they take any.
 */
#include "services/analytics/tallyo.h"

#include "core/extensions/string_extensions.h"
#include "engine/device/device.h"
#include "services/analytics/tallyo_adapters.h"

namespace CorvaneFramework::Tallyo {
namespace {

// Filled by Init and kept in the order of the calls there, which is also the order in which the
// adapters receive an event.
std::vector<Ref<TallyoBase>> adapters;

// Emptying the list makes isInit() false again, so the next Init builds and starts a fresh set
// instead of returning early.
const FrameHook ResetHook(Phase::Reset, [] { adapters.clear(); });

template <class Adapter>
void AddAdapter() {
  adapters.emplace_back(Node::Create(SimpleNameOf(typeid(Adapter)))->Add<Adapter>());
}

// The operation is a pointer to a TallyoBase virtual, so std::invoke reaches the adapter's own
// override or else the base default. The arguments stay const for the whole loop.
template <class Operation, class... Arguments>
void FanOut(Operation operation, const Arguments&... arguments) {
  for (const auto& adapter : adapters) {
    // While the game quits, an event may come after the adapters have gone.
    if (adapter) std::invoke(operation, *adapter, arguments...);
  }
}

template <class Operation, class Record>
void SendAdEvent(Operation operation, const std::string& key, const Record& record, EventTable data) {
  // The table came in by value, so the caller's own copy stays as it was. An "is_online" already
  // in it is overwritten here.
  AddIsOnlineData(data);
  FanOut(operation, key, record, data);
}

void SendWithExtra(const std::string& key, EventTable data, const EventTable& extra) {
  // Extra fields go in last and win: with "level_id" 5 in the data and 6 in the extra, 6 is sent.
  AddAdditionalData(data, extra);
  SendDesignEvent(key, data);
}

void SendSwitchEvent(const std::string& key, bool is_enabled) {
  SendDesignEvent(key, {{"is_enabled", UtilityClass::ConvertToString(is_enabled)}});
}

}  // namespace

void Init(const TallyoSettings& settings) {
  Log::Info("[Tallyo]: Initializing module.");
  // A second set of adapters would send each event twice.
  if (isInit()) return;
  AddAdapter<AppAnalyticsTallyo>();
  AddAdapter<AttributionTallyo>();
  AddAdapter<GameMetricsTallyo>();
  AddAdapter<SocialSdkTallyo>();
  // Runs only when all four adapters exist; isInit() has been true since the first AddAdapter.
  FanOut(&TallyoBase::Init, settings);
}

bool isInit() {
  return !adapters.empty();
}

void SendDesignEvent(const std::string& key, const EventTable& data) {
  FanOut(&TallyoBase::SendDesignEvent, key, data);
}

void SendUserProperty(const std::string& key, const std::string& value) {
  FanOut(&TallyoBase::SendUserProperty, key, value);
}

// The three level calls differ only in the type of record they accept. That type survives the pass
// by reference to the base, and the game metrics adapter reads start, complete or fail back from
// it.
void SendLevelStartEvent(const std::string& key, const ProgressionStartEventData& record, const EventTable& data) {
  SendProgressionEvent(key, record, data);
}

void SendLevelCompletedEvent(const std::string& key, const ProgressionCompleteEventData& record,
                             const EventTable& data) {
  SendProgressionEvent(key, record, data);
}

void SendLevelFailedEvent(const std::string& key, const ProgressionFailEventData& record, const EventTable& data) {
  SendProgressionEvent(key, record, data);
}

void SendProgressionEvent(const std::string& key, const ProgressionEventData& record, const EventTable& data) {
  FanOut(&TallyoBase::SendProgressionEvent, key, record, data);
}

void SendResourceEvent(const std::string& key, const ResourcesEventData& record, const EventTable& data) {
  FanOut(&TallyoBase::SendResourceEvent, key, record, data);
}

void SendAdInterstitialStartEvent(const AdEventData& record, EventTable data) {
  SendAdEvent(&TallyoBase::SendAdInterstitialStartEvent, InterstitialAdEvent, record, std::move(data));
}

void SendAdInterstitialClickedEvent(const AdClickedEventData& record, EventTable data) {
  SendAdEvent(&TallyoBase::SendAdInterstitialClickedEvent, InterstitialAdEvent, record, std::move(data));
}

void SendAdInterstitialEndEvent(const AdCloseEventData& record, EventTable data) {
  SendAdEvent(&TallyoBase::SendAdInterstitialEndEvent, InterstitialAdEvent, record, std::move(data));
}

void SendAdRewardedStartEvent(const AdShowEventData& record, EventTable data) {
  SendAdEvent(&TallyoBase::SendAdRewardedStartEvent, RewardedAdEvent, record, std::move(data));
}

void SendAdRewardedClickedEvent(const AdClickedEventData& record, EventTable data) {
  SendAdEvent(&TallyoBase::SendAdRewardedClickedEvent, RewardedAdEvent, record, std::move(data));
}

void SendAdRewardedEndEvent(const AdCloseEventData& record, EventTable data) {
  SendAdEvent(&TallyoBase::SendAdRewardedEndEvent, RewardedAdEvent, record, std::move(data));
}

void SendAdBannerStartEvent(const AdEventData& record, EventTable data) {
  SendAdEvent(&TallyoBase::SendAdBannerStartEvent, BannerAdEvent, record, std::move(data));
}

void SendAdImpressionEvent(const AdRevenuePaidEventData& record, const EventTable& data) {
  FanOut(&TallyoBase::SendAdImpressionEvent, AdImpressionEvent, record, data);
}

void SendAdRewardedOfferedEvent(const std::string& placement, const EventTable& extra) {
  EventTable data = {{"placement", placement}};
  // Set before the merge in SendWithExtra, so an "is_online" or "placement" in the extra replaces
  // these. In SendAdEvent the online state is written last instead.
  AddIsOnlineData(data);
  SendWithExtra(RewardedAdOfferedEvent, data, extra);
}

void SendPushNotificationClickedEvent(const PushNotificationEventData& record, const EventTable& extra) {
  const EventTable data = {{"id", record.Id},
                           {"is_local", UtilityClass::ConvertToString(record.IsLocal)},
                           {"received_time", record.NotificationReceiveTime},
                           {"clicked_time", record.NotificationClickTime}};
  SendWithExtra(PushNotificationClickedEvent, data, extra);
}

// Show and response share one key and are told apart by "is_show". A rating of 4 at level 12 sends
// level_id 12, is_show "false" and rating 4.
void SendRatingScreenShowEvent(int level_id, const EventTable& extra) {
  SendWithExtra(RatingScreenEvent, {{"level_id", level_id}, {"is_show", "true"}}, extra);
}

void SendRatingScreenResponseEvent(int rating, int level_id, const EventTable& extra) {
  SendWithExtra(RatingScreenEvent, {{"level_id", level_id}, {"is_show", "false"}, {"rating", rating}}, extra);
}

void SendSettingsOpenEvent() {
  SendDesignEvent(SettingsOpenEvent);
}
void SendLeaderboardsOpenEvent() {
  SendDesignEvent(LeaderboardsOpenEvent);
}
void SendAchievementsOpenEvent() {
  SendDesignEvent(AchievementsOpenEvent);
}
void SendMusicClickEvent(bool is_enabled) {
  SendSwitchEvent(MusicClickEvent, is_enabled);
}
void SendEffectsClickEvent(bool is_enabled) {
  SendSwitchEvent(EffectsClickEvent, is_enabled);
}
void SendHapticClickEvent(bool is_enabled) {
  SendSwitchEvent(HapticClickEvent, is_enabled);
}

void SendCrossPromoShowEvent(const std::string& promo_id, int level_id, const EventTable& extra) {
  SendWithExtra(CrossPromoScreenEvent, {{"is_show", "true"}, {"id", promo_id}, {"level_id", level_id}}, extra);
}

// Goes out under the same key as SendCrossPromoShowEvent; "id" and "level_id" let the two be
// matched.
void SendCrossPromoResponseEvent(const std::string& promo_id, int level_id, bool is_clicked, const EventTable& extra) {
  const EventTable data = {{"is_show", "false"},
                           {"id", promo_id},
                           {"level_id", level_id},
                           {"is_clicked", UtilityClass::ConvertToString(is_clicked)}};
  SendWithExtra(CrossPromoScreenEvent, data, extra);
}

// Reads the connection at the moment of the call and stores it as text, not as a bool.
void AddIsOnlineData(EventTable& data) {
  data["is_online"] = UtilityClass::ConvertToString(Device::IsOnline());
}

void AddAdditionalData(EventTable& data, const EventTable& extra) {
  for (const auto& [key, value] : extra) data[key] = value;
}

}  // namespace CorvaneFramework::Tallyo
