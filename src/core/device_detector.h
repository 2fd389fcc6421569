/*
 * Sorts the device into tablet or phone by asking the ad service afresh on each call.
 */
#pragma once

#include "core/namespaces.h"
#include "platform/ads/ad_service.h"

namespace CorvaneGames::Utils {

PELLMAR_ENUM(DeviceType, Tablet, Phone)

namespace DeviceDetector {

inline DeviceType GetDeviceType() {
  return AdService::Get().IsTablet() ? DeviceType::Tablet : DeviceType::Phone;
}

}  // namespace DeviceDetector
}  // namespace CorvaneGames::Utils
