/*
 * Carries event details as records that are filled on creation and read through public fields,
 * with no check on the values. Constructors take text by value and move it into place, so passing
 * a temporary saves a copy. Most derived records add no field: their type is the information they
 * add.
 */
#pragma once

#include <string>
#include <utility>

#include "core/namespaces.h"
#include "engine/time/date_time.h"

/// The payloads of analytics events. Resource and progression records are told apart by their class.
namespace CorvaneFramework::Core::Utils::GameEventsData {

// Without a constructor this is an aggregate, so positional initialization follows the field order
// and swapped strings still compile. Fields left out are empty, and Amount is 0.
struct AdRevenuePaidEventData {
  std::string ADPlatform;
  std::string ADSource;
  std::string ADUnitId;
  std::string Placement;
  std::string ADFormat;
  double Amount = 0;
  std::string Currency;
  std::string RevenuePrecision;
  std::string DspName;
  std::string NetworkPlacement;
};

struct AdEventData {
  AdEventData(std::string ad_sdk_name, std::string placement)
      : AdSdkName(std::move(ad_sdk_name)), Placement(std::move(placement)) {}

  std::string AdSdkName;
  std::string Placement;
};

struct AdShowEventData : AdEventData {
  using AdEventData::AdEventData;
};

struct AdCloseEventData : AdEventData {
  AdCloseEventData(std::string ad_sdk_name, std::string placement, bool is_displayed)
      : AdEventData(std::move(ad_sdk_name), std::move(placement)), IsDisplayed(is_displayed) {}

  bool IsDisplayed;
};

// Being an AdCloseEventData as well, a click also binds to a function that takes a close record,
// unless an overload for clicks exists.
struct AdClickedEventData : AdCloseEventData {
  using AdCloseEventData::AdCloseEventData;
};

struct ResourcesEventData {
  ResourcesEventData(std::string currency, int amount, std::string item_type, std::string item_id)
      : Currency(std::move(currency)), Amount(amount), ItemType(std::move(item_type)), ItemId(std::move(item_id)) {}
  // The virtual destructor lets dynamic_cast tell a sink from a source through a base reference.
  // Copying into a ResourcesEventData by value loses that distinction.
  virtual ~ResourcesEventData() = default;

  std::string Currency;
  int Amount;
  std::string ItemType;
  std::string ItemId;
};

/// Something spent.
struct ResourcesSinkEventData : ResourcesEventData {
  using ResourcesEventData::ResourcesEventData;
};

/// Something gained.
struct ResourcesSourceEventData : ResourcesEventData {
  using ResourcesEventData::ResourcesEventData;
};

struct ProgressionEventData {
  ProgressionEventData(std::string backpack, std::string chapter, int level)
      : Backpack(std::move(backpack)), Chapter(std::move(chapter)), Level(level) {}
  virtual ~ProgressionEventData() = default;

  std::string Backpack;
  std::string Chapter;
  int Level;
};

struct ProgressionStartEventData : ProgressionEventData {
  using ProgressionEventData::ProgressionEventData;
};

struct ProgressionCompleteEventData : ProgressionEventData {
  using ProgressionEventData::ProgressionEventData;
};

struct ProgressionFailEventData : ProgressionEventData {
  using ProgressionEventData::ProgressionEventData;
};

struct ProgressionSurveyEventData : ProgressionEventData {
  using ProgressionEventData::ProgressionEventData;
};

struct PushNotificationEventData {
  std::string Id;
  bool IsLocal = false;
  DateTime NotificationReceiveTime;
  DateTime NotificationClickTime;
};

}  // namespace CorvaneFramework::Core::Utils::GameEventsData
