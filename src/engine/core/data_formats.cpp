// The YAML and JSON forms of `Data`.
#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "engine/core/data.h"
#include "engine/core/json_error.h"

namespace Pellmar::Engine {
namespace {

using Json = nlohmann::ordered_json;

/// A map looks up a repeated key by walking its members until it has this many.
constexpr std::size_t SmallMap = 16;

// Builds a tree from the parser's events with a stack of open containers. A start event pushes
// one, and an end event pops it and gives it to `Add`, which puts it into the container below.
// What arrives while the stack is empty is the result.
class YamlBuilder : public YAML::EventHandler {
 public:
  explicit YamlBuilder(const std::string& file) : file_(std::make_shared<const std::string>(file)) {}

  Data TakeResult() { return std::move(result_); }

  void OnDocumentStart(const YAML::Mark& /*mark*/) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Placed({}, mark), anchor); }
  // Adds a copy of the anchored value, which keeps the place where it was first written. Anchor 0
  // means none, so the copy is not stored again.
  void OnAlias(const YAML::Mark& /*mark*/, YAML::anchor_t anchor) override { Add(anchors_[anchor], 0); }
  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& text) override {
    // The parser gives the tag "!" to scalars that are not plain, so a quoted "12" stays text
    // while a bare 12 becomes a number.
    const bool quoted = tag == "!";
    Add(Placed(quoted ? Data(text) : Data::Scalar(text), mark), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value /*style*/) override {
    open_.push_back({Placed(Data::List(), mark), anchor, {}, {}});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value /*style*/) override {
    open_.push_back({Placed(Data::Map(), mark), anchor, {}, {}});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

 private:
  struct Open {
    Data Container;
    YAML::anchor_t Anchor = 0;
    // Set between the event of a key and that of its value; it tells `Add` which of the two comes
    // next.
    std::optional<Data> Key;
    /// What the merge key "<<" brought in.
    Data Inherited;
  };

  // The parser counts lines from 0.
  Data Placed(Data data, const YAML::Mark& mark) const { return std::move(data.At(file_, mark.line + 1)); }

  void Close() {
    Open closed = std::move(open_.back());
    // Popped before `Add`, which takes the last open container for the parent.
    open_.pop_back();
    // The map's own entries are laid over the inherited ones, so they win wherever "<<" stands:
    // {a: 1, b: 2} merged into a map with b: 3 gives {a: 1, b: 3}. The result takes the place of
    // the map itself, not that of the anchored one.
    if (closed.Inherited.IsMap()) {
      closed.Inherited.At(closed.Container).Merge(closed.Container);
      closed.Container = std::move(closed.Inherited);
    }
    Add(std::move(closed.Container), closed.Anchor);
  }

  void Add(Data value, YAML::anchor_t anchor) {
    // Stored before the value is moved on. A container gets here only once it is closed, so its
    // anchor holds the finished content.
    if (anchor != 0) anchors_[anchor] = value;
    if (open_.empty()) {
      result_ = std::move(value);
    } else if (open_.back().Container.IsList()) {
      open_.back().Container.Push(std::move(value));
    } else if (!open_.back().Key) {
      open_.back().Key = std::move(value);
    } else {
      AddEntry(open_.back(), std::move(value));
    }
  }

  static void AddEntry(Open& map, Data value) {
    // Emptied at once, so that the next event is taken as a key.
    const Data key = *std::exchange(map.Key, std::nullopt);
    // `Inherited` starts as null, so the first merge takes the value whole.
    if (key.AsString() == "<<") return map.Inherited.Merge(value);
    if (map.Container.Find(key.AsString()) != nullptr) key.Fail(fmt::format("\"{}\" is given twice", key.AsString()));
    // The value takes the place of its key, so an error about a nested block points at the line
    // that names it.
    map.Container.Set(key.AsString(), std::move(value)).At(key);
  }

  std::shared_ptr<const std::string> file_;
  std::vector<Open> open_;
  std::map<YAML::anchor_t, Data> anchors_;
  Data result_;
};

}  // namespace

// Has two paths, `Convert` for indented text and `Write` for one line. Both decide alike for each
// kind, so a change to one belongs in the other too.
struct JsonWriter {
  static Json Convert(const Data& data, Data::EnumStyle enums) {
    // A number read from YAML also keeps its text, but it has a file, which an enumerator made in
    // code lacks. Without that test, 12 from a file would be written as the string "12".
    const bool named = enums == Data::EnumStyle::Names && !data.text_.empty() && !data.file_;
    if (data.kind_ == Data::Kind::Int) return named ? Json(data.text_) : Json(data.integer_);
    if (data.IsNumber()) return data.number_;
    if (data.IsBool()) return data.AsBool();
    if (data.IsString()) return data.text_;
    if (data.IsNull()) return nullptr;
    Json json = data.IsList() ? Json::array() : Json::object();
    for (const Data& item : data.items_) json.push_back(Convert(item, enums));
    for (const auto& [key, value] : data.entries_) json[key] = Convert(value, enums);
    return json;
  }

  /// The same text as `Convert(...).dump()` on one line, written straight from the data: a player's record is written
  /// often and is large. A map's keys are unique, as `Set` keeps them.
  static void Write(const Data& data, Data::EnumStyle enums, std::string& out) {
    const bool named = enums == Data::EnumStyle::Names && !data.text_.empty() && !data.file_;
    switch (data.kind_) {
      case Data::Kind::Null:
        out += "null";
        return;
      case Data::Kind::Bool:
        out += data.AsBool() ? "true" : "false";
        return;
      case Data::Kind::Int:
        if (named) return WriteString(data.text_, out);
        out += fmt::format_int(data.integer_).c_str();
        return;
      case Data::Kind::Float: {
        // JSON has no infinity or NaN; the library writes null for them as well.
        if (!std::isfinite(data.number_)) {
          out += "null";
          return;
        }
        std::array<char, 64> digits{};
        // The library's own conversion keeps the text equal to that of `dump`, with 1.0 written as
        // "1.0". It adds no terminating zero, so the length comes from the returned end.
        const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), data.number_);
        out.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
        return;
      }
      case Data::Kind::String:
        return WriteString(data.text_, out);
      case Data::Kind::List:
        out += '[';
        for (std::size_t i = 0; i < data.items_.size(); ++i) {
          if (i > 0) out += ',';
          Write(data.items_[i], enums, out);
        }
        out += ']';
        return;
      case Data::Kind::Map:
        out += '{';
        for (std::size_t i = 0; i < data.entries_.size(); ++i) {
          if (i > 0) out += ',';
          WriteString(data.entries_[i].Key, out);
          out += ':';
          Write(data.entries_[i].Value, enums, out);
        }
        out += '}';
        return;
    }
  }

  /// Plain printable text goes as it is; anything to escape or check as UTF-8 goes through the library.
  static void WriteString(const std::string& text, std::string& out) {
    // Bytes of non-ASCII text fail this test whether `char` is signed or not.
    const bool plain = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
    if (!plain) {
      // Invalid UTF-8 is replaced instead of making `dump` throw.
      out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
      return;
    }
    out += '"';
    out += text;
    out += '"';
  }
};

Data Data::ParseYaml(const std::string& text, const std::string& file) {
  // Even unnamed text gets a file name, so values from YAML always have a file.
  const std::string name = file.empty() ? "<text>" : file;
  try {
    std::istringstream stream(text);
    YamlBuilder builder(name);
    // Reads only the first document. Empty text brings no events and leaves the result null.
    YAML::Parser(stream).HandleNextDocument(builder);
    return builder.TakeResult();
  } catch (const YAML::Exception& error) {
    // Only the parser's own errors are caught; a `DataError` from the builder already names its
    // place and passes through.
    throw DataError(fmt::format("{}:{}: {}", name, error.mark.line + 1, error.msg));
  }
}

/// Builds `Data` from the parser's events as they come, in time and memory that grow with the text alone, and keeps
/// to the limits.
class JsonReader {
 public:
  // Both are kept by reference and must outlive the reader, as they do in `ParseJson`.
  JsonReader(std::string_view text, const JsonLimits& limits) : text_(text), limits_(limits) {}

  Data TakeResult() { return std::move(result_); }

  // The handlers return true throughout, since false would end the parse; a refusal throws
  // instead.
  bool null() { return Add({}); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(Json::number_integer_t value) { return Add(std::int64_t{value}); }
  bool number_unsigned(Json::number_unsigned_t value) {
    // The library reports whole numbers without a minus sign here. Those above 9223372036854775807
    // do not fit and become the nearest double.
    return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) { return Add(double{value}); }
  bool string(Json::string_t& value) { return Add(std::move(value)); }
  bool binary(Json::binary_t& /*value*/) { return Add({}); }
  bool start_object(std::size_t /*size*/) { return Open(Data::Map()); }
  bool start_array(std::size_t /*size*/) { return Open(Data::List()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(Json::string_t& key) {
    // Inside a left-out value the last open container is an outer one, whose key must not be
    // overwritten.
    if (skipped_depth_ == 0) open_.back().Key = std::move(key);
    return true;
  }
  bool parse_error(std::size_t position, const std::string& /*token*/, const nlohmann::detail::exception& error) {
    const std::string_view read = text_.substr(0, position);
    throw JsonError(error.what(), Path(open_.size()), static_cast<int>(std::ranges::count(read, '\n')) + 1,
                    static_cast<int>(read.size() - (read.rfind('\n') + 1)));
  }

 private:
  struct Container {
    Data Value;
    /// Of the member being read.
    std::string Key;
    /// The members' positions, once the map has grown past `SmallMap`.
    std::unordered_map<std::string, std::size_t> Index;
    /// Entries beyond the limit came, and were left out.
    bool Full = false;
  };

  /// The keys that lead into the first `depth` open containers.
  std::string Path(std::size_t depth) const {
    std::vector<std::string_view> keys;
    for (std::size_t i = 0; i < depth; ++i) {
      // Lists have no key and add nothing, so an object in a list under "a" that is reading "b"
      // gives "a.b".
      if (!open_[i].Key.empty()) keys.emplace_back(open_[i].Key);
    }
    return fmt::to_string(fmt::join(keys, "."));
  }

  bool Open(Data container) {
    // Skipped levels count too, so left-out values cannot nest without bound. With a limit of 64,
    // the 65th level throws.
    if (std::ssize(open_) + skipped_depth_ >= limits_.MostDepth)
      throw JsonError("The JSON is nested too deeply", Path(open_.size()), 0, 0);
    // `Accept` is not asked while skipping, so the content of a left-out container is neither
    // counted nor reported.
    if (skipped_depth_ > 0 || !Accept()) {
      ++skipped_depth_;
      return true;
    }
    open_.push_back({.Value = std::move(container)});
    return true;
  }

  bool Close() {
    if (skipped_depth_ > 0) {
      --skipped_depth_;
      return true;
    }
    Container closed = std::move(open_.back());
    open_.pop_back();
    // Goes straight to `Place`, since `Open` has already counted this container.
    return Place(std::move(closed.Value));
  }

  bool Add(Data value) {
    if (skipped_depth_ > 0 || !Accept()) return true;
    return Place(std::move(value));
  }

  /// Whether the next value is kept: it is counted, unless its list or map is full.
  bool Accept() {
    // Tested before counting, so values that are left out do not use up `MostValues`.
    if (!open_.empty() && open_.back().Value.Size() >= limits_.MostEntries) return LeaveOut(open_.back());
    if (++values_ > limits_.MostValues)
      throw JsonError(fmt::format("The JSON holds more than {} values", limits_.MostValues), Path(open_.size()), 0, 0);
    return true;
  }

  bool LeaveOut(Container& full) {
    // The container has already been reported.
    if (full.Full) return false;
    // Leaves out the last container's own key, which names the member being dropped and not the
    // container.
    const std::string where = Path(open_.size() - 1);
    const std::string what =
        fmt::format("{} holds more than {} entries", where.empty() ? "The JSON" : where, limits_.MostEntries);
    if (limits_.LeftOut == nullptr) throw JsonError(what, where, 0, 0);
    limits_.LeftOut->push_back(what + "; the rest is left out");
    full.Full = true;
    return false;
  }

  bool Place(Data value) {
    if (open_.empty()) {
      result_ = std::move(value);
      return true;
    }
    Container& into = open_.back();
    if (into.Value.IsList()) {
      into.Value.items_.push_back(std::move(value));
      return true;
    }
    std::vector<Data::Entry>& entries = into.Value.entries_;
    if (const std::optional<std::size_t> found = Position(into)) {
      // As in a map of the game's own, the last of a repeated key counts and the first keeps its place.
      entries[*found].Value = std::move(value);
      return true;
    }
    // At the 17th different key the first 16 are indexed, and the new one gets position 16. From
    // then on each new key must enter the index before it is moved into its entry below.
    if (entries.size() >= SmallMap) {
      if (into.Index.empty()) {
        for (std::size_t i = 0; i < entries.size(); ++i) into.Index.emplace(entries[i].Key, i);
      }
      into.Index.emplace(into.Key, entries.size());
    }
    entries.push_back({std::move(into.Key), std::move(value)});
    // A moved-from string has no certain content, and `Path` takes any key left here for a member
    // being read.
    into.Key.clear();
    return true;
  }

  static std::optional<std::size_t> Position(const Container& map) {
    // An empty index means the map is still small enough to walk.
    if (!map.Index.empty()) {
      const auto found = map.Index.find(map.Key);
      return found == map.Index.end() ? std::nullopt : std::optional(found->second);
    }
    const auto found = std::ranges::find(map.Value.entries_, map.Key, &Data::Entry::Key);
    if (found == map.Value.entries_.end()) return std::nullopt;
    return found - map.Value.entries_.begin();
  }

  std::string_view text_;
  const JsonLimits& limits_;
  std::vector<Container> open_;
  /// How deep the reader is inside a value that is left out.
  int skipped_depth_ = 0;
  std::size_t values_ = 0;
  Data result_;
};

Data Data::ParseJson(std::string_view text, const JsonLimits& limits) {
  JsonReader reader(text, limits);
  // The result is not needed, as errors and broken limits throw. Text after the first value is an
  // error too.
  Json::sax_parse(text.begin(), text.end(), &reader);
  return reader.TakeResult();
}

std::string Data::ToJson(EnumStyle enums, int indent) const {
  // An indent of 0 still breaks lines, so only a negative one takes the direct path.
  if (indent >= 0) return JsonWriter::Convert(*this, enums).dump(indent, ' ', false, Json::error_handler_t::replace);
  std::string text;
  JsonWriter::Write(*this, enums, text);
  return text;
}

}  // namespace Pellmar::Engine
