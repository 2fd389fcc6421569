/*
 * Loads config assets and lays remote JSON over their fields. `Load` fills in a missing class and
 * ID, and turns a data error into a `DamagedFile`. `ApplyJson` reads one field at a time, checks
 * the result with `OutOfRange` and puts the old value back if a number in it is refused.
 */
#include "config/abstract_config.h"

namespace Pellmar {
namespace {

std::string NumberProblem(const std::string& path, double number, std::span<const RemoteRange> ranges) {
  const auto range = std::ranges::find(ranges, path, &RemoteRange::Path);
  const RemoteRange& span = range != ranges.end() ? *range : AnyRemoteNumber;
  const double least = span.Least;
  const double most = span.Most;
  // Both bounds are allowed: by default 0 and 1000000 pass, while -1, NaN and infinity do not.
  if (std::isfinite(number) && number >= least && number <= most) return {};
  return fmt::format("{} may not be {}; it lies within {} and {}", path, number, least, most);
}

}  // namespace

// Walks the value depth first and stops at the first problem. List entries keep the path of their
// list, and map entries add their key. Values that are neither numbers, lists nor maps pass
// unchecked.
std::string OutOfRange(std::string_view path, const Data& value, std::span<const RemoteRange> ranges) {
  if (value.IsNumber()) return NumberProblem(std::string(path), value.AsDouble(), ranges);
  std::string problem;
  if (value.IsList()) {
    for (auto item = value.Items().begin(); problem.empty() && item != value.Items().end(); ++item)
      problem = OutOfRange(path, *item, ranges);
  }
  if (value.IsMap()) {
    for (auto entry = value.Entries().begin(); problem.empty() && entry != value.Entries().end(); ++entry)
      problem = OutOfRange(fmt::format("{}.{}", path, entry->Key), entry->Value, ranges);
  }
  return problem;
}

PELLMAR_REGISTER(AbstractConfig)
PELLMAR_ASSET_KIND(AbstractConfig)

std::shared_ptr<AbstractConfig> AbstractConfig::Load(const AssetFile& file) {
  try {
    Data data = file.Yaml();
    // An empty file counts as an empty map, so it too can get its `type` from the file's name.
    // This has to happen before `As`, which needs the class.
    if (data.IsNull()) data = Data::Map().At(data);
    if (data.IsMap() && data.Find("type") == nullptr) data.Set("type", Data(file.Name()).At(data));

    auto config = data.As<std::shared_ptr<AbstractConfig>>();
    if (config->_ConfigID.empty()) config->_ConfigID = config->ClassName();
    return config;
  } catch (const DataError& error) {
    // The game's tunable values are its own: without one, a part of it would stand still.
    throw DamagedFile(file.Path, file.Extension, error.what());
  }
}

void AbstractConfig::ApplyJson(const std::string& json) {
  if (json.empty()) return;
  const Data values = Data::ParseJson(json);
  if (!values.IsMap()) values.Fail(fmt::format("The remote value of {} is no JSON object.", _ConfigID));
  const FieldList fields = FieldsOf(*this);
  for (const Data::Entry& entry : values.Entries()) {
    const Field* field = fields.Find(entry.Key);
    if (field == nullptr) continue;
    // The whole field is kept, so one bad number in a list brings back the entire old list. Fields
    // read earlier keep their new values.
    const Data before = field->Write();
    fields.Read(entry, {.Lenient = true}, typeid(*this));
    const std::string problem = OutOfRange(entry.Key, field->Write(), RemoteRanges());
    if (problem.empty()) continue;
    field->Read(before, {.Lenient = true});
    Log::Warning("{}: the remote {} is refused, and the one before stays: {}", _ConfigID, entry.Key, problem);
  }
  OnChanged.Raise(this);
}

void AbstractConfig::Log(std::string_view message) const {
  Log::Info("<{}>: {}", FullClassName(), message);
}

}  // namespace Pellmar
