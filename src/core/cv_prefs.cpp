/*
 * Forwards each call to the engine's store under the same key, and follows a change to a single
 * key with a save, so a loop of setters saves once per value. Booleans go through the integer
 * calls as 1 or 0 and are therefore saved the same way.
 */
#include "core/cv_prefs.h"

#include "engine/store/store.h"

namespace CorvaneFramework::Core::CvPrefs {

namespace Store = Pellmar::Engine::Store;

bool HasKey(std::string_view key) {
  return Store::HasKey(key);
}

int GetInt(std::string_view key) {
  return Store::GetInt(key);
}

float GetFloat(std::string_view key) {
  return Store::GetFloat(key);
}

std::string GetString(std::string_view key) {
  return Store::GetString(key);
}

void SetInt(std::string_view key, int value) {
  Store::SetInt(key, value);
  Store::Save();
}

void SetFloat(std::string_view key, float value) {
  Store::SetFloat(key, value);
  Store::Save();
}

void SetString(std::string_view key, std::string value) {
  Store::SetString(key, std::move(value));
  Store::Save();
}

void DeleteKey(std::string_view key) {
  Store::DeleteKey(key);
  Store::Save();
}

void DeleteAll() {
  Store::DeleteAll();
}

}  // namespace CorvaneFramework::Core::CvPrefs
