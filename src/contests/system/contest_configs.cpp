/*
 * Turns the configured contest dates into the window that matters at a given moment, and looks up
 * player counts by type and round. ContestConfig asks each of its cycles for a window and keeps
 * the one that starts first; ContestConfigs finds the config of a type and passes the question on
 * to it. No result is kept between calls: a repeating cycle is counted forward from its configured
 * first window each time.
 */
#include "contests/system/contest_configs.h"

#include "core/time/rotune.h"
#include "core/time/time_extensions.h"
#include "save/records/record.h"

namespace Pellmar::Contest {
namespace {

/// Below this a period is taken for a mistake: stepping through it up to today could take minutes.
constexpr TimeSpan ShortestPeriod = TimeSpan::FromTicks(TimeSpan::TicksPerMinute);

TimeType UnitOf(ContestCycleType type) {
  if (type == ContestCycleType::Year) return TimeType::Year;
  return type == ContestCycleType::Month ? TimeType::Month : TimeType::Day;
}

}  // namespace

PELLMAR_REGISTER(ContestConfigs)

std::optional<ContestWindow> ContestCycle::TryGetStarEndDate(DateTime now) const {
  const auto start = TimeExtensions::TryParseDateTime(ContestStartTimestamp);
  const auto end = TimeExtensions::TryParseDateTime(ContestEndTimestamp);
  if (!start || !end) return std::nullopt;
  ContestWindow window{*start, *end};
  if (ContestCycleType == Contest::ContestCycleType::None) return window;

  const CycleValue period{UnitOf(ContestCycleType), Cycle};
  // With a period of seven days and a first window from 1 to 8 January, a call on 20 January steps
  // the end to the 15th and then the 22nd, and returns 15 to 22 January with Count 2.
  while (window.End < now) {
    const ContestWindow next{period.AddTo(window.Start), period.AddTo(window.End), window.Count + 1};
    // A period of zero or less is caught here too; without this check the end would never reach
    // `now` and the loop would not finish.
    if (next.End - window.End < ShortestPeriod) {
      Log::Error("<ContestConfigs>: The cycle \"{}\" does not advance", ContestCycleID);
      return std::nullopt;
    }
    window = next;
  }
  return window;
}

int ContestConfig::GetNumberOfPlayers(int round) const {
  if (const PlayerConfig* players = FindEntry(PlayerConfigs, &PlayerConfig::Round, round))
    return players->NumberOfPlayers;
  Log::Error("<ContestConfigs>: {} has no round {}", ContestType, round);
  return 0;
}

std::optional<ContestWindow> ContestConfig::TryGetNextContestCycle(DateTime now) const {
  std::optional<ContestWindow> earliest;
  for (const ContestCycle& cycle : ContestCycles) {
    const auto window = cycle.TryGetStarEndDate(now);
    if (window && (!earliest || window->Start < earliest->Start)) earliest = window;
  }
  return earliest;
}

const ContestConfig* ContestConfigs::GetContestConfig(ContestType type) const {
  return FindEntry(Configs, &ContestConfig::ContestType, type);
}

int ContestConfigs::GetNumberOfPlayers(ContestType type, int round) const {
  const ContestConfig* config = GetContestConfig(type);
  return config != nullptr ? config->GetNumberOfPlayers(round) : 0;
}

}  // namespace Pellmar::Contest
