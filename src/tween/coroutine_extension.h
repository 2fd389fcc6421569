#pragma once

#include "core/namespaces.h"

namespace Pellmar::CoroutineExtension {

inline void Kill(const RoutineHandle& handle) {
  handle.Stop();
}

/// Stops the routine of `handle` and starts another on `host`.
[[nodiscard]] inline RoutineHandle StartUnique(const RoutineHandle& handle, Component& host, Routine routine) {
  Kill(handle);
  return host.StartRoutine(std::move(routine));
}

}  // namespace Pellmar::CoroutineExtension
