/*
 * Turns the link that the game was launched with into a DeepLinkTarget. OnCreate first resets the
 * target, then passes a non-empty link to OnDeepLinkActivated, where GetQueryValue cuts out the
 * value and UpdateTarget matches it. A value that is not known sets the target back to None.
 */
#include "services/online/deep_link_controller.h"

#include "engine/core/app.h"

namespace Pellmar {
namespace {

constexpr std::string_view SeasonalEventsTarget = "seasonal_events";

std::string Trimmed(std::string_view text) {
  // Takes an unsigned char because std::isspace is undefined for negative values, which a plain
  // char can hold.
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

void LogLink(const std::string& message) {
  Log::Info("DeepLink] {}", message);
}

}  // namespace

PELLMAR_REGISTER(DeepLinkController)

void DeepLinkController::OnCreate() {
  Base::OnCreate();
  Target = DeepLinkTarget::None;
  LogLink("Initializing deep links");
  if (const std::string& link = Engine::App::Launch().Link; !link.empty()) OnDeepLinkActivated(link);
}

void DeepLinkController::OnDeepLinkActivated(const std::string& url) {
  LogLink("url" + url);
  const std::string value = GetQueryValue(url, "target");
  LogLink("scenename:" + value);
  UpdateTarget(value);
}

std::string DeepLinkController::GetQueryValue(const std::string& data, const std::string& variable) {
  const std::string key = variable + "=";
  const size_t found = data.find(key);
  if (found == std::string::npos) {
    Log::Error("[Cv.URLUtils] An error has occured: no {} in {}", key, data);
    // A blank matches no target, so a link without the parameter ends as None.
    return " ";
  }
  std::string value = data.substr(found + key.size());
  // The value ends where the key comes again, as much as at the next parameter.
  value = value.substr(0, value.find(key));
  // From "target=seasonal_events&a=1" this leaves "seasonal_events".
  value = value.substr(0, value.find('&'));
  value = value.substr(0, value.find('?'));
  return Trimmed(value);
}

void DeepLinkController::UpdateTarget(const std::string& target) {
  Target = target == SeasonalEventsTarget ? DeepLinkTarget::SeasonalEvents : DeepLinkTarget::None;
}

}  // namespace Pellmar
