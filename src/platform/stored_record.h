#pragma once

#include "engine/core/codec.h"
#include "engine/core/log.h"
#include "engine/store/store.h"

namespace Pellmar::Platform {

/// A record that the store keeps as JSON; a new one when the entry is missing. What cannot be read is left out, and
/// the entry as stored is then set aside before anything writes over it.
template <class T>
T ReadStoredRecord(std::string_view key) {
  T record;
  if (!Engine::Store::HasKey(key)) return record;
  const std::string stored = Engine::Store::GetText(key);
  std::vector<std::string> unread;
  try {
    Engine::ReadData(Engine::Data::ParseJson(stored, {.LeftOut = &unread}), record,
                     {.Lenient = true, .Unread = &unread});
  } catch (const Engine::DataError& error) {
    record = T();
    unread.emplace_back(error.what());
  }
  if (unread.empty()) return record;
  for (const std::string& problem : unread) Engine::Log::Error("The entry {} cannot be read: {}", key, problem);
  Engine::Store::SetAside(key, stored);
  return record;
}

template <class T>
void SaveStoredRecord(std::string_view key, const T& record) {
  Engine::Store::SetString(key, Engine::ToJson(record));
  Engine::Store::Save();
}

}  // namespace Pellmar::Platform
