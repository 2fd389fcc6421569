#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Pellmar::Engine {

/// Data of the wrong form. The message starts with its file and line when they are known.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What one JSON text may hold. JSON comes from outside: more than the game can use would cost time and memory for
/// nothing, and a deep nesting would overflow the stack.
struct JsonLimits {
  int MostDepth = 64;
  /// Entries of one list or map. More refuse the text, or are left out when `LeftOut` is given.
  std::size_t MostEntries = 10'000;
  /// Values of the whole text, lists and maps included.
  std::size_t MostValues = 200'000;
  /// Says where entries were left out, once for each list or map.
  std::vector<std::string>* LeftOut = nullptr;
};

/// A YAML or JSON value that knows where it was written. Maps keep their order. An `As...` of the wrong kind throws.
class Data {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Int, Float, String, List, Map };
  struct Entry;

  Data();
  Data(bool value);
  Data(std::int64_t value);
  Data(int value) : Data(std::int64_t{value}) {}
  Data(double value);
  Data(float value);
  Data(std::string value);
  Data(std::string_view value) : Data(std::string(value)) {}
  Data(const char* value) : Data(std::string(value)) {}
  Data(const Data& other);
  Data(Data&& other) noexcept;
  Data& operator=(const Data& other);
  Data& operator=(Data&& other) noexcept;
  ~Data();

  static Data List(std::vector<Data> items = {});
  static Data Map();
  static Data Map(std::initializer_list<Entry> entries);
  /// An integer that can also be written by name.
  static Data Enumerator(std::int64_t value, std::string_view name);
  /// Unquoted text: null, a flag or a number when it reads as one, and still readable as text.
  static Data Scalar(std::string text);

  /// Both throw `DataError`.
  static Data ParseYaml(const std::string& text, const std::string& file = {});
  /// Takes time in proportion to the text's length.
  static Data ParseJson(std::string_view text, const JsonLimits& limits = {});

  enum class EnumStyle { Numbers, Names };
  /// On one line unless `indent` is 0 or more.
  std::string ToJson(EnumStyle enums = EnumStyle::Numbers, int indent = -1) const;

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsNumber() const { return kind_ == Kind::Int || kind_ == Kind::Float; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }

  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;

  const std::vector<Data>& Items() const;
  /// Null counts as an empty map.
  const std::vector<Entry>& Entries() const;
  /// Of a list or map; else 0.
  std::size_t Size() const;
  /// Null when this is no map or lacks the key.
  const Data* Find(std::string_view key) const;
  const Data& operator[](std::string_view key) const;
  const Data& operator[](int index) const;

  /// Reads any type that has a `Codec` (codec.h).
  template <class T>
  T As() const;
  template <class T>
  T Get(std::string_view key, T fallback) const;

  void Push(Data item);
  Data& Set(std::string_view key, Data value);
  void Erase(std::string_view key);
  /// Maps merge key by key, at every depth; anything else is replaced.
  void Merge(const Data& overlay);

  /// "file:line", or empty.
  std::string Where() const;
  Data& At(std::shared_ptr<const std::string> file, int line);
  Data& At(const Data& other) { return At(other.file_, other.line_); }
  [[noreturn]] void Fail(std::string_view what) const;
  /// Fails on any other key.
  void ExpectKeys(std::initializer_list<std::string_view> known) const;

  /// Compares values, not places.
  bool operator==(const Data& other) const;

 private:
  friend struct JsonWriter;
  friend class JsonReader;

  Kind kind_ = Kind::Null;
  int line_ = 0;
  std::int64_t integer_ = 0;
  double number_ = 0;
  std::string text_;
  std::vector<Data> items_;
  std::vector<Entry> entries_;
  std::shared_ptr<const std::string> file_;
};

struct Data::Entry {
  std::string Key;
  Data Value;
};

}  // namespace Pellmar::Engine
