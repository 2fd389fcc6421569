/*
 * Declares the concrete adapters that the module's Init creates, one for each analytics service.
 * Each supplies its own start, design event and revenue event, and overrides a further method only
 * where its service needs something other than the base behaviour. The attribution adapter alone
 * holds state of its own, the token map and the advertising id; the other three keep nothing
 * between calls.
 */
#pragma once

#include <map>

#include "services/analytics/tallyo_base.h"

namespace CorvaneFramework::Tallyo {

/// Named events whose parameters are numbers or texts.
class AppAnalyticsTallyo final : public TallyoBase {
 public:
  void Init(const TallyoSettings& settings) override;
  void SendDesignEvent(const std::string& key, const EventTable& data) override;
  void SendRevenueEvent(const std::string& key, double amount, const std::string& currency, EventTable data) override;
  void SendUserProperty(const std::string& key, const std::string& value) override;
};

/// Passes on only the events that have a token, and ad revenue.
class AttributionTallyo final : public TallyoBase {
 public:
  // Handed to the service together with the app token when Init starts it.
  static const std::string Environment;

  void Init(const TallyoSettings& settings) override;
  void SendDesignEvent(const std::string& key, const EventTable& data) override;
  void SendRevenueEvent(const std::string& key, double amount, const std::string& currency, EventTable data) override;
  void SendAdImpressionEvent(const std::string& key, const AdRevenuePaidEventData& record,
                             const EventTable& extra) override;

  void DeferredDeeplinkCallback(const std::string& url);
  static std::string Adid();
  /// The advertising id; empty until it has arrived.
  const std::string& Gpid() const { return gpid_; }
  /// Empty when the table lacks the key.
  static std::string GetValue(const EventTable& data, const std::string& key);

 private:
  // Private here, yet still reached through virtual calls on the base class. They pause and resume
  // the service.
  void OnBackground() override;
  void OnForeground() override;

  // Event name to service token. Init fills it from the settings; until then each lookup fails, so
  // design and revenue events are dropped.
  std::map<std::string, std::string> tokens_;
  std::string gpid_;
};

/// Uses the service's own kinds of event. Impressions reach it straight from the ad service.
class GameMetricsTallyo final : public TallyoBase {
 public:
  void Init(const TallyoSettings& settings) override;
  void SendDesignEvent(const std::string& key, const EventTable& data) override;
  // Sends nothing; the base impression default ends here without effect.
  void SendRevenueEvent(const std::string& key, double amount, const std::string& currency, EventTable data) override;
  // Needs a start, complete or fail record, since the service's status is taken from the record's
  // type.
  void SendProgressionEvent(const std::string& key, const ProgressionEventData& record,
                            const EventTable& extra) override;
  void SendResourceEvent(const std::string& key, const ResourcesEventData& record, const EventTable& extra) override;
  // The ad methods replace the base conversion to a design event, so the fields it would add, such
  // as "is_show", are not in the table the service gets.
  void SendAdInterstitialStartEvent(const std::string& key, const AdEventData& record,
                                    const EventTable& extra) override;
  void SendAdInterstitialClickedEvent(const std::string& key, const AdClickedEventData& record,
                                      const EventTable& extra) override;
  void SendAdInterstitialEndEvent(const std::string& key, const AdCloseEventData& record,
                                  const EventTable& extra) override;
  void SendAdBannerStartEvent(const std::string& key, const AdEventData& record, const EventTable& extra) override;
  void SendAdRewardedStartEvent(const std::string& key, const AdShowEventData& record,
                                const EventTable& extra) override;
  void SendAdRewardedClickedEvent(const std::string& key, const AdClickedEventData& record,
                                  const EventTable& extra) override;
  void SendAdRewardedEndEvent(const std::string& key, const AdCloseEventData& record, const EventTable& extra) override;
};

/// A social network's app events.
class SocialSdkTallyo final : public TallyoBase {
 public:
  // When the service is not ready yet, activation waits for the completion callback, which may
  // come after this has returned.
  void Init(const TallyoSettings& settings) override;
  void SendDesignEvent(const std::string& key, const EventTable& data) override;
  void SendRevenueEvent(const std::string& key, double amount, const std::string& currency, EventTable data) override;
  void SendUserProperty(const std::string& key, const std::string& value) override;
};

}  // namespace CorvaneFramework::Tallyo
