#pragma once

#include <functional>
#include <string>

#include "platform/service.h"

namespace Pellmar::Platform {

/// The operating system: its version, its runtime permissions and its opener of addresses.
class OsService : public Service<OsService> {
 public:
  /// Hears the permission's name.
  using PermissionAnswer = std::function<void(const std::string&)>;

  static std::unique_ptr<OsService> CreateLocal();

  virtual int ApiLevel() const = 0;
  virtual bool HasPermission(const std::string& name) const = 0;
  /// Neither answer comes when the player dismisses the question, or once `owner` has ended.
  virtual void RequestPermission(const std::string& name, Engine::Owner owner, PermissionAnswer granted,
                                 PermissionAnswer denied) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
};

/// Asks through a dialog of the game's own, and keeps what was granted in the store.
class LocalOsService : public OsService {
 public:
  /// Empty when another service is in use.
  static Engine::Ref<LocalOsService> InUse() { return Engine::RefAs<LocalOsService>(&Get()); }

  /// For the dialog.
  Engine::Event<> OnAsking;
  void Answer(bool allow);

  /// The first at which notifications need a permission.
  int ApiLevel() const override { return 33; }
  bool HasPermission(const std::string& name) const override;
  void RequestPermission(const std::string& name, Engine::Owner owner, PermissionAnswer granted,
                         PermissionAnswer denied) override;
  void OpenUrl(const std::string& url) override;

 private:
  std::function<void(bool)> question_;
};

}  // namespace Pellmar::Platform
