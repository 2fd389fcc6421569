#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Pellmar::Engine {

struct PixelSize {
  int Width = 0;
  int Height = 0;
};

/// A program's arguments: `--option value`, `--switch`, and plain words. Whatever is wrong with them throws
/// `std::invalid_argument` with a line for the user.
class CommandLine {
 public:
  CommandLine(int count, const char* const* arguments, std::initializer_list<std::string_view> options,
              std::initializer_list<std::string_view> switches);

  bool Has(const std::string& name) const { return values_.contains(name); }
  std::string Text(const std::string& name, const std::string& fallback = {}) const;
  /// Reads "540x960".
  std::optional<PixelSize> Size(const std::string& name) const;
  const std::vector<std::string>& Words() const { return words_; }

 private:
  std::map<std::string, std::string> values_;
  std::vector<std::string> words_;
};

}  // namespace Pellmar::Engine
