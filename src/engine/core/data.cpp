/*
 * Keeps a value as a kind beside separate fields for number, text, items and entries, and reads,
 * edits, merges and compares it by that kind. Unquoted text keeps its spelling next to the number
 * or flag parsed from it, so one value can answer both as a number and as text. Errors go through
 * `Fail`, which puts the file and line in front when they are known.
 */
#include "engine/core/data.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace Pellmar::Engine {
namespace {

template <class Number>
bool ParseWhole(std::string_view text, Number& number) {
  // `from_chars` stops at the first character that does not fit, so the end must be checked too:
  // "12px" yields 12 but is refused. `number` may have been written even then.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

Data::Data() = default;
Data::Data(bool value) : kind_(Kind::Bool), integer_(value ? 1 : 0) {}
Data::Data(std::int64_t value) : kind_(Kind::Int), integer_(value) {}
Data::Data(double value) : kind_(Kind::Float), number_(value) {}
// Through its shortest text, so that 0.1F is written as 0.1.
Data::Data(float value) : Data(double{value}) {
  ParseWhole(fmt::to_string(value), number_);
}
Data::Data(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
Data::Data(const Data& other) = default;
Data::Data(Data&& other) noexcept = default;
Data& Data::operator=(const Data& other) {
  // Copies first and moves the copy in, so that a value can be assigned from one of its own items
  // or entries.
  return *this = Data(other);
}
Data& Data::operator=(Data&& other) noexcept = default;
Data::~Data() = default;

Data Data::List(std::vector<Data> items) {
  Data list;
  list.kind_ = Kind::List;
  list.items_ = std::move(items);
  return list;
}

Data Data::Map() {
  return Map({});
}

Data Data::Map(std::initializer_list<Entry> entries) {
  Data map;
  map.kind_ = Kind::Map;
  map.entries_ = entries;
  return map;
}

Data Data::Enumerator(std::int64_t value, std::string_view name) {
  Data data(value);
  data.text_ = name;
  return data;
}

Data Data::Scalar(std::string text) {
  // These become a plain null that keeps no text.
  if (text.empty() || text == "~" || text == "null") return {};
  // Starts as a string and changes kind only when the whole text parses. Whole numbers are tried
  // first: "12" is an Int, while "1.5" stops after the 1 and becomes a Float, as does a number too
  // large for 64 bits. "inf" parses as well, but is not finite and stays text.
  Data data(std::move(text));
  if (data.text_ == "true" || data.text_ == "false") {
    data.kind_ = Kind::Bool;
    data.integer_ = data.text_ == "true" ? 1 : 0;
  } else if (ParseWhole(data.text_, data.integer_)) {
    data.kind_ = Kind::Int;
  } else if (ParseWhole(data.text_, data.number_) && std::isfinite(data.number_)) {
    data.kind_ = Kind::Float;
  }
  return data;
}

bool Data::AsBool() const {
  if (!IsBool()) Fail("expected true or false");
  return integer_ != 0;
}

int Data::AsInt() const {
  if (!std::in_range<int>(AsInt64())) Fail("the number is out of range");
  return static_cast<int>(AsInt64());
}

std::int64_t Data::AsInt64() const {
  if (kind_ == Kind::Int) return integer_;
  // A Float such as 3.0 passes as 3. The bound stays below 2^63, about 9.22e18, beyond which the
  // cast is undefined; it also stops infinity, and NaN fails because it differs from itself.
  if (kind_ != Kind::Float || number_ != std::trunc(number_) || std::abs(number_) > 9e18)
    Fail("expected a whole number");
  return static_cast<std::int64_t>(number_);
}

float Data::AsFloat() const {
  if (std::abs(AsDouble()) > 3.4028235e38) Fail("the number is out of range");
  return static_cast<float>(AsDouble());
}

double Data::AsDouble() const {
  if (!IsNumber()) Fail(IsString() ? fmt::format("expected a number, not \"{}\"", text_) : "expected a number");
  return kind_ == Kind::Int ? static_cast<double>(integer_) : number_;
}

const std::string& Data::AsString() const {
  // Flags and numbers from `Scalar` and named enumerators carry text too, so 007 reads as "007"
  // here and as 7 in `AsInt`. An empty string is valid text.
  if (!IsString() && text_.empty()) Fail("expected text");
  return text_;
}

const std::vector<Data>& Data::Items() const {
  if (!IsList()) Fail("expected a list");
  return items_;
}

const std::vector<Data::Entry>& Data::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected a map");
  return entries_;
}

std::size_t Data::Size() const {
  return IsList() ? items_.size() : entries_.size();
}

const Data* Data::Find(std::string_view key) const {
  // The pointer leads into the vector, so adding or erasing a key can invalidate it.
  const auto found = std::ranges::find(entries_, key, &Entry::Key);
  return found == entries_.end() ? nullptr : &found->Value;
}

const Data& Data::operator[](std::string_view key) const {
  const Data* found = Find(key);
  if (found == nullptr) Fail(fmt::format("\"{}\" is missing", key));
  return *found;
}

const Data& Data::operator[](int index) const {
  if (index < 0 || std::cmp_greater_equal(index, Items().size())) Fail(fmt::format("the list has no entry {}", index));
  return items_[index];
}

void Data::Push(Data item) {
  if (IsNull()) kind_ = Kind::List;
  if (!IsList()) Fail("expected a list");
  items_.push_back(std::move(item));
}

Data& Data::Set(std::string_view key, Data value) {
  if (IsNull()) kind_ = Kind::Map;
  if (!IsMap()) Fail("expected a map");
  const auto found = std::ranges::find(entries_, key, &Entry::Key);
  // A replaced value keeps the key's place in the order.
  if (found != entries_.end()) return found->Value = std::move(value);
  entries_.push_back({std::string(key), std::move(value)});
  return entries_.back().Value;
}

void Data::Erase(std::string_view key) {
  std::erase_if(entries_, [key](const Entry& entry) { return entry.Key == key; });
}

void Data::Merge(const Data& overlay) {
  // A null overlay also replaces the whole value. With two maps, {a: 1, b: {c: 2}} merged with {b:
  // {d: 3}} gives {a: 1, b: {c: 2, d: 3}}.
  if (!IsMap() || !overlay.IsMap()) {
    *this = overlay;
    return;
  }
  for (const auto& [key, value] : overlay.entries_) {
    const auto found = std::ranges::find(entries_, key, &Entry::Key);
    if (found == entries_.end()) {
      entries_.push_back({key, value});
    } else {
      found->Value.Merge(value);
    }
  }
}

std::string Data::Where() const {
  return file_ ? fmt::format("{}:{}", *file_, line_) : "";
}

Data& Data::At(std::shared_ptr<const std::string> file, int line) {
  file_ = std::move(file);
  line_ = line;
  return *this;
}

void Data::Fail(std::string_view what) const {
  throw DataError(file_ ? fmt::format("{}: {}", Where(), what) : std::string(what));
}

void Data::ExpectKeys(std::initializer_list<std::string_view> known) const {
  for (const auto& [key, value] : Entries()) {
    if (std::ranges::count(known, key) == 0) {
      // Fails on the entry's value, so that the message gives its line and not that of the map.
      value.Fail(fmt::format("unknown key \"{}\"; there are {}", key, fmt::join(known, ", ")));
    }
  }
}

bool Data::operator==(const Data& other) const {
  // Two Ints are compared exactly, since as doubles 9007199254740993 and 9007199254740992 would be
  // equal. An Int and a Float compare as doubles, so 1 equals 1.0.
  if (kind_ == Kind::Int && other.kind_ == Kind::Int) return integer_ == other.integer_;
  if (IsNumber() && other.IsNumber()) return AsDouble() == other.AsDouble();
  if (kind_ != other.kind_) return false;
  if (IsBool()) return integer_ == other.integer_;
  if (IsString()) return text_ == other.text_;
  // Entries are compared in order: maps with the same keys in another order differ.
  return items_ == other.items_ && std::ranges::equal(entries_, other.entries_, [](const Entry& a, const Entry& b) {
           return a.Key == b.Key && a.Value == b.Value;
         });
}

}  // namespace Pellmar::Engine
