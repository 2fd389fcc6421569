/*
 * Compares, rewrites and shifts the date texts that records store, and turns stored numbers into
 * time spans, with a fallback for unusable input.
 */
#include "save/records/record.h"

#include "core/time/time_extensions.h"

namespace Pellmar::Save {

bool IsLaterStamp(const std::string& other, const std::string& stamp) {
  // Both sides are optionals, and an empty one sorts below any value. Two unreadable texts compare
  // equal, so neither is later.
  return TimeExtensions::TryParseDateTime(other) > TimeExtensions::TryParseDateTime(stamp);
}

bool TakeLaterStamp(std::string& stamp, const std::string& other) {
  if (!IsLaterStamp(other, stamp)) return false;
  stamp = other;
  return true;
}

void FixStamp(std::string& stamp) {
  try {
    stamp = TimeExtensions::ConvertToInvariantDateTime(stamp);
  } catch (const std::invalid_argument& error) {
    // The conversion throws before the assignment, so the text is still the old one.
    Log::Warning(error.what());
  }
}

void MoveStampBack(std::string& stamp, TimeSpan span) {
  const std::optional<DateTime> time = TimeExtensions::TryParseDateTime(stamp);
  if (time) stamp = TimeExtensions::ToStringInvariant(time->AddClamped(-span));
}

TimeSpan StoredSpan(double count, TimeSpan unit) {
  try {
    return unit * count;
  } catch (const std::out_of_range& error) {
    Log::Warning("A stored time of {} is unusable: {}", count, error.what());
    return TimeSpan::Zero();
  }
}

}  // namespace Pellmar::Save
