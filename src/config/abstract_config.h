#pragma once

#include <span>

#include "core/namespaces.h"

namespace Pellmar {

/// The provider of a config's remote values.
PELLMAR_ENUM(RemoteConfigPlattform, ConfigService, GameMetrics)

/// The span that a number from a remote value may take. `Path` names a field, through maps and the entries of lists:
/// "PurchasesData.Price" is the price of every row.
struct RemoteRange {
  std::string_view Path;
  double Least = 0;
  double Most = 0;
};

/// The span of a remote number that no range names: no count, price or time of the game is negative or larger.
inline constexpr RemoteRange AnyRemoteNumber{.Path = "", .Least = 0, .Most = 1'000'000};

/// Declares the ranges of a config's remote numbers, next to its fields. A number that none names lies within
/// `AnyRemoteNumber`.
#define CONFIG_REMOTE_RANGES(...)                                         \
  std::span<const ::Pellmar::RemoteRange> RemoteRanges() const override { \
    static constexpr ::Pellmar::RemoteRange Ranges[]{__VA_ARGS__};        \
    return Ranges;                                                        \
  }

/// What puts a number of `value`, the field at `path`, out of its range, as a sentence; empty when nothing does.
std::string OutOfRange(std::string_view path, const Data& value, std::span<const RemoteRange> ranges);

/// The base of every set of tunable values. Its asset is "Configs/**/<Name>.config.yaml", whose class is the key
/// `type`, or else <Name>. debug_config.h is the smallest example; `Config<T>()` of config_controller.h reads one.
class AbstractConfig : public Object {
  PELLMAR_CLASS(AbstractConfig, Object)

 public:
  static constexpr std::string_view Extension = ".config.yaml";
  static std::shared_ptr<AbstractConfig> Load(const AssetFile& file);

  Pellmar::RemoteConfigPlattform RemoteConfigPlattform = Pellmar::RemoteConfigPlattform::ConfigService;
  /// Raised after every remote overwrite.
  Event<Ref<AbstractConfig>> OnChanged;

  /// A stand-by that any other asset of its class replaces.
  bool IsPlaceholder() const { return _IsPlaceholder; }
  bool IsRemote() const { return _IsRemote; }
  /// The key of its remote value: the class's name unless the asset gives another.
  const std::string& ConfigID() const { return _ConfigID; }

  /// Overwrites the fields that the JSON object names. A field whose new value is out of its range keeps the one it
  /// had, with a warning. Throws `DataError`, having changed nothing, when it is no object.
  virtual void ApplyJson(const std::string& json);
  virtual std::span<const RemoteRange> RemoteRanges() const { return {}; }

 protected:
  void Log(std::string_view message) const;

 private:
  bool _IsPlaceholder = false;
  bool _IsRemote = false;
  std::string _ConfigID;

  PELLMAR_FIELDS(RemoteConfigPlattform, _IsPlaceholder, _IsRemote, _ConfigID)
};

/// A field that names one config asset by its resource path, for classes of which there are several.
template <class T>
struct ConfigLink {
  Asset<AbstractConfig> Source;

  /// Empty when no asset is named.
  Ref<T> Get() const { return RefAs<T>(Source.Get()); }
  Ref<T> operator->() const { return Get(); }
  explicit operator bool() const { return static_cast<bool>(Source); }
};

template <class T>
struct Engine::Codec<ConfigLink<T>> {
  static void Read(const Data& data, ConfigLink<T>& value, const ReadContext& /*context*/) {
    ConfigLink<T> link{data.As<Asset<AbstractConfig>>()};
    if (link && !link.Get()) data.Fail(fmt::format("expected a {}", SimpleNameOf(typeid(T))));
    value = std::move(link);
  }
  static Data Write(const ConfigLink<T>& value) { return value.Source.Path(); }
};

}  // namespace Pellmar
