#pragma once

#include "core/namespaces.h"

/// Log lines that begin with their sender's class: "<Pellmar::Gameplay::Item> message". The sender is `this`.
namespace CorvaneGames::Utils::DebugExtensions {

template <class Sender>
void Log(const Sender* sender, std::string_view message) {
  if (Engine::Log::IsEnabled()) Engine::Log::Info("<{}> {}", FullNameOf(typeid(*sender)), message);
}

template <class Sender>
void LogError(const Sender* sender, std::string_view message) {
  if (Engine::Log::IsEnabled()) Engine::Log::Error("<{}> {}", FullNameOf(typeid(*sender)), message);
}

/// A flag as log lines spell it.
inline const char* FlagText(bool flag) {
  return flag ? "True" : "False";
}

}  // namespace CorvaneGames::Utils::DebugExtensions
