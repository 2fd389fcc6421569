#pragma once

#include "core/namespaces.h"

namespace CorvaneGames::Utils {

PELLMAR_ENUM(DeviceType, Tablet, Phone)

namespace DeviceDetector {

inline DeviceType GetDeviceType() {
  return Screen::IsTablet() ? DeviceType::Tablet : DeviceType::Phone;
}

}  // namespace DeviceDetector
}  // namespace CorvaneGames::Utils
