#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/namespaces.h"

namespace CorvaneFramework::Tallyo {

/// The attribution service's token for one of the game's events.
struct AttributionTallyoEventsData {
  std::string EventName;
  std::string AttributionToken;

  PELLMAR_FIELDS(EventName, AttributionToken)
};

/// What the attribution service needs. Only the event tokens are authored; the rest is secret.
struct TallyoSettings {
  std::string AppToken;
  std::int64_t SecretId = 0;
  std::int64_t Info1 = 0;
  std::int64_t Info2 = 0;
  std::int64_t Info3 = 0;
  std::int64_t Info4 = 0;
  std::vector<Tallyo::AttributionTallyoEventsData> AttributionTallyoEventsData;

  /// Takes the app token and the secret from the service settings.
  void ReadSecrets();

  PELLMAR_FIELDS(AttributionTallyoEventsData)
};

}  // namespace CorvaneFramework::Tallyo

namespace Pellmar {
namespace Tallyo = ::CorvaneFramework::Tallyo;
}
