#pragma once

#include <algorithm>
#include <iterator>

#include "core/extensions/seeded_random.h"

namespace CorvaneGames::Utils {

/// The picks throw std::out_of_range when there is nothing to pick from.
namespace ListExtensions {

template <class List, class T>
bool Contains(const List& list, const T& item) {
  return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

/// True when the item was not there yet.
template <class List>
bool AddUnique(List& list, const typename List::value_type& item) {
  if (Contains(list, item)) return false;
  list.push_back(item);
  return true;
}

template <class List, class Items = List>
void AddRangeUnique(List& list, const Items& items) {
  for (const auto& item : items) AddUnique(list, item);
}

template <class T>
std::vector<T> ElementToList(T value) {
  return {std::move(value)};
}

/// Moves the first element to the end.
template <class List>
List& Rotate(List& list) {
  if (!list.empty()) std::rotate(list.begin(), std::next(list.begin()), list.end());
  return list;
}

/// The element at `index` modulo the length.
template <class List>
const typename List::value_type& GetItemInDistriubution(const List& list, int index) {
  if (list.empty()) throw std::out_of_range("The list is empty.");
  return list.at(index % static_cast<int>(list.size()));
}

/// An index from `start` up to but not including `end`; a negative bound means none. Equal bounds give that index.
int RandomIndex(int count, int start, int end, int seed);

template <class List>
typename List::value_type RandomItem(const List& list, int start = -1, int end = -1, int seed = ClockSeed) {
  return *std::next(list.begin(), RandomIndex(static_cast<int>(list.size()), start, end, seed));
}

/// The distinct items that are not excluded, in order.
template <class List, class Excluded = List>
std::vector<typename List::value_type> Except(const List& list, const Excluded& excluded) {
  std::vector<typename List::value_type> rest;
  for (const auto& item : list) {
    if (!Contains(excluded, item)) AddUnique(rest, item);
  }
  return rest;
}

/// Draws from `Except(list, excluded)`, or from the whole list when that is empty.
template <class List, class Excluded = List>
typename List::value_type RandomItem(const List& list, int start, int end, int seed, const Excluded& excluded) {
  const auto rest = Except(list, excluded);
  return rest.empty() ? RandomItem(list, start, end, seed) : RandomItem(rest, start, end, seed);
}

/// The same without falling back on the whole list.
template <class List, class Excluded = List>
typename List::value_type RandomItemOfSequence(const List& list, int start, int end, int seed,
                                               const Excluded& excluded) {
  return RandomItem(Except(list, excluded), start, end, seed);
}

}  // namespace ListExtensions

namespace ListExtension {

/// Unpredictable, and leaves the shared generator alone.
template <class List>
void Shuffle(List& list) {
  if (list.size() < 2) return;
  RandomStream random(Entropy::NextSeed());
  for (int count = static_cast<int>(list.size()); count >= 2; --count) {
    std::iter_swap(list.begin() + count - 1, list.begin() + random.Range(0, count));
  }
}

}  // namespace ListExtension
}  // namespace CorvaneGames::Utils
