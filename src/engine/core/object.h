#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace Pellmar::Engine {

class Object;
template <class T>
class Ref;

namespace Detail {
/// The current generation of every lifetime slot. Slot 0 never ends.
extern std::uint32_t Generations[];
[[noreturn]] void ThrowEmptyRef(const char* function);
}  // namespace Detail

/// Whatever a routine, tween or subscription ends with. Any `Object` or `Ref` converts to one; the default never ends.
class Owner {
 public:
  Owner() = default;
  Owner(const Object* object);
  Owner(const Object& object) : Owner(&object) {}
  template <class T>
  Owner(const Ref<T>& ref) : Owner(ref.owner_) {}

  static Owner Ended() { return {0, 1}; }
  bool IsAlive() const { return Detail::Generations[slot_] == generation_; }
  bool operator==(const Owner&) const = default;

 private:
  friend class Lifetime;
  Owner(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

/// A span of time that `Owner`s watch. Main thread only; a copy is a new span.
class Lifetime {
 public:
  Lifetime();
  Lifetime(const Lifetime& /*other*/) : Lifetime() {}
  Lifetime& operator=(const Lifetime& /*other*/) { return *this; }
  ~Lifetime() { End(); }

  Owner Watch() const { return owner_; }
  void End();
  /// Ends the span and begins a new one.
  void Renew();

 private:
  Owner owner_;
};

/// The base of everything that a `Ref` can point at and that data can create by class name.
class Object {
 public:
  using Self = Object;

  Object() = default;
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;
  virtual ~Object() = default;

  bool IsAlive() const { return lifetime_.Watch().IsAlive(); }
  /// The name of the object's class, without and with its namespaces.
  std::string ClassName() const;
  std::string FullClassName() const;

 protected:
  void EndLifetime() { lifetime_.End(); }

 private:
  friend class Owner;
  Lifetime lifetime_;
};

inline Owner::Owner(const Object* object) : Owner(object != nullptr ? object->lifetime_.Watch() : Ended()) {}

std::string FullNameOf(const std::type_info& type);
std::string SimpleNameOf(const std::type_info& type);

/// A weak reference: it reads as empty once its target is gone, and throws when followed then. T may be incomplete
/// where a Ref is only stored, and may be an interface that is no `Object` (see `As`).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : target_(target), owner_(target) {}
  template <class U>
    requires(std::derived_from<U, Object> && std::convertible_to<U*, T*>)
  Ref(U& target) : Ref(&target) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : target_(other.Get()), owner_(other.owner_) {}
  Ref(T* target, Owner owner) : target_(target), owner_(target != nullptr ? owner : Owner::Ended()) {}

  /// Null when empty. Do not keep the pointer beyond the frame.
  T* Get() const { return owner_.IsAlive() ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!owner_.IsAlive()) Detail::ThrowEmptyRef(__PRETTY_FUNCTION__);
    return target_;
  }

  /// Empty when the target is no U.
  template <class U>
  Ref<U> As() const {
    return {dynamic_cast<U*>(Get()), owner_};
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Ref;
  friend class Owner;

  T* target_ = nullptr;
  Owner owner_ = Owner::Ended();
};

template <class T>
Ref(T*) -> Ref<T>;

/// `object` as a T; empty when it is none.
template <class T>
Ref<T> RefAs(Object* object) {
  return {dynamic_cast<T*>(object), Owner(object)};
}

}  // namespace Pellmar::Engine
