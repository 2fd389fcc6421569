#pragma once

#include "core/namespaces.h"

/// Copies and comparisons of records through their described fields.
namespace CorvaneGames::Utils::ClassObject {

template <class T>
concept Serializable = requires(const T& value) { Codec<T>::Write(value); };

/// A copy that shares nothing with its source; fields that are not described start afresh.
template <Serializable T>
T Clone(const T& source) {
  T copy{};
  ReadData(ToData(source), copy, {.Lenient = true});
  return copy;
}

template <Serializable T>
std::string ToBinary(const T& value) {
  return ToJson(value);
}

template <Serializable T>
bool Compare(const T& left, const T& right) {
  return SameFields(left, right);
}

}  // namespace CorvaneGames::Utils::ClassObject
