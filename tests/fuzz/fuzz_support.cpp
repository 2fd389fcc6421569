/*
 * Gives the fuzz targets a repeatable engine to run in. Prepare() opens a run and Finish() closes
 * it: the folders and the first asset roots are set up once, while launch data, log, entropy and
 * clock are set again for each input, so that one input does not steer the next through them.
 * Require() turns a broken rule into an abort.
 */
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/store/store.h"
#include "engine/time/wall_clock.h"

namespace Pellmar::Fuzz {
namespace {

/// Removes its folders when the program ends, however often libFuzzer has run the target.
struct Folders {
  std::vector<std::string> paths;
  ~Folders() {
    std::error_code ignored;
    for (const std::string& path : paths) std::filesystem::remove_all(path, ignored);
  }
};

std::string MakeFolder() {
  static Folders made;
  std::string path = (std::filesystem::temp_directory_path() / "pellmar-fuzz-XXXXXX").string();
  // mkdtemp() writes the real name over the XXXXXX in place, so path names the folder only after
  // this call.
  if (mkdtemp(path.data()) == nullptr) std::abort();
  made.paths.push_back(path);
  return path;
}

const std::string& OwnAssets() {
  static const std::string folder = MakeFolder();
  return folder;
}

}  // namespace

void Prepare() {
  static const std::string data_folder = MakeFolder();
  static const bool roots = (Assets::SetRoots({Assets::DefaultRoot(), OwnAssets()}), true);
  (void)roots;
  App::Launch() = {.DataFolder = data_folder};
  Log::SetEnabled(false);
  Log::SetSink([](Log::Level, std::string_view) {});
  Entropy::Replace(1);
  WallClock::Simulate(DateTime(2027, 3, 1, 10));
  WallClock::SimulateZone({});
}

void WriteAsset(const std::string& file, const std::string& contents) {
  const std::filesystem::path path = std::filesystem::path(OwnAssets()) / file;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << contents;
  Assets::SetRoots({Assets::DefaultRoot(), OwnAssets()});
}

void Require(bool holds, std::string_view what) {
  if (holds) return;
  // A string_view need not end in a null character, so its length is passed along.
  std::fprintf(stderr, "finding: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

void Finish() {
  App::Quit();
  Store::Close();
  Faults::Clear();
}

}  // namespace Pellmar::Fuzz
