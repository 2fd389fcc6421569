#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/codec.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"

namespace Pellmar::Engine {

/// One of the game's own files that is missing or cannot be read; the game cannot go on without it. Its message names
/// the file in the player's words; what the reader said is the detail.
class DamagedFile : public DataError {
 public:
  /// The asset by its resource path and extension, as `Assets::Find` takes them.
  DamagedFile(std::string_view path, std::string_view extension, std::string_view detail);

  const std::string& Detail() const { return detail_; }

 private:
  std::string detail_;
};

/// One asset's source: a file, or an entry of a set. A file `<Any>.set<extension>` is a YAML map of many small assets,
/// each of which counts as a file of that name in the same folder.
struct AssetFile {
  /// The resource path: below the asset folder, without extension, as in "Popups/PopUp_Info".
  std::string Path;
  std::string Extension;
  std::string File;
  std::shared_ptr<const Data> SetEntry;

  /// The last part of `Path`.
  std::string Name() const;
  /// Both throw `DataError`.
  std::string Text() const;
  Data Yaml() const;
};

/// Assets by resource path. A kind of asset is a class with
///   static constexpr std::string_view Extension = ".model.yaml";
///   static std::shared_ptr<T> Load(const AssetFile& file);        // throws DataError
///   static std::shared_ptr<T> Generate(std::string_view path);    // optional, for paths with no file; null if none
///   static constexpr int KeptUnused = 64;                         // optional, see below
/// and `PELLMAR_ASSET_KIND(T)` in its .cpp file. Loaded assets are shared and kept. Of a kind with `KeptUnused`, only
/// that many of the last asked for are kept once nothing else holds them; the others are let go, and loaded anew when
/// next asked for. Main thread only.
namespace Assets {

/// The game's folder: `$PELLMAR_ASSETS`, else next to the program or where it is installed.
std::string DefaultRoot();
/// A later root's files take the place of an earlier one's. Until it is called, the roots are the game's folder and
/// `$PELLMAR_EXTRA_ASSETS`.
void SetRoots(const std::vector<std::string>& roots);

/// Null when there is none.
const AssetFile* Find(std::string_view path, std::string_view extension);
/// The paths in a folder and its sub-folders, sorted; "" is the whole tree.
std::vector<std::string> List(std::string_view folder, std::string_view extension);
/// Whether an asset of that path and kind is loaded and kept, so that loading it builds nothing.
bool IsHeld(std::string_view path, std::string_view extension);
/// The contents of a file of no particular kind. Throws `DataError`.
std::string ReadText(std::string_view path, std::string_view extension);
/// Loads and checks every asset of every kind; each defect is a fault. Returns how many there are.
int CheckAll();

namespace Detail {
using Loader = std::shared_ptr<void> (*)(const AssetFile&);
using Generator = std::shared_ptr<void> (*)(std::string_view);
constexpr int KeptAll = -1;
std::shared_ptr<void> Load(std::string_view path, std::string_view extension, Loader load, Generator generate,
                           int kept_unused);
bool RegisterKind(std::string_view extension, void (*check)(const std::string& path));
}  // namespace Detail

/// Null when it does not exist; null and a fault when it is broken.
template <class T>
std::shared_ptr<T> TryLoad(std::string_view path) {
  Detail::Generator generate = nullptr;
  if constexpr (requires { T::Generate(path); }) {
    generate = [](std::string_view name) -> std::shared_ptr<void> { return T::Generate(name); };
  }
  const Detail::Loader load = [](const AssetFile& file) -> std::shared_ptr<void> { return T::Load(file); };
  int kept_unused = Detail::KeptAll;
  if constexpr (requires { T::KeptUnused; }) kept_unused = T::KeptUnused;
  return std::static_pointer_cast<T>(Detail::Load(path, T::Extension, load, generate, kept_unused));
}

template <class T>
bool Exists(std::string_view path) {
  return Find(path, T::Extension) != nullptr || TryLoad<T>(path) != nullptr;
}

/// Null and a fault when it is missing or broken.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  std::shared_ptr<T> asset = TryLoad<T>(path);
  if (!asset && Find(path, T::Extension) == nullptr) Fault("There is no asset {}{}", path, T::Extension);
  return asset;
}

template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
  std::vector<std::shared_ptr<T>> assets;
  for (const std::string& path : List(folder, T::Extension)) {
    if (auto asset = Load<T>(path)) assets.push_back(std::move(asset));
  }
  return assets;
}

}  // namespace Assets

/// A field that names an asset, which is loaded on first use. Following an empty or missing one throws.
template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::nullptr_t) {}
  Asset(std::string path) : path_(std::move(path)) {}
  Asset(const char* path) : path_(path) {}
  /// For one that was made in code or is already loaded.
  Asset(std::shared_ptr<T> loaded, std::string path = {})
      : path_(std::move(path)), loaded_(std::move(loaded)), tried_(true) {}

  /// Empty, with no fault, when there is no such asset.
  static Asset TryFind(std::string path) { return Assets::Exists<T>(path) ? Asset(std::move(path)) : Asset(); }
  static std::vector<Asset> InFolder(std::string_view folder) {
    const std::vector<std::string> paths = Assets::List(folder, T::Extension);
    return {paths.begin(), paths.end()};
  }

  const std::string& Path() const { return path_; }
  std::string Name() const { return path_.substr(path_.rfind('/') + 1); }
  explicit operator bool() const { return !path_.empty() || loaded_; }
  bool operator==(const Asset& other) const {
    return path_ == other.path_ && (!path_.empty() || loaded_ == other.loaded_);
  }

  /// Null when empty, missing or broken.
  const std::shared_ptr<T>& Shared() const {
    if (!tried_ && !path_.empty()) loaded_ = Assets::Load<T>(path_);
    tried_ = true;
    return loaded_;
  }
  T* Get() const { return Shared().get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (Get() == nullptr) throw DataError(fmt::format("The asset \"{}\" ({}) is missing", path_, T::Extension));
    return Get();
  }

 private:
  std::string path_;
  mutable std::shared_ptr<T> loaded_;
  mutable bool tried_ = false;
};

template <class T>
struct Codec<Asset<T>> {
  static void Read(const Data& data, Asset<T>& value, const ReadContext& /*context*/) {
    const std::string path = data.IsNull() ? "" : data.AsString();
    if (!path.empty() && !Assets::Exists<T>(path)) data.Fail(fmt::format("there is no asset {}{}", path, T::Extension));
    value = path;
  }
  static Data Write(const Asset<T>& value) { return value.Path(); }
};

/// The colours and text styles that are named once, in "Theme.theme.yaml": `colors`, and any other section.
class Theme {
 public:
  static constexpr std::string_view Extension = ".theme.yaml";
  static std::shared_ptr<Theme> Load(const AssetFile& file);

  /// Null when the theme has no such entry.
  static const Data* Find(std::string_view section, std::string_view name);
  /// Any text that a colour field takes. White and a fault when it is none.
  static Color ColorOf(std::string_view text);
  static std::optional<Color> TryColorOf(std::string_view text);

 private:
  Data sections_;
};

}  // namespace Pellmar::Engine

/// Has `Assets::CheckAll` load every asset of a kind, and call its `Check()` if it has one.
#define PELLMAR_ASSET_KIND(T)                                                                     \
  [[maybe_unused]] static const bool PELLMAR_JOIN(RegisteredKind, __COUNTER__) =                  \
      ::Pellmar::Engine::Assets::Detail::RegisterKind(T::Extension, [](const std::string& path) { \
        [](const auto& asset) {                                                                   \
          if constexpr (requires { asset->Check(); }) {                                           \
            if (asset) asset->Check();                                                            \
          }                                                                                       \
        }(::Pellmar::Engine::Assets::Load<T>(path));                                              \
      });
