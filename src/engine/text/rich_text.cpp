/*
 * Turns UTF-8 with tags into code points that each carry a look. Parse steps from one '>' to the
 * next, and a Parser keeps open tints and scales on two stacks, whose tops give the look of
 * whatever is appended. A bracketed stretch that Apply refuses goes in as ordinary characters.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "engine/core/assets.h"
#include "engine/text/utf8.h"

namespace Pellmar::Engine {
namespace {

// A bare number is measured against `size`: "60" in a text of size 40 gives 1.5, as "150%" does.
// Unreadable input leaves `number` at 0 and so gives nothing.
std::optional<float> ParseScale(std::string_view text, float size) {
  float number = 0;
  const char* end = std::from_chars(text.data(), text.data() + text.size(), number).ptr;
  const std::string_view unit(end, text.data() + text.size());
  if (!(number > 0) || size <= 0 || (!unit.empty() && unit != "%")) return std::nullopt;
  return number / (unit.empty() ? size : 100);
}

class Parser {
 public:
  explicit Parser(float size) : size_(size) {}

  void Append(std::string_view text) {
    result_.Characters += DecodeUtf8(text);
    // Only the new characters are filled in; earlier ones keep their looks.
    result_.Looks.resize(result_.Characters.size(), {tints_.back(), scales_.back()});
  }

  /// False when the text between the brackets is no tag.
  bool Apply(std::string_view tag) {
    const std::size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
    if (value.size() > 1 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);

    if (name == "color") return Open(tints_, Theme::TryColorOf(value));
    if (name == "size") return Open(scales_, ParseScale(value, size_));
    if (tag == "/color") return Close(tints_);
    if (tag == "/size") return Close(scales_);
    if (tag == "br") Append("\n");
    return tag == "br";
  }

  RichText Take() { return std::move(result_); }

 private:
  static bool Open(auto& stack, const auto& value) {
    if (value) stack.emplace_back(*value);
    return value.has_value();
  }
  static bool Close(auto& stack) {
    // The bottom entry stays, because Append reads back() and a stray closing tag may come at any
    // time.
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  float size_;
  RichText result_;
  std::vector<std::optional<Color>> tints_{std::nullopt};
  std::vector<float> scales_{1};
};

}  // namespace

RichText RichText::Parse(std::string_view text, float size) {
  Parser parser(size);
  for (std::size_t close = 0; (close = text.find('>')) != std::string_view::npos; text.remove_prefix(close + 1)) {
    // Without a '<' before it, rfind gives npos and `open` becomes `close`, so the '>' is plain
    // text. With several, the last one counts: in "1 < 2 <br>" the tag is "br".
    const std::size_t open = std::min(text.rfind('<', close), close);
    parser.Append(text.substr(0, open));
    if (open == close || !parser.Apply(text.substr(open + 1, close - open - 1))) {
      parser.Append(text.substr(open, close - open + 1));
    }
  }
  parser.Append(text);
  return parser.Take();
}

RichText RichText::Plain(std::string_view text) {
  Parser parser(1);
  parser.Append(text);
  return parser.Take();
}

}  // namespace Pellmar::Engine
