/*
 * Asks for permissions through a dialog and remembers each answer in the store. RequestPermission
 * keeps the question and raises OnAsking on the next frame; Answer then saves the choice and calls
 * one of the two callbacks a frame later.
 */
#include "platform/os_service.h"

#include "engine/device/device.h"
#include "engine/store/store.h"

namespace Pellmar::Platform {
namespace {

namespace Store = Engine::Store;

std::string PermissionKey(const std::string& name) {
  return "Permissions." + name;
}

}  // namespace

std::unique_ptr<OsService> OsService::CreateLocal() {
  return std::make_unique<LocalOsService>();
}

bool LocalOsService::HasPermission(const std::string& name) const {
  return Store::GetInt(PermissionKey(name)) == 1;
}

void LocalOsService::RequestPermission(const std::string& name, Engine::Owner owner, PermissionAnswer granted,
                                       PermissionAnswer denied) {
  question_ = [=](bool allow) {
    Store::SetInt(PermissionKey(name), allow ? 1 : 0);
    Store::Save();
    // Tied to `owner`, unlike the saving above, which happens even if the owner has ended.
    AnswerLater(owner, std::bind_front(allow ? granted : denied, name));
  };
  AnswerLater(this, [this] { OnAsking(); });
}

void LocalOsService::Answer(bool allow) {
  // Cleared first, so one question takes one answer.
  if (question_) std::exchange(question_, nullptr)(allow);
}

void LocalOsService::OpenUrl(const std::string& url) {
  Engine::Device::OpenUrl(url);
}

}  // namespace Pellmar::Platform
