#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/codec.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace Pellmar::Engine {

class Component;

namespace Detail {
void StartRoutineOn(Object& object, Routine routine);
}

/// Looks through an object's operations for one name, and binds it to its argument.
class OperationSearch {
 public:
  OperationSearch(std::string_view name, Data argument, ReadContext context)
      : name_(name), argument_(std::move(argument)), context_(context) {}

  template <class T, class Class, class Result, class... Parameters>
  void Add(std::string_view name, T* object, Result (Class::*method)(Parameters...)) {
    static_assert(sizeof...(Parameters) <= 1, "An operation takes one argument or none");
    if (name != name_) return;
    if (sizeof...(Parameters) == 0 && !argument_.IsNull()) argument_.Fail(fmt::format("{} takes no argument", name));
    found_ = [target = Ref<T>(object), method, ... arguments = Argument<std::remove_cvref_t<Parameters>>()] {
      if (!target) return;
      if constexpr (std::is_same_v<Result, Routine>) {
        Detail::StartRoutineOn(*target, (target.Get()->*method)(arguments...));
      } else {
        (target.Get()->*method)(arguments...);
      }
    };
  }
  template <class T, class Class, class Result, class... Parameters>
  void Add(std::string_view name, T* object, Result (Class::*method)(Parameters...) const) {
    Add(name, object, reinterpret_cast<Result (Class::*)(Parameters...)>(method));
  }

  /// Empty until the name has been found.
  const Action& Found() const { return found_; }

 private:
  template <class T>
  T Argument() const {
    T value{};
    if (!argument_.IsNull()) ReadData(argument_, value, context_);
    return value;
  }

  std::string_view name_;
  Data argument_;
  ReadContext context_;
  Action found_;
};

/// A class that data can name.
struct ClassInfo {
  std::string Name;
  const std::type_info* Type = nullptr;
  /// The nearest base that is registered in its own right; null at the top.
  const std::type_info* BaseType = nullptr;
  /// Null for an abstract class.
  std::unique_ptr<Object> (*Create)() = nullptr;
  void (*ListOwnFields)(Object&, FieldList&) = nullptr;
  void (*ListOwnOperations)(Object&, OperationSearch&) = nullptr;
  /// A component that declares `static constexpr bool NeedsBox = true` gives its node a `UiBox`.
  bool NeedsBox = false;
  /// From `static constexpr std::string_view MainField`: the field that a template's `Class: value` sets.
  std::string_view MainField{};

  /// Null when there is none. A name is the class's own, or its full name where two share one.
  static const ClassInfo* Find(std::string_view name);
  static const ClassInfo* Find(const std::type_info& type);
  static std::vector<const ClassInfo*> All();
  static bool Register(ClassInfo info);

  const ClassInfo* Base() const;
  bool IsA(const std::type_info& type) const;
};

/// Binds `name` on one object; empty when its class has no such operation.
Action FindOperation(Object& object, std::string_view name, const Data& argument = {}, const ReadContext& context = {});

/// Calls bound by name in a template: `Close`, `ShowTab(Home)`, `Panel.Refresh`, or a list of these. A call goes to the
/// nearest component that has the operation, on the own node (or the node named before the dot) or else an ancestor.
/// The node itself offers `SetActive(flag)`.
class Operation {
 public:
  Operation() = default;
  /// Throws `DataError` when nothing has such an operation.
  Operation(const Data& calls, Node& origin);

  explicit operator bool() const { return !calls_.empty(); }
  /// What a call throws is a fault.
  void operator()() const;

 private:
  std::vector<Action> calls_;
};

template <>
struct Codec<Operation> {
  static void Read(const Data& data, Operation& value, const ReadContext& context) {
    if (context.Origin != nullptr) value = Operation(data, *context.Origin);
  }
};

namespace Detail {

template <class T>
inline constexpr bool IsTemplateInstance = false;
template <template <class...> class Generic, class... Arguments>
inline constexpr bool IsTemplateInstance<Generic<Arguments...>> = true;

/// A generic base cannot be registered, so each class describes those between it and its registered base as its own.
template <class T>
struct ClassLevel {
  using Base = typename decltype(Describer::BaseOf<T>())::type;

  static const std::type_info* RegisteredBase() {
    if constexpr (std::is_same_v<Base, Object>) {
      return nullptr;
    } else if constexpr (IsTemplateInstance<Base>) {
      return ClassLevel<Base>::RegisteredBase();
    } else {
      return &typeid(Base);
    }
  }
  static void ListFields(Object& object, FieldList& list) {
    if constexpr (IsTemplateInstance<Base>) ClassLevel<Base>::ListFields(object, list);
    Describer::ListOwnFields(static_cast<T&>(object), list);
  }
  static void ListOperations(Object& object, OperationSearch& search) {
    if constexpr (IsTemplateInstance<Base>) ClassLevel<Base>::ListOperations(object, search);
    Describer::ListOwnOperations(static_cast<T&>(object), search);
  }
};

template <class T>
bool RegisterClass() {
  static_assert(Describer::NamesItself<T>, "The class needs its PELLMAR_CLASS line");
  ClassInfo info{.Name = SimpleNameOf(typeid(T)),
                 .Type = &typeid(T),
                 .BaseType = ClassLevel<T>::RegisteredBase(),
                 .ListOwnFields = &ClassLevel<T>::ListFields,
                 .ListOwnOperations = &ClassLevel<T>::ListOperations};
  if constexpr (requires { T::NeedsBox; }) info.NeedsBox = T::NeedsBox;
  if constexpr (requires { T::MainField; }) info.MainField = T::MainField;
  if constexpr (std::is_default_constructible_v<T>) {
    info.Create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
  }
  return ClassInfo::Register(std::move(info));
}

}  // namespace Detail
}  // namespace Pellmar::Engine

#define PELLMAR_JOIN_NOW(a, b) a##b
#define PELLMAR_JOIN(a, b) PELLMAR_JOIN_NOW(a, b)

/// Lets data name a class (a component, a config, a state behaviour). Its bases must be registered too, generic ones
/// excepted. It stands in the .cpp file, where the types of all fields must be complete.
#define PELLMAR_REGISTER(...)                                                \
  [[maybe_unused]] static const bool PELLMAR_JOIN(Registered, __COUNTER__) = \
      ::Pellmar::Engine::Detail::RegisterClass<__VA_ARGS__>();
