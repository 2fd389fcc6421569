/*
 * Declares the free functions and event names through which the game's events enter the analytics
 * module. Init comes first, with settings that already hold the secrets. After that a call takes a
 * key, often a typed record, and a table of further fields. The record's type and fields matter to
 * some adapters, while the table carries whatever else the caller wants to report. Nothing is
 * queued here: an event is handed to the adapters during the call itself.
 */
#pragma once

#include <string>

#include "platform/analytics/event_table.h"
#include "services/analytics/game_events_data.h"
#include "services/analytics/tallyo_settings.h"

/// The analytics module: hands every event to the four service adapters, always in one order. Before `Init` every
/// event is dropped. Game code reports through `AnalyticsManager`.
namespace CorvaneFramework::Tallyo {

using namespace GameEventsData;

inline constexpr const char* ModuleName = "Tallyo";
inline constexpr const char* Version = "1.0.0";

// One key covers the start, click and end of an interstitial. The attribution adapter looks its
// tokens up by event name, so renaming a key that has a token means renaming its row in the
// settings too.
inline constexpr const char* InterstitialAdEvent = "ad_interstitial";
inline constexpr const char* BannerAdEvent = "ad_banner";
inline constexpr const char* RewardedAdOfferedEvent = "ad_rewarded_offered";
inline constexpr const char* RewardedAdEvent = "ad_rewarded";
// Names a revenue event: the base adapter passes it to SendRevenueEvent together with the amount.
inline constexpr const char* AdImpressionEvent = "ad_impression";
inline constexpr const char* PushNotificationClickedEvent = "push_notification_clicked";
inline constexpr const char* RatingScreenEvent = "rating_screen";
inline constexpr const char* SettingsOpenEvent = "settings_open";
inline constexpr const char* LeaderboardsOpenEvent = "leaderboards_open";
inline constexpr const char* AchievementsOpenEvent = "achievements_open";
inline constexpr const char* MusicClickEvent = "music_click";
inline constexpr const char* EffectsClickEvent = "effects_click";
inline constexpr const char* HapticClickEvent = "haptic_click";
inline constexpr const char* CrossPromoScreenEvent = "cross_promo_screen";

/// Only the first call starts the module.
void Init(const TallyoSettings& settings);
// True once an adapter exists, which within Init is already so before the adapters themselves are
// started.
bool isInit();

void SendDesignEvent(const std::string& key, const EventTable& data = {});
// Only the app analytics and social adapters act on this; the other two inherit a default that
// does nothing.
void SendUserProperty(const std::string& key, const std::string& value);

void SendLevelStartEvent(const std::string& key, const ProgressionStartEventData& record, const EventTable& data = {});
void SendLevelCompletedEvent(const std::string& key, const ProgressionCompleteEventData& record,
                             const EventTable& data = {});
void SendLevelFailedEvent(const std::string& key, const ProgressionFailEventData& record, const EventTable& data = {});
// A record that is none of the start, complete or fail kinds still goes to every adapter, but the
// game metrics one drops it.
void SendProgressionEvent(const std::string& key, const ProgressionEventData& record, const EventTable& data = {});
// Game metrics accepts only sink and source records here.
void SendResourceEvent(const std::string& key, const ResourcesEventData& record, const EventTable& data = {});

/// All of these but the impression add "is_online".
void SendAdInterstitialStartEvent(const AdEventData& record, EventTable data = {});
// These take the table by value because the online state is written into it.
void SendAdInterstitialClickedEvent(const AdClickedEventData& record, EventTable data = {});
void SendAdInterstitialEndEvent(const AdCloseEventData& record, EventTable data = {});
void SendAdRewardedStartEvent(const AdShowEventData& record, EventTable data = {});
void SendAdRewardedClickedEvent(const AdClickedEventData& record, EventTable data = {});
void SendAdRewardedEndEvent(const AdCloseEventData& record, EventTable data = {});
void SendAdBannerStartEvent(const AdEventData& record, EventTable data = {});
void SendAdImpressionEvent(const AdRevenuePaidEventData& record, const EventTable& data = {});

/// Ready-made design events.
void SendAdRewardedOfferedEvent(const std::string& placement, const EventTable& extra = {});
void SendPushNotificationClickedEvent(const PushNotificationEventData& record, const EventTable& extra = {});
void SendRatingScreenShowEvent(int level_id, const EventTable& extra = {});
void SendRatingScreenResponseEvent(int rating, int level_id, const EventTable& extra = {});
void SendSettingsOpenEvent();
void SendLeaderboardsOpenEvent();
void SendAchievementsOpenEvent();
void SendMusicClickEvent(bool is_enabled);
void SendEffectsClickEvent(bool is_enabled);
void SendHapticClickEvent(bool is_enabled);
void SendCrossPromoShowEvent(const std::string& promo_id, int level_id, const EventTable& extra = {});
void SendCrossPromoResponseEvent(const std::string& promo_id, int level_id, bool is_clicked,
                                 const EventTable& extra = {});

// Both helpers change the given table in place and replace fields of the same name.
void AddIsOnlineData(EventTable& data);
void AddAdditionalData(EventTable& data, const EventTable& extra);

}  // namespace CorvaneFramework::Tallyo
