/*
 * Sorts the arguments once, in the constructor, into named values and plain words, which the other
 * methods only read. A repeated name keeps its last value, and a switch is stored with an empty
 * one.
 */
#include "engine/host/command_line.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace Pellmar::Engine {
namespace {

// Both limits are allowed: 64x8192 passes, 63x960 does not.
constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

}  // namespace

CommandLine::CommandLine(int count, const char* const* arguments, std::initializer_list<std::string_view> options,
                         std::initializer_list<std::string_view> switches) {
  for (int i = 1; i < count; ++i) {
    const std::string word = arguments[i];
    if (std::ranges::count(switches, word) > 0) {
      values_[word] = "";
    } else if (std::ranges::count(options, word) > 0) {
      // The next word is taken whatever it looks like, even with a leading dash.
      if (++i == count) throw std::invalid_argument(fmt::format("{} needs a value", word));
      values_[word] = arguments[i];
    } else if (word.starts_with('-')) {
      throw std::invalid_argument(fmt::format("There is no option {}; try --help", word));
    } else {
      words_.push_back(word);
    }
  }
}

std::string CommandLine::Text(const std::string& name, const std::string& fallback) const {
  return Has(name) ? values_.at(name) : fallback;
}

std::optional<PixelSize> CommandLine::Size(const std::string& name) const {
  if (!Has(name)) return std::nullopt;
  std::istringstream text(Text(name));
  PixelSize size;
  char times = 0;
  // Reading 960 runs into the end of the text, so `eof` holds; `540x960p` leaves a letter over and
  // is refused.
  const bool read = text >> size.Width >> times >> size.Height && text.eof() && times == 'x';
  if (!read || std::min(size.Width, size.Height) < SmallestSide || std::max(size.Width, size.Height) > LargestSide) {
    throw std::invalid_argument(fmt::format("{} takes a size such as 540x960", name));
  }
  return size;
}

}  // namespace Pellmar::Engine
