/*
 * Reads described values out of Data and writes them back, from plain numbers to whole objects. An
 * object goes through a FieldList, which pairs the names in its description with the addresses of
 * its members and hands each entry of a map to the reader of the field so named. That reader is a
 * Codec again, so nested objects come back the same way. The ReadContext decides whether an entry
 * that does not fit throws or is passed over.
 */
#include "engine/core/codec.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "engine/core/assets.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"

namespace Pellmar::Engine {
namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// Removes the text up to the next `separator` from `rest`, and returns it.
std::string_view TakeUpTo(std::string_view& rest, char separator) {
  // The last piece has no separator, so both the end and the cut are held to the size: "A, B"
  // gives "A" and leaves " B", then gives "B" and leaves nothing.
  const std::size_t end = std::min(rest.find(separator), rest.size());
  const std::string_view taken = Trimmed(rest.substr(0, end));
  rest.remove_prefix(std::min(end + 1, rest.size()));
  return taken;
}

// Works on a copy, so an error on a later axis leaves `value` untouched. A map may name only some
// axes: {y: 2} read over (1, 1, 1) gives (1, 2, 1). A list must have exactly `Size` numbers.
template <int Size>
void ReadVector(const Data& data, glm::vec<Size, float>& value) {
  constexpr std::array AxisNames{"x", "y", "z", "w"};
  if (data.IsList() && data.Size() != Size) data.Fail(fmt::format("expected {} numbers", Size));
  auto read = value;
  for (int axis = 0; axis < Size; ++axis) {
    read[axis] =
        data.IsMap() ? data.Get(AxisNames.at(axis), read[axis]) : (data.IsList() ? data[axis] : data).AsFloat();
  }
  value = read;
}

}  // namespace

// Counts as the language does: "Idle, Run = 4, Jump" gives 0, 4 and 5. Base 0 also takes
// hexadecimal, so "0x10" is 16. A value has to start with a number, since stoi throws on a name.
EnumInfo::EnumInfo(std::string_view name, std::string_view declaration) : name_(name) {
  int next = 0;
  while (!declaration.empty()) {
    std::string_view entry = TakeUpTo(declaration, ',');
    const std::string_view entry_name = TakeUpTo(entry, '=');
    if (!entry.empty()) next = std::stoi(std::string(entry), nullptr, 0);
    entries_.push_back({std::string(entry_name), next++});
  }
}

// A value without a name comes back as its decimal digits; of two names for one value, the first
// wins.
std::string EnumInfo::NameOf(int value) const {
  const auto found = std::ranges::find(entries_, value, &Entry::Value);
  return found == entries_.end() ? std::to_string(value) : found->Name;
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::Name);
  return found == entries_.end() ? std::nullopt : std::optional(found->Value);
}

// Add calls this once per member, from left to right, and `names` shrinks each time, so the names
// must stand in the order of the members. Each name is a view into that text, which has to outlive
// the list.
void FieldList::Append(std::string_view& names, void* address, const std::type_info& type,
                       decltype(Field::Reader) reader, decltype(Field::Writer) writer) {
  fields_.push_back({TakeUpTo(names, ','), address, &type, reader, writer});
}

// Searches from the back: bases come first, so a field of a derived class hides one of the same
// name in its base.
const Field* FieldList::Find(std::string_view name) const {
  const auto found =
      std::find_if(fields_.rbegin(), fields_.rend(), [name](const Field& field) { return field.Name == name; });
  return found == fields_.rend() ? nullptr : &*found;
}

void FieldList::Read(const Data& map, const ReadContext& context, const std::type_info& type) const {
  // Thrown for a nested object, this is caught by the lenient read of the field around it, which
  // then keeps its value. At the outermost level it reaches the caller.
  if (context.Lenient && !map.IsMap()) map.Fail("expected a map");
  for (const Data::Entry& entry : map.Entries()) Read(entry, context, type);
}

void FieldList::Read(const Data::Entry& entry, const ReadContext& context, const std::type_info& type) const {
  const Field* field = Find(entry.Key);
  if (field == nullptr) {
    // An unknown key is not added to `Unread`; only values that a known field could not read are.
    if (context.Lenient) return;
    std::string names;
    for (const Field& known : fields_) names += fmt::format(" {}", known.Name);
    entry.Value.Fail(fmt::format("{} has no field \"{}\"; it has:{}", SimpleNameOf(type), entry.Key, names));
  }
  try {
    field->Read(entry.Value, context);
  } catch (const DataError& error) {
    if (!context.Lenient) throw;
    Detail::NoteUnread(entry.Value, error, context);
  }
}

Data FieldList::Write() const {
  Data map = Data::Map();
  for (const Field& field : fields_) map.Set(field.Name, field.Write());
  return map;
}

// `typeid` gives the class of the live object, not Object, so errors name the real one.
void Codec<Object>::Read(const Data& data, Object& value, const ReadContext& context) {
  FieldsOf(value).Read(data, context, typeid(value));
}
Data Codec<Object>::Write(const Object& value) {
  // A FieldList holds plain addresses and so wants a mutable object; its writers take them as
  // const and change nothing.
  return FieldsOf(const_cast<Object&>(value)).Write();
}

void Codec<bool>::Read(const Data& data, bool& value, const ReadContext& /*context*/) {
  value = data.AsBool();
}
Data Codec<bool>::Write(const bool& value) {
  return value;
}

void Codec<float>::Read(const Data& data, float& value, const ReadContext& /*context*/) {
  value = data.AsFloat();
}
Data Codec<float>::Write(const float& value) {
  return value;
}

void Codec<double>::Read(const Data& data, double& value, const ReadContext& /*context*/) {
  value = data.AsDouble();
}
Data Codec<double>::Write(const double& value) {
  return value;
}

void Codec<std::string>::Read(const Data& data, std::string& value, const ReadContext& context) {
  value = data.IsNull() && !context.Lenient ? "" : data.AsString();
}
Data Codec<std::string>::Write(const std::string& value) {
  return value;
}

void Codec<Data>::Read(const Data& data, Data& value, const ReadContext& /*context*/) {
  value = data;
}
Data Codec<Data>::Write(const Data& value) {
  return value;
}

void Codec<Vec2>::Read(const Data& data, Vec2& value, const ReadContext& /*context*/) {
  ReadVector(data, value);
}
Data Codec<Vec2>::Write(const Vec2& value) {
  return Data::List({value.x, value.y});
}

void Codec<Vec3>::Read(const Data& data, Vec3& value, const ReadContext& /*context*/) {
  ReadVector(data, value);
}
Data Codec<Vec3>::Write(const Vec3& value) {
  return Data::List({value.x, value.y, value.z});
}

void Codec<Vec4>::Read(const Data& data, Vec4& value, const ReadContext& /*context*/) {
  ReadVector(data, value);
}
Data Codec<Vec4>::Write(const Vec4& value) {
  return Data::List({value.x, value.y, value.z, value.w});
}

void Codec<Quat>::Read(const Data& data, Quat& value, const ReadContext& /*context*/) {
  // A lone number is a turn about z: 90 gives (0, 0, 90). It has to be caught before the vector is
  // read, which would spread it over all three axes.
  value = FromEuler(data.IsNumber() ? Vec3(0, 0, data.AsFloat()) : data.As<Vec3>());
}
Data Codec<Quat>::Write(const Quat& value) {
  return ToData(ToEuler(value));
}

void Codec<Rect>::Read(const Data& data, Rect& value, const ReadContext& /*context*/) {
  // Read as a vector, so in a map z is the width and w the height.
  const auto numbers = data.As<Vec4>();
  value = {numbers.x, numbers.y, numbers.z, numbers.w};
}
Data Codec<Rect>::Write(const Rect& value) {
  return Data::List({value.X, value.Y, value.Width, value.Height});
}

void Codec<Color>::Read(const Data& data, Color& value, const ReadContext& /*context*/) {
  if (data.IsList()) {
    // The fourth channel may be left out and is then 1, fully opaque.
    value = {data[0].AsFloat(), data[1].AsFloat(), data[2].AsFloat(), data.Size() > 3 ? data[3].AsFloat() : 1};
    return;
  }
  // In YAML a # after a space starts a comment, so an unquoted colour arrives as null.
  if (data.IsNull()) data.Fail("expected a colour; \"#RRGGBB\" needs its quotes");
  // Theme::TryColorOf comes back here for an entry of the theme, so one named colour can build on
  // another.
  const std::optional<Color> color = Theme::TryColorOf(data.AsString());
  if (!color) data.Fail(fmt::format("\"{}\" is no colour", data.AsString()));
  value = *color;
}
Data Codec<Color>::Write(const Color& value) {
  return Data::List({value.R, value.G, value.B, value.A});
}

void Detail::NoteUnread(const Data& data, const DataError& error, const ReadContext& context) {
  if (context.Unread != nullptr && !data.IsNull()) context.Unread->emplace_back(error.what());
}

int Detail::ReadEnum(const Data& data, const EnumInfo& info) {
  // A number is taken as it stands, whether or not the enum has a name for it.
  if (data.IsNumber()) return data.AsInt();
  const std::optional<int> value = info.ValueOf(data.AsString());
  if (!value) data.Fail(fmt::format("{} has no value \"{}\"", info.Name(), data.AsString()));
  return *value;
}

Object* Detail::ReadReference(const Data& name, Node& origin, Node::Filter accepts, const std::type_info& type) {
  if (name.AsString() == "*") {
    // Starts at the own node and widens by one ancestor at a time, so the nearest scope with a
    // match wins.
    for (Ref<Node> scope = origin; scope; scope = scope->Parent()) {
      if (Object* found = scope->FirstBelow(accepts, Search::All)) return found;
    }
    name.Fail(fmt::format("no {} is near \"{}\"", SimpleNameOf(type), origin.Path()));
  }
  const Ref<Node> node = origin.FindNearest(name.AsString());
  // The lines below need a node, so they count on Fail to throw.
  if (!node) name.Fail(fmt::format("no node \"{}\" is near \"{}\"", name.AsString(), origin.Path()));
  // A Ref<Node> accepts the named node itself. A type that the node does not have is looked for
  // below it.
  Object* found = accepts(*node) ? node.Get() : node->FirstBelow(accepts, Search::All);
  if (found == nullptr) name.Fail(fmt::format("\"{}\" has no {}", node->Path(), SimpleNameOf(type)));
  return found;
}

// A bare string names a class and gives an object with its defaults. A map may leave out "type"
// and then gets the class of `fallback`, the static type of the field. If reading an entry throws,
// the half-filled object is destroyed with its pointer.
std::unique_ptr<Object> Detail::ReadObject(const Data& data, const ReadContext& context,
                                           const std::type_info& fallback) {
  const Data* name = data.IsString() ? &data : data.Find("type");
  const ClassInfo* info = name != nullptr ? ClassInfo::Find(name->AsString()) : ClassInfo::Find(fallback);
  if (info == nullptr || info->Create == nullptr) {
    // Without a name it was `fallback` that could not be created, so the message asks for the key.
    data.Fail(name != nullptr ? fmt::format("there is no class {}", name->AsString()) : "\"type\" is missing");
  }
  std::unique_ptr<Object> object = info->Create();
  if (data.IsString()) return object;
  const FieldList fields = FieldsOf(*object);
  for (const Data::Entry& entry : data.Entries()) {
    // "type" chose the class and is no field; a strict read would refuse it as unknown.
    if (entry.Key != "type") fields.Read(entry, context, *info->Type);
  }
  return object;
}

}  // namespace Pellmar::Engine
