/*
 * Fills the secret part of the settings, which has to happen before Init hands them to the
 * attribution service.
 */
#include "services/analytics/tallyo_settings.h"

#include <cstdlib>

#include "platform/service_settings.h"

namespace CorvaneFramework::Tallyo {

void TallyoSettings::ReadSecrets() {
  // strtoll gives 0 when no number can be read and stops at the first character that does not fit:
  // "12ab" gives 12.
  const auto number = [](std::string_view key) { return std::strtoll(ServiceSettings::Get(key).c_str(), nullptr, 10); };
  AppToken = ServiceSettings::Get("attribution_app_token");
  SecretId = number("attribution_secret_id");
  Info1 = number("attribution_info1");
  Info2 = number("attribution_info2");
  Info3 = number("attribution_info3");
  Info4 = number("attribution_info4");
}

}  // namespace CorvaneFramework::Tallyo
