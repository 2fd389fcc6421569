#pragma once

#include "core/extensions/seeded_random.h"

namespace CorvaneGames::Utils {

/// A row of a table that gives each key a range of counts, both ends included.
template <class T>
struct Distribution {
  T Key{};
  int MinCount = 0;
  int MaxCount = 0;

  /// A fresh draw from the shared generator.
  int Count() const { return Random::Range(MinCount, std::min(MaxCount, std::numeric_limits<int>::max() - 1) + 1); }

  PELLMAR_FIELDS(Key, MinCount, MaxCount)
};

namespace DistributionExtensions {

/// A count from the first row that has the key; 0 and an error line when none has.
template <class Table, class T>
int Evaluate(const Table& table, const T& key, int seed = ClockSeed) {
  ApplySeed(seed);
  for (const Distribution<T>& row : table) {
    if (row.Key == key) return row.Count();
  }
  Log::Error("The distribution has no entry for the key {}.", ToData(key).ToJson(Data::EnumStyle::Names));
  return 0;
}

}  // namespace DistributionExtensions
}  // namespace CorvaneGames::Utils
