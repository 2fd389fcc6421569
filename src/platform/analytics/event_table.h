#pragma once

#include <string>
#include <variant>

#include "engine/core/containers.h"
#include "engine/time/date_time.h"

namespace Pellmar::Platform {

using EventCounts = Engine::OrderedMap<std::string, int>;
using EventValue = std::variant<int, float, double, bool, std::string, Engine::DateTime, EventCounts>;
/// The parameters of an analytics event, in the order they were added.
using EventTable = Engine::OrderedMap<std::string, EventValue>;

/// Flags read "True" and "False", and counts "Undo=1,Magnet=2".
std::string ToText(const EventValue& value);

}  // namespace Pellmar::Platform
