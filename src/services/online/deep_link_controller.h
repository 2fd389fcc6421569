#pragma once

#include "core/scene_singleton.h"

namespace Pellmar {

PELLMAR_ENUM(DeepLinkTarget, None, SeasonalEvents)

/// Reads the link that opened the game and keeps the screen it asks for, until a feature has shown that screen.
class DeepLinkController : public SceneSingleton<DeepLinkController> {
  PELLMAR_CLASS(DeepLinkController, SceneSingleton<DeepLinkController>)

 public:
  DeepLinkTarget Target = DeepLinkTarget::None;

  void OnDeepLinkActivated(const std::string& url);
  /// The value of `variable` in the query of `data`; a blank when there is none.
  static std::string GetQueryValue(const std::string& data, const std::string& variable);
  void UpdateTarget(const std::string& target);

 private:
  void OnCreate() override;
};

}  // namespace Pellmar
