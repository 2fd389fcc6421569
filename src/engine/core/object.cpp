/*
 * Tells live objects from ended ones by slot and generation, and turns type information into
 * readable names. A `Lifetime` takes a slot and stores its current generation in an `Owner`;
 * ending it raises the slot's generation and puts the slot on a free list for reuse. These tables
 * are shared without a lock, so lifetimes must not begin or end on two threads at once.
 */
#include "engine/core/object.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace Pellmar::Engine {
namespace {

// Plain arrays, so that lifetimes work during static initialisation and destruction. Untouched pages cost nothing.
constexpr std::uint32_t SlotCount = 1U << 21U;
std::uint32_t next_free[SlotCount];
// 0 means an empty list, so slot 0 is never handed out and `slots_used` starts at 1.
std::uint32_t first_free = 0;
std::uint32_t slots_used = 1;

}  // namespace

std::uint32_t Detail::Generations[SlotCount];

void Detail::ThrowEmptyRef(const char* function) {
  const std::string_view signature = function;
  const std::size_t type = signature.rfind("T = ");
  const std::string_view name = type == std::string_view::npos ? signature : signature.substr(type + 4);
  throw std::logic_error(fmt::format("Followed an empty Ref<{}>", name.substr(0, name.find(']'))));
}

Lifetime::Lifetime() : owner_(Owner::Ended()) {
  Renew();
}

void Lifetime::End() {
  // Makes a second `End` harmless; otherwise the slot would be listed twice and given to two
  // lifetimes.
  if (!owner_.IsAlive()) return;
  ++Detail::Generations[owner_.slot_];
  next_free[owner_.slot_] = first_free;
  first_free = owner_.slot_;
}

void Lifetime::Renew() {
  End();
  if (first_free == 0 && slots_used == SlotCount) throw std::length_error("Too many live objects");
  const std::uint32_t slot = first_free != 0 ? first_free : slots_used++;
  // The slot freed last is reused first: end 5, then 7, and the next two renewals get 7 and 5.
  first_free = first_free != 0 ? next_free[slot] : 0;
  owner_ = Owner(slot, Detail::Generations[slot]);
}

std::string Object::ClassName() const {
  return SimpleNameOf(typeid(*this));
}

std::string Object::FullClassName() const {
  return FullNameOf(typeid(*this));
}

std::string FullNameOf(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

std::string SimpleNameOf(const std::type_info& type) {
  const std::string name = FullNameOf(type);
  // Searches backwards from the first '<', so scopes in template arguments do not count:
  // "A::B<C::D>" gives "B<C::D>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Pellmar::Engine
