/*
 * Asks ICU for plural forms and grouped digits by language. Both go through one way of naming the
 * locale, and plural rules are loaded once per language and kept. Errors from ICU do not reach the
 * caller: plurals fall back to "other" and numbers to plain digits.
 */
#include "engine/text/numbers.h"

#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/strenum.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <memory>

namespace Pellmar::Engine {

namespace {

/// "pt_BR" is already a locale name; digits stay Western in every language, Arabic included.
icu::Locale LocaleOf(std::string_view language) {
  return icu::Locale::createFromName(fmt::format("{}@numbers=latn", language).c_str());
}

// Null when ICU fails, and that is kept too, so a failed language is not loaded again. The map
// owns the rules, and its entries never move, so the pointer stays good.
const icu::PluralRules* RulesOf(std::string_view language) {
  static std::map<std::string, std::unique_ptr<icu::PluralRules>, std::less<>> rules;
  auto found = rules.find(language);
  if (found == rules.end()) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::PluralRules> made(icu::PluralRules::forLocale(LocaleOf(language), status));
    if (U_FAILURE(status)) made.reset();
    found = rules.emplace(std::string(language), std::move(made)).first;
  }
  return found->second.get();
}

std::string Utf8(const icu::UnicodeString& text) {
  std::string bytes;
  text.toUTF8String(bytes);
  return bytes;
}

}  // namespace

// ICU is given 32 bits here. Without the clamp 4,294,967,297 would wrap to 1 and read as "one" in
// English.
std::string PluralCategory(std::string_view language, long long count) {
  const icu::PluralRules* rules = RulesOf(language);
  return rules == nullptr
             ? "other"
             : Utf8(rules->select(static_cast<int32_t>(std::clamp<long long>(count, INT32_MIN, INT32_MAX))));
}

std::vector<std::string> PluralCategories(std::string_view language) {
  std::vector<std::string> categories;
  const icu::PluralRules* rules = RulesOf(language);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::StringEnumeration> keywords(rules == nullptr ? nullptr : rules->getKeywords(status));
  // The enumeration owns each keyword only until the next step, so it is copied at once. Without
  // rules the loop is skipped and "other" is added below.
  for (const icu::UnicodeString* keyword = keywords ? keywords->snext(status) : nullptr;
       keyword != nullptr && U_SUCCESS(status); keyword = keywords->snext(status)) {
    categories.push_back(Utf8(*keyword));
  }
  if (std::ranges::find(categories, "other") == categories.end()) categories.emplace_back("other");
  return categories;
}

std::string GroupedNumber(std::string_view language, long long number) {
  UErrorCode status = U_ZERO_ERROR;
  // ICU calls do nothing once `status` holds a failure, so one check at the end covers the chain.
  const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(LocaleOf(language))
                                      .formatInt(static_cast<int64_t>(number), status)
                                      .toString(status);
  return U_FAILURE(status) ? std::to_string(number) : Utf8(text);
}

}  // namespace Pellmar::Engine
