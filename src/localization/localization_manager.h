#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/namespaces.h"

namespace CorvaneFramework::Tessiv {

PELLMAR_ENUM(SupportedLanguages, en, pt_BR, zh, nl, fi, fr, de, id, it, ja, ko, pt_PT, es, ru, tr, vi, ar, hi, th)

/// One language's messages, read from lines of a code, a tab and a message. A code keeps its first message.
class IdiomData {
 public:
  IdiomData(std::string language_name, std::string_view text);

  void Add(std::string_view text);
  /// "?" when the code is missing.
  std::string GetMessage(std::string_view code) const;
  /// Codes ignore case and spaces.
  static std::string StandarizeString(std::string_view text);

  std::string language;

 private:
  std::map<std::string, std::string> messageCodesToMessages;
};

/// The rating screen's messages, which are kept apart from `Tessiv` in one tab-separated file for each language.
namespace LocalizationManager {

/// Reads the folder's "<language>.tsv" files.
void AddLocalization(std::string_view folder);
void FindDeviceLanguage();
std::string CurrentLanguage();
/// Only to a language that has a table.
void ForceLanguage(const std::string& language);
std::string GetMessage(const std::string& language, const std::string& code);
std::string GetMessage(const std::string& code, bool remove_new_line);
/// A literal code would otherwise be taken for the flag above.
inline std::string GetMessage(const std::string& language, const char* code) {
  return GetMessage(language, std::string(code));
}

}  // namespace LocalizationManager
}  // namespace CorvaneFramework::Tessiv
