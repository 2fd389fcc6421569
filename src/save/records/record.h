#pragma once

#include <algorithm>
#include <list>

#include "core/namespaces.h"
#include "engine/time/time_span.h"

// What the records of the save are written with. In every merge, `this` is the live record and `other` the incoming
// one.
namespace Pellmar::Save {

template <class T>
void TakeLarger(T& value, const T& other) {
  value = std::max(value, other);
}

/// Raises `value` to `least` when it is below; true when it was. For stored counts that the game never lets fall
/// so low.
template <class T>
bool RaiseTo(T& value, const std::type_identity_t<T>& least) {
  if (value >= least) return false;
  value = least;
  return true;
}

/// Whether `other` is a later date text than `stamp`. One that does not parse is older than any that does.
bool IsLaterStamp(const std::string& other, const std::string& stamp);
/// Replaces `stamp` when `other` is later, and tells whether it did.
bool TakeLaterStamp(std::string& stamp, const std::string& other);
/// Rewrites a date that an old version stored in the device's own format; a text that is none stays.
void FixStamp(std::string& stamp);
/// Moves a stored time back by `span`, stopping at the calendar's start; an empty or unreadable stamp stays.
void MoveStampBack(std::string& stamp, TimeSpan span);
/// A stored length of time, counted in `unit`s; zero, with a warning, when no time span can hold it.
TimeSpan StoredSpan(double count, TimeSpan unit);

/// The first entry whose `key` field has the value, or null.
template <class List, class Entry, class Key>
auto* FindEntry(List& list, Key Entry::* key, const std::type_identity_t<Key>& value) {
  const auto found = std::ranges::find(list, value, key);
  return found != list.end() ? &*found : nullptr;
}

/// The same, appending a fresh entry with that key when there is none.
template <class Entry, class Key>
Entry& FindOrAddEntry(StableList<Entry>& list, Key Entry::* key, const std::type_identity_t<Key>& value) {
  if (Entry* found = FindEntry(list, key, value)) return *found;
  Entry& added = list.emplace_back();
  added.*key = value;
  return added;
}

/// Null when out of range.
template <class List>
auto* EntryAt(List& list, int index) {
  return index >= 0 && index < std::ssize(list) ? &*std::next(list.begin(), index) : nullptr;
}

template <class List, class Entry>
int SumOf(const List& list, int Entry::* field) {
  int sum = 0;
  for (const Entry& entry : list) sum += entry.*field;
  return sum;
}

/// A record whose stored form also carries computed values, for information; reading passes over them.
template <class T>
concept HasTotals = requires(const T& record, Data& stored) { record.WriteTotals(stored); };

}  // namespace Pellmar::Save

namespace Pellmar::Engine {

template <Record T>
  requires Save::HasTotals<T>
struct Codec<T> {
  static void Read(const Data& data, T& value, const ReadContext& context) {
    FieldsOfRecord(value).Read(data, context, typeid(T));
  }
  static Data Write(const T& value) {
    Data stored = FieldsOfRecord(const_cast<T&>(value)).Write();
    value.WriteTotals(stored);
    return stored;
  }
};

template <class T>
struct Codec<std::list<T>> : ListCodec<std::list<T>> {};

}  // namespace Pellmar::Engine
