#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/analytics/event_table.h"
#include "platform/service.h"

// The four analytics services. Locally each is an `EventFile`: "app", "attribution", "game" and "social".
namespace Pellmar::Platform {

/// The same on every launch with one data folder.
std::string DeviceId();

/// Named events with parameters, and user properties.
class AppAnalyticsService : public Service<AppAnalyticsService> {
 public:
  struct InstanceIdAnswer {
    enum class Outcome { Completed, Canceled, Failed };
    Outcome Result = Outcome::Completed;
    std::string Id;
    std::string Error;
  };

  static std::unique_ptr<AppAnalyticsService> CreateLocal();

  virtual void LogEvent(const std::string& name, const EventTable& parameters) = 0;
  virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
  virtual void RequestAppInstanceId(Engine::Owner owner, std::function<void(const InstanceIdAnswer&)> answer) = 0;
};

/// Events by token, revenue, and the link that led to the install.
class AttributionService : public Service<AttributionService> {
 public:
  struct Config {
    std::string AppToken;
    std::string Environment;
    std::array<std::int64_t, 5> AppSecret{};
    std::string ExternalDeviceId;
    bool OpensDeferredDeeplink = false;
    bool LogsErrorsOnly = false;
    std::function<void(const std::string& url)> OnDeferredDeeplink;
  };
  struct AdRevenue {
    std::string Source;
    double Amount = 0;
    std::string Currency;
    std::string Network;
    std::string Unit;
    std::string Placement;
  };

  static constexpr const char* Production = "production";
  static constexpr const char* MediationSource = "mediation";
  static std::unique_ptr<AttributionService> CreateLocal();

  virtual void Start(Config config) = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual std::string Adid() = 0;
  virtual void RequestAdvertisingId(Engine::Owner owner, std::function<void(const std::string&)> answer) = 0;
  virtual void TrackEvent(const std::string& token, const EventTable& callback_parameters) = 0;
  virtual void TrackRevenue(const std::string& token, double amount, const std::string& currency) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

/// Design, resource, progression and ad events.
class GameMetricsService : public Service<GameMetricsService> {
 public:
  enum class Flow { Source = 1, Sink = 2 };
  enum class Status { Start = 1, Complete = 2, Fail = 3 };
  enum class AdAction { Clicked = 1, Show = 2, FailedShow = 3 };
  enum class AdType { RewardedVideo = 2, Interstitial = 4, Banner = 6 };

  static std::unique_ptr<GameMetricsService> CreateLocal();

  virtual void Start() = 0;
  /// From then on it hears of paid impressions from the ad service itself.
  virtual void SubscribeToAdImpressions() = 0;
  virtual void DesignEvent(const std::string& key, const EventTable& fields) = 0;
  virtual void ResourceEvent(Flow flow, const std::string& currency, float amount, const std::string& item_type,
                             const std::string& item_id, const EventTable& fields) = 0;
  virtual void ProgressionEvent(Status status, const std::array<std::string, 3>& levels, const EventTable& fields) = 0;
  virtual void AdEvent(AdAction action, AdType type, const std::string& sdk_name, const std::string& placement,
                       const EventTable& fields) = 0;
};

/// A social network's app events.
class SocialEventsService : public Service<SocialEventsService> {
 public:
  static std::unique_ptr<SocialEventsService> CreateLocal();

  virtual bool IsInitialized() const = 0;
  /// `on_game_shown` hears when a screen of the service covers the game (false) and leaves again (true).
  virtual void Initialize(Engine::Action on_complete, std::function<void(bool)> on_game_shown) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, const EventTable& parameters) = 0;
};

}  // namespace Pellmar::Platform
