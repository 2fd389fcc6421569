/*
 * Answers a token request with "local:" and the device's id, without asking a push service. The
 * answer goes through AnswerLater, and the id is read only then.
 */
#include "platform/online/messaging_service.h"

#include "platform/analytics/analytics_services.h"

namespace Pellmar::Platform {
namespace {

class LocalMessaging final : public MessagingService {
 public:
  void RequestToken(Engine::Owner owner, std::function<void(const std::string&)> answer) override {
    AnswerLater(owner, [answer = std::move(answer)] { answer("local:" + DeviceId()); });
  }
};

}  // namespace

std::unique_ptr<MessagingService> MessagingService::CreateLocal() {
  return std::make_unique<LocalMessaging>();
}

}  // namespace Pellmar::Platform
