#pragma once

#include "engine/core/codec.h"
#include "engine/core/log.h"
#include "engine/store/store.h"

namespace Pellmar::Platform {

/// A record that the store keeps as JSON; a new one when the entry is missing or cannot be read.
template <class T>
T ReadStoredRecord(std::string_view key) {
  T record;
  try {
    Engine::OverwriteFromJson(Engine::Store::GetString(key, "{}"), record);
  } catch (const Engine::DataError& error) {
    Engine::Log::Error("The entry {} cannot be read: {}", key, error.what());
  }
  return record;
}

template <class T>
void SaveStoredRecord(std::string_view key, const T& record) {
  Engine::Store::SetString(key, Engine::ToJson(record));
  Engine::Store::Save();
}

}  // namespace Pellmar::Platform
