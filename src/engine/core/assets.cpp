/*
 * Finds asset files under a list of roots, sorts them onto one shelf per extension and loads them
 * on request. SetRoots walks the roots and fills the shelves; the first lookup calls it if nothing
 * else has. Find and List answer from a shelf, once the set files that could matter to the
 * question are read into it. Detail::Load builds on Find and remembers what it made, including
 * failures. Theme, near the end, is itself such an asset and turns colour texts into colours.
 */
#include "engine/core/assets.h"

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace Pellmar::Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SetMark = ".set";

// `std::less<>` allows lookups by string_view without building a string. Entries of a map also
// stay in place while others are added, which Load and the pointers from Find rely on.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// The assets of one extension.
struct Shelf {
  ByName<AssetFile> Files;
  /// Read when their folder is first asked for.
  std::vector<AssetFile> UnreadSets;
  /// Null for one that is broken.
  ByName<std::shared_ptr<void>> Loaded;
  /// Of a kind that is let go: those that something may still hold, and the last ones asked for, newest first.
  ByName<std::weak_ptr<void>> Lent;
  // The owners of what is kept; `Lent` alone keeps nothing alive.
  std::deque<std::shared_ptr<void>> Recent;
  // The paths whose loader is running now, by which Load notices a cycle.
  std::set<std::string, std::less<>> Loading;
};

struct Library {
  bool HasRoots = false;
  ByName<Shelf> Shelves;
  ByName<void (*)(const std::string&)> Kinds;
};

// Built on first use, because RegisterKind is called while the statics of other source files are
// set up, in no order to count on.
Library& TheLibrary() {
  static auto& library = *new Library;  // Never destroyed: assets may hold resources of systems that are gone by then.
  return library;
}

// An unknown extension gets a new, empty shelf. SetRoots comes back here through AddFile, and that
// ends only because it sets `HasRoots` before it adds a file.
Shelf& ShelfOf(std::string_view extension) {
  if (!TheLibrary().HasRoots) {
    const char* extra = std::getenv("PELLMAR_EXTRA_ASSETS");
    Assets::SetRoots({Assets::DefaultRoot(), extra != nullptr ? extra : ""});
  }
  return TheLibrary().Shelves[std::string(extension)];
}

/// Keeps `asset` among the `kept` last asked for.
void KeepRecent(Shelf& shelf, const std::shared_ptr<void>& asset, int kept) {
  // Taken out first, so that an asset asked for again moves to the front and fills one place, not
  // two. A call adds one at most, so one pop holds a steady limit: with 64 kept, a 65th pushes out
  // the oldest.
  std::erase(shelf.Recent, asset);
  shelf.Recent.push_front(asset);
  if (std::cmp_greater(shelf.Recent.size(), kept)) shelf.Recent.pop_back();
}

/// With its closing slash.
std::string_view FolderOf(std::string_view path) {
  // With no slash, `npos + 1` wraps to 0, so "Theme" has the folder "".
  return path.substr(0, path.rfind('/') + 1);
}

// Splits at the first dot after the folder: "Popups/Info.model.yaml" becomes the path
// "Popups/Info" and the extension ".model.yaml". "Popups/Small.set.model.yaml" has
// ".set.model.yaml", so it waits unread on the shelf of ".model.yaml". A plain file replaces one
// of the same path from an earlier root.
void AddFile(const fs::path& file, const fs::path& root) {
  const std::string relative = file.lexically_relative(root).generic_string();
  const std::size_t dot = std::min(relative.find('.', FolderOf(relative).size()), relative.size());
  AssetFile asset{relative.substr(0, dot), relative.substr(dot), file.string(), nullptr};
  if (asset.Extension.starts_with(std::string(SetMark) + '.')) {
    ShelfOf(asset.Extension.substr(SetMark.size())).UnreadSets.push_back(std::move(asset));
  } else {
    ShelfOf(asset.Extension).Files[asset.Path] = asset;
  }
}

// Turns the sets in the folders that `wanted` accepts into files: an entry "Ok" of "Popups/Small"
// becomes "Popups/Ok". A set leaves the list even when reading it fails, so its fault is not
// repeated at each lookup.
template <class Test>
void ReadSets(Shelf& shelf, Test wanted) {
  std::erase_if(shelf.UnreadSets, [&](const AssetFile& set) {
    if (!wanted(FolderOf(set.Path))) return false;
    Guarded([&] {
      const Data entries = set.Yaml();
      for (const auto& [name, entry] : entries.Entries()) {
        const std::string path = std::string(FolderOf(set.Path)) + name;
        const AssetFile file{path, set.Extension.substr(SetMark.size()), set.File, std::make_shared<Data>(entry)};
        // Unlike the assignment in AddFile, this keeps the file that is already there.
        if (!shelf.Files.emplace(path, file).second) entry.Fail(fmt::format("there is another {}", path));
      }
    });
    return true;
  });
}

}  // namespace

std::string AssetFile::Name() const {
  return Path.substr(FolderOf(Path).size());
}

std::string AssetFile::Text() const {
  if (SetEntry) return SetEntry->AsString();
  const std::ifstream stream(File, std::ios::binary);
  if (!stream) throw DataError(fmt::format("{}: cannot be read", File));
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

Data AssetFile::Yaml() const {
  return SetEntry ? *SetEntry : Data::ParseYaml(Text(), Path + Extension);
}

std::string Assets::DefaultRoot() {
  if (const char* chosen = std::getenv("PELLMAR_ASSETS")) return chosen;
  std::error_code ignored;
  // Two levels up from the program: "/opt/game/bin/run" gives "/opt/game/share/pellmar/assets". If
  // the link cannot be read the prefix is empty, and the result is relative to the working
  // directory.
  const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
  return (prefix / "share/pellmar/assets").string();
}

// Drops all loaded assets from the shelves and ends the life of every AssetFile that Find has
// pointed to. `Kinds` stays, since kinds register only once.
void Assets::SetRoots(const std::vector<std::string>& roots) {
  TheLibrary().HasRoots = true;
  TheLibrary().Shelves.clear();
  for (const std::string& root : roots) {
    std::error_code missing;
    // Sorted, because a directory is walked in no fixed order and sets are later read in the order
    // they were added.
    std::set<fs::path> files;
    // A root that is empty or does not exist gives no entries here, and no error.
    for (const auto& entry : fs::recursive_directory_iterator(root, missing)) {
      if (entry.is_regular_file()) files.insert(entry.path());
    }
    for (const fs::path& file : files) AddFile(file, root);
  }
}

// A plain file answers at once; only without one are the sets of that very folder read. The
// pointer holds until SetRoots is called.
const AssetFile* Assets::Find(std::string_view path, std::string_view extension) {
  Shelf& shelf = ShelfOf(extension);
  if (!shelf.Files.contains(path))
    ReadSets(shelf, [path](std::string_view folder) { return folder == FolderOf(path); });
  const auto found = shelf.Files.find(path);
  return found == shelf.Files.end() ? nullptr : &found->second;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
  // The slash keeps "Popups" from matching "PopupsOld/Info". Paths with the same prefix lie side
  // by side in the map, so the loop can stop at the first that differs.
  const std::string prefix = folder.empty() ? "" : std::string(folder) + '/';
  Shelf& shelf = ShelfOf(extension);
  ReadSets(shelf, [&](std::string_view other) { return other.starts_with(prefix); });
  std::vector<std::string> paths;
  for (auto file = shelf.Files.lower_bound(prefix); file != shelf.Files.end() && file->first.starts_with(prefix);
       ++file) {
    paths.push_back(file->first);
  }
  return paths;
}

bool Assets::IsHeld(std::string_view path, std::string_view extension) {
  const Shelf& shelf = ShelfOf(extension);
  // Also true for a broken asset, whose null is kept here.
  if (shelf.Loaded.contains(path)) return true;
  const auto lent = shelf.Lent.find(path);
  return lent != shelf.Lent.end() && !lent->second.expired();
}

std::string Assets::ReadText(std::string_view path, std::string_view extension) {
  const AssetFile* file = Find(path, extension);
  if (file == nullptr) throw DataError(fmt::format("There is no asset {}{}", path, extension));
  return file->Text();
}

int Assets::CheckAll() {
  int count = 0;
  for (const auto& [extension, check] : TheLibrary().Kinds) {
    for (const std::string& path : List("", extension)) {
      Guarded([&path, checker = check] { checker(path); });
      ++count;
    }
  }
  return count;
}

// Looks among the kept assets, then among the lent ones, and only then loads the file or, without
// a file, asks the generator.
std::shared_ptr<void> Assets::Detail::Load(std::string_view path, std::string_view extension, Loader load,
                                           Generator generate, int kept_unused) {
  Shelf& shelf = ShelfOf(extension);
  if (const auto loaded = shelf.Loaded.find(path); loaded != shelf.Loaded.end()) return loaded->second;
  const auto lent = shelf.Lent.find(path);
  if (lent != shelf.Lent.end()) {
    if (std::shared_ptr<void> asset = lent->second.lock()) {
      KeepRecent(shelf, asset, kept_unused);
      return asset;
    }
  }
  const AssetFile* file = Find(path, extension);
  if (file == nullptr && generate == nullptr) return nullptr;

  // If A loads B and B loads A, the second A finds its mark and throws inside B's loader. Unless
  // that loader catches it, B ends as null, with one fault, instead of recursing without end.
  const auto [mark, is_first] = shelf.Loading.emplace(path);
  if (!is_first) throw DataError(fmt::format("{}{} is built on itself", path, extension));
  std::shared_ptr<void> asset;
  Guarded([&] { asset = file != nullptr ? load(*file) : generate(path); });
  shelf.Loading.erase(mark);
  // A generator that made nothing is not remembered, so it is asked again next time.
  if (!asset && file == nullptr) return asset;
  // A broken file is kept as null whatever its kind, so it is neither read nor reported again.
  if (kept_unused == KeptAll || !asset) {
    shelf.Loaded.emplace(path, asset);
    return asset;
  }
  // `lent` is still right after the load: inserting into a map moves no iterators, and the mark
  // keeps a nested load from adding this path. Its weak pointer has expired and is replaced.
  if (lent != shelf.Lent.end()) {
    lent->second = asset;
  } else {
    shelf.Lent.emplace(path, asset);
  }
  KeepRecent(shelf, asset, kept_unused);
  return asset;
}

bool Assets::Detail::RegisterKind(std::string_view extension, void (*check)(const std::string&)) {
  return TheLibrary().Kinds.emplace(extension, check).second;
}

PELLMAR_ASSET_KIND(Theme)

std::shared_ptr<Theme> Theme::Load(const AssetFile& file) {
  auto theme = std::make_shared<Theme>();
  theme->sections_ = file.Yaml();
  return theme;
}

// The result points into the theme. It outlives the local pointer because Theme sets no
// `KeptUnused`, so the library keeps it until SetRoots.
const Data* Theme::Find(std::string_view section, std::string_view name) {
  const auto theme = Assets::TryLoad<Theme>("Theme");
  const Data* entries = theme ? theme->sections_.Find(section) : nullptr;
  return entries != nullptr ? entries->Find(name) : nullptr;
}

// Peels modifiers off the end and calls itself on the rest. "ink-20 40%" first loses " 40%" for an
// alpha of 0.4, then "-20" for a shade of -0.2, and "ink" is looked up.
std::optional<Color> Theme::TryColorOf(std::string_view text) {
  if (const std::size_t space = text.rfind(' '); space != std::string_view::npos && text.ends_with('%')) {
    const std::optional<Color> color = TryColorOf(text.substr(0, space));
    const Data percent = Data::Scalar(std::string(text.substr(space + 1, text.size() - space - 2)));
    return color && percent.IsNumber() ? std::optional(color->WithAlpha(percent.AsFloat() / 100)) : std::nullopt;
  }
  if (const std::size_t sign = text.find_last_of("+-"); sign != std::string_view::npos) {
    // A sign with no number after it belongs to a name, as in "dark-ink", and falls through to the
    // lookup.
    if (const Data percent = Data::Scalar(std::string(text.substr(sign + 1))); percent.IsNumber()) {
      const std::optional<Color> color = TryColorOf(text.substr(0, sign));
      return color ? std::optional(Shade(*color, percent.AsFloat() / (text[sign] == '+' ? 100.0F : -100.0F))) : color;
    }
  }
  if (text.starts_with('#')) return Color::FromHex(text);
  // Asked before the built-in names, so a theme can define its own "white". The entry may itself
  // be a text such as "ink 40%".
  if (const Data* named = Find("colors", text)) return named->As<Color>();
  if (text == "white") return Color::White();
  if (text == "black") return Color::Black();
  if (text == "clear") return Color::Clear();
  return std::nullopt;
}

Color Theme::ColorOf(std::string_view text) {
  const std::optional<Color> color = TryColorOf(text);
  if (!color) Fault("\"{}\" is no colour", text);
  return color.value_or(Color::White());
}

// For an entry of a set, the file named is the set that holds it.
DamagedFile::DamagedFile(std::string_view path, std::string_view extension, std::string_view detail)
    : DataError(Assets::Find(path, extension) != nullptr
                    ? fmt::format("The game's file {} is damaged. Installing the game again mends it.",
                                  Assets::Find(path, extension)->File)
                    : fmt::format("The game's file {}/{}{} is missing. Installing the game again mends it.",
                                  Assets::DefaultRoot(), path, extension)),
      detail_(detail) {}

}  // namespace Pellmar::Engine
