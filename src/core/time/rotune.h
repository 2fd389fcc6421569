#pragma once

#include "core/namespaces.h"
#include "engine/time/date_time.h"

/// Windows of time that repeat on the calendar.
namespace CorvaneFramework::Rotune {

PELLMAR_ENUM(TimeType, Hour, Day, Month, Year)

struct CycleValue {
  TimeType CycleType = TimeType::Hour;
  /// Months and years count whole.
  float Value = 0;

  /// The date itself when the unit is unknown or the sum would leave the calendar.
  DateTime AddTo(DateTime date) const;
  /// Whether it can serve as a period.
  bool Advances(DateTime date) const { return AddTo(date) > date; }

  PELLMAR_FIELDS(CycleType, Value)
};

struct SimpleCycle {
  CycleValue Cycle;
  PELLMAR_FIELDS(Cycle)
};

/// A window of `Duration` begins every `Cycle`.
struct MultiCycle {
  CycleValue Cycle;
  CycleValue Duration;
  PELLMAR_FIELDS(Cycle, Duration)
};

struct CycleWindow {
  DateTime Start;
  DateTime End;
  /// The first window is number 1.
  int Count = 1;
  /// Whether UTC now lies in it.
  bool IsOpen = false;
};

/// With a period that does not advance, both stop where they are.
namespace RotuneExtentsions {

/// The first window that has not ended yet.
CycleWindow TryGetCycle(const MultiCycle& cycle, DateTime first_cycle_start);
/// The first date of the series that is not past.
DateTime TryGetCycle(const SimpleCycle& cycle, DateTime cycle_start);

}  // namespace RotuneExtentsions
}  // namespace CorvaneFramework::Rotune
