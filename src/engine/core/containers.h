#pragma once

#include <algorithm>
#include <deque>
#include <list>
#include <stdexcept>
#include <utility>

namespace Pellmar::Engine {

/// A list whose entries keep their address while it grows at the end, for records that others point into.
template <class T>
using StableList = std::deque<T>;

/// A small map that is walked in insertion order. Its entries keep their address until they are erased.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

  /// Null when the key is missing.
  const Value* Find(const Key& key) const {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    return found == entries_.end() ? nullptr : &found->second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }
  const Value& At(const Key& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("The map has no such key");
  }
  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    return entries_.emplace_back(key, Value{}).second;
  }
  bool Erase(const Key& key) {
    return entries_.remove_if([&](const Entry& entry) { return entry.first == key; }) > 0;
  }

  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::list<Entry> entries_;
};

}  // namespace Pellmar::Engine
