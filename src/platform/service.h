#pragma once

#include <memory>

#include "engine/core/event.h"

namespace Pellmar::Platform {

/// Runs `action` once, after the game has quit.
void AtReset(void (*action)());

/// The base of an outside service's interface T, which declares `static std::unique_ptr<T> CreateLocal()`.
template <class T>
class Service : public Engine::Object {
 public:
  /// The local implementation, unless another has been put in its place. It lasts until the game quits.
  static T& Get() { return Slot() ? *Slot() : Use(T::CreateLocal()); }

  template <std::derived_from<T> Implementation>
  static Implementation& Use(std::unique_ptr<Implementation> service) {
    Implementation& used = *service;
    Slot() = std::move(service);
    AtReset([] { Slot().reset(); });
    return used;
  }

 private:
  Service() = default;
  friend T;

  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> slot;
    return slot;
  }
};

/// Answers on the next frame, as a remote service would, unless `owner` has ended by then.
void AnswerLater(Engine::Owner owner, Engine::Action answer);

}  // namespace Pellmar::Platform
