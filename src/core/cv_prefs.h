#pragma once

#include <string>
#include <string_view>

/// The key-value store, with every change but `DeleteAll` written to disk at once. A missing key reads as 0 or empty.
namespace CorvaneFramework::Core::CvPrefs {

bool HasKey(std::string_view key);
int GetInt(std::string_view key);
float GetFloat(std::string_view key);
std::string GetString(std::string_view key);
inline bool GetBool(std::string_view key) {
  return GetInt(key) != 0;
}

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
inline void SetBool(std::string_view key, bool value) {
  SetInt(key, value ? 1 : 0);
}
void DeleteKey(std::string_view key);
void DeleteAll();

}  // namespace CorvaneFramework::Core::CvPrefs
