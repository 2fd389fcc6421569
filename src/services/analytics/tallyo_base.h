/*
 * Sets the contract between the module and its adapters: three methods that each adapter must
 * write, and virtual defaults for the rest. The defaults for records lead back into
 * SendDesignEvent or SendRevenueEvent, so an adapter that writes only the three already handles
 * levels, resources and ads. The extra table is const, and the defaults merge it into a table of
 * their own.
 */
#pragma once

#include "services/analytics/tallyo.h"

namespace CorvaneFramework::Tallyo {

/// The adapter of one analytics service. By default every kind of event becomes a design event.
class TallyoBase : public Component {
 public:
  // The module calls this after all adapters have been created.
  virtual void Init(const TallyoSettings& settings) = 0;
  virtual void SendDesignEvent(const std::string& key, const EventTable& data) = 0;
  // The table comes by value so that an adapter can write the amount and currency into it.
  virtual void SendRevenueEvent(const std::string& key, double amount, const std::string& currency,
                                EventTable data) = 0;

  virtual void SendProgressionEvent(const std::string& key, const ProgressionEventData& record,
                                    const EventTable& extra);
  virtual void SendResourceEvent(const std::string& key, const ResourcesEventData& record, const EventTable& extra);
  virtual void SendAdInterstitialStartEvent(const std::string& key, const AdEventData& record, const EventTable& extra);
  virtual void SendAdBannerStartEvent(const std::string& key, const AdEventData& record, const EventTable& extra);
  virtual void SendAdRewardedStartEvent(const std::string& key, const AdShowEventData& record, const EventTable& extra);
  virtual void SendAdRewardedClickedEvent(const std::string& key, const AdClickedEventData& record,
                                          const EventTable& extra);
  virtual void SendAdInterstitialEndEvent(const std::string& key, const AdCloseEventData& record,
                                          const EventTable& extra);
  virtual void SendAdInterstitialClickedEvent(const std::string& key, const AdClickedEventData& record,
                                              const EventTable& extra);
  virtual void SendAdRewardedEndEvent(const std::string& key, const AdCloseEventData& record, const EventTable& extra);
  // The default ends in SendRevenueEvent, not in SendDesignEvent like the other records.
  virtual void SendAdImpressionEvent(const std::string& key, const AdRevenuePaidEventData& record,
                                     const EventTable& extra);
  virtual void SendUserProperty(const std::string& /*key*/, const std::string& /*value*/) {}

 protected:
  // A derived class that overrides this has to call it too, or its node is not kept across scene
  // loads.
  void OnCreate() override;
  /// The pairs as a log line shows them; the ad unit's id is secret and left out.
  static std::string Describe(const EventTable& data);

 private:
  // These helpers are not virtual; an adapter changes a conversion by overriding the public method
  // that uses them.
  void SendJoined(const std::string& key, EventTable data, const EventTable& extra);
  void SendAdShown(const std::string& key, const AdEventData& record, const EventTable& extra);
  void SendAdGone(const std::string& key, const AdCloseEventData& record, const EventTable& extra);
};

}  // namespace CorvaneFramework::Tallyo
