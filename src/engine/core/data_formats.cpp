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

#include "engine/core/data.h"
#include "engine/core/json_error.h"

namespace Pellmar::Engine {
namespace {

using Json = nlohmann::ordered_json;

/// JSON can come from outside, and must not be able to overflow the stack.
constexpr int MaxJsonDepth = 64;

class YamlBuilder : public YAML::EventHandler {
 public:
  explicit YamlBuilder(const std::string& file) : file_(std::make_shared<const std::string>(file)) {}

  Data TakeResult() { return std::move(result_); }

  void OnDocumentStart(const YAML::Mark& /*mark*/) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Placed({}, mark), anchor); }
  void OnAlias(const YAML::Mark& /*mark*/, YAML::anchor_t anchor) override { Add(anchors_[anchor], 0); }
  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& text) override {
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
    std::optional<Data> Key;
    /// What the merge key "<<" brought in.
    Data Inherited;
  };

  Data Placed(Data data, const YAML::Mark& mark) const { return std::move(data.At(file_, mark.line + 1)); }

  void Close() {
    Open closed = std::move(open_.back());
    open_.pop_back();
    if (closed.Inherited.IsMap()) {
      closed.Inherited.At(closed.Container).Merge(closed.Container);
      closed.Container = std::move(closed.Inherited);
    }
    Add(std::move(closed.Container), closed.Anchor);
  }

  void Add(Data value, YAML::anchor_t anchor) {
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
    const Data key = *std::exchange(map.Key, std::nullopt);
    if (key.AsString() == "<<") return map.Inherited.Merge(value);
    if (map.Container.Find(key.AsString()) != nullptr) key.Fail(fmt::format("\"{}\" is given twice", key.AsString()));
    map.Container.Set(key.AsString(), std::move(value)).At(key);
  }

  std::shared_ptr<const std::string> file_;
  std::vector<Open> open_;
  std::map<YAML::anchor_t, Data> anchors_;
  Data result_;
};

Data FromJson(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) return json.get<double>();
  if (json.is_number_integer()) return json.get<std::int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_null()) return {};
  Data data = json.is_array() ? Data::List() : Data::Map();
  if (json.is_array()) {
    for (const Json& item : json) data.Push(FromJson(item));
  } else {
    for (const auto& [key, value] : json.items()) data.Set(key, FromJson(value));
  }
  return data;
}

}  // namespace

struct JsonWriter {
  static Json Convert(const Data& data, Data::EnumStyle enums) {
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
        if (!std::isfinite(data.number_)) {
          out += "null";
          return;
        }
        std::array<char, 64> digits{};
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
    const bool plain = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
    if (!plain) {
      out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
      return;
    }
    out += '"';
    out += text;
    out += '"';
  }
};

Data Data::ParseYaml(const std::string& text, const std::string& file) {
  const std::string name = file.empty() ? "<text>" : file;
  try {
    std::istringstream stream(text);
    YamlBuilder builder(name);
    YAML::Parser(stream).HandleNextDocument(builder);
    return builder.TakeResult();
  } catch (const YAML::Exception& error) {
    throw DataError(fmt::format("{}:{}: {}", name, error.mark.line + 1, error.msg));
  }
}

Data Data::ParseJson(std::string_view text) {
  std::vector<std::string> keys;  // By depth; empty for a list.
  const auto path = [&keys] {
    std::erase(keys, "");
    return fmt::to_string(fmt::join(keys, "."));
  };
  const auto follow = [&](int depth, Json::parse_event_t event, Json& value) {
    if (depth > MaxJsonDepth) throw JsonError("The JSON is nested too deeply", path(), 0, 0);
    keys.resize(depth);
    if (event == Json::parse_event_t::key) keys.back() = value.get<std::string>();
    return true;
  };
  try {
    return FromJson(Json::parse(text, follow));
  } catch (const Json::parse_error& error) {
    const std::string_view read = text.substr(0, error.byte);
    throw JsonError(error.what(), path(), static_cast<int>(std::ranges::count(read, '\n')) + 1,
                    static_cast<int>(read.size() - (read.rfind('\n') + 1)));
  } catch (const Json::exception& error) {
    throw JsonError(error.what(), path(), 0, 0);
  }
}

std::string Data::ToJson(EnumStyle enums, int indent) const {
  if (indent >= 0) return JsonWriter::Convert(*this, enums).dump(indent, ' ', false, Json::error_handler_t::replace);
  std::string text;
  JsonWriter::Write(*this, enums, text);
  return text;
}

}  // namespace Pellmar::Engine
