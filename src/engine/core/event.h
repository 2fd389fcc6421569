#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace Pellmar::Engine {

using Action = std::function<void()>;

/// Names one subscription of one event; 0 names none.
using Subscription = int;

namespace Detail {

/// Tells member functions apart, so that one can be unsubscribed by name.
struct MethodKey {
  MethodKey() = default;
  template <class Method>
  explicit MethodKey(Method method) {
    static_assert(sizeof method <= sizeof Words);
    std::memcpy(Words, &method, sizeof method);
  }
  bool operator==(const MethodKey&) const = default;

  std::uintptr_t Words[2] = {};
};

/// All of `Event` that does not depend on its arguments. A copy starts with no subscribers.
class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase& /*other*/) {}
  EventBase& operator=(const EventBase& /*other*/) { return *this; }
  ~EventBase() = default;

  void Unsubscribe(Subscription subscription);
  /// Ends every subscription of `subscriber`.
  void Unsubscribe(const Object* subscriber);
  template <class Method>
  void Unsubscribe(const Object* subscriber, Method method) {
    Remove(subscriber, MethodKey(method));
  }
  void Clear();
  bool HasSubscribers() const;

 protected:
  using Handler = std::function<void(const void* arguments)>;

  Subscription Add(Owner owner, Owner subscriber, MethodKey method, Handler handler, bool once);
  void Dispatch(const void* arguments) const;

 private:
  struct Entry;
  void Remove(Owner subscriber, MethodKey method);
  void RemoveIf(const std::function<bool(const Entry&)>& test);

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace Detail

/// A synchronous multicast callback. Handlers run in subscription order; one that throws is a fault and the rest still
/// run. A handler takes the event's arguments or none, and ends with its owner.
template <class... Args>
class Event : public Detail::EventBase {
 public:
  template <class Callable>
    requires(!std::is_member_function_pointer_v<Callable>)
  Subscription Subscribe(Owner owner, Callable handler) {
    return Add(owner, owner, {}, Wrap(std::move(handler)), false);
  }

  /// Subscribing the same method of the same object again replaces the first subscription.
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  Subscription Subscribe(T* subscriber, Method method) {
    return Subscribe(subscriber, method, subscriber);
  }
  template <class T, class Method>
  Subscription Subscribe(T* subscriber, Method method, Owner until) {
    return Add(until, subscriber, Detail::MethodKey(method), Wrap(std::bind_front(method, subscriber)), false);
  }

  /// For the next raise only.
  template <class Callable>
  Subscription Once(Owner owner, Callable handler) {
    return Add(owner, owner, {}, Wrap(std::move(handler)), true);
  }

  void Raise(const Args&... arguments) const {
    const Pack pack(arguments...);
    Dispatch(&pack);
  }
  void operator()(const Args&... arguments) const { Raise(arguments...); }

 private:
  using Pack = std::tuple<const Args&...>;

  template <class Callable>
  static Handler Wrap(Callable handler) {
    return [handler = std::move(handler)]([[maybe_unused]] const void* arguments) mutable {
      if constexpr (std::is_invocable_v<Callable&, const Args&...>) {
        std::apply(handler, *static_cast<const Pack*>(arguments));
      } else {
        handler();
      }
    };
  }
};

}  // namespace Pellmar::Engine
