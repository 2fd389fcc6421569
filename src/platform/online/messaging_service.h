#pragma once

#include <functional>
#include <string>

#include "platform/service.h"

namespace Pellmar::Platform {

/// Push messages. Asking for the token is what registers the device.
class MessagingService : public Service<MessagingService> {
 public:
  static std::unique_ptr<MessagingService> CreateLocal();

  virtual void RequestToken(Engine::Owner owner, std::function<void(const std::string& token)> answer) = 0;
};

}  // namespace Pellmar::Platform
