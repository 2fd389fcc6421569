#include "core/namespaces.h"
#include "platform/online/messaging_service.h"

namespace Pellmar {

/// Registers the device for push messages. The game has no use for the token itself.
class MessagingTokenUtility : public Component {
  PELLMAR_CLASS(MessagingTokenUtility, Component)

  void OnStart() override {
    MessagingService::Get().RequestToken(this, [](const std::string& /*token*/) {});
  }
};

PELLMAR_REGISTER(MessagingTokenUtility)

}  // namespace Pellmar
