#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pellmar::Engine {

/// The plural form that a language gives a noun after `count`: "zero", "one", "two", "few", "many" or "other", by the
/// language's own rules. A language the rules don't know reads every count as "other".
std::string PluralCategory(std::string_view language, long long count);
/// Every form that the language tells apart, "other" always among them.
std::vector<std::string> PluralCategories(std::string_view language);

/// `number` with its digits grouped as the language writes them (10,000, 10.000, 10 000), always in Western digits.
std::string GroupedNumber(std::string_view language, long long number);

}  // namespace Pellmar::Engine
