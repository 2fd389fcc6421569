/*
 * Gives each engine test a fresh world: a temporary data folder, a fixed clock and seed, and its
 * own assets. The constructor sets the shared state of the engine, the helpers move frames and
 * input forward, and the destructor shuts down, restores the shared state and fails the test if a
 * fault was left untaken.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/sprite/atlas.h"
#include "engine/store/store.h"
#include "engine/time/wall_clock.h"
#include "save/base_player_save.h"

namespace Pellmar::Testing {

namespace fs = std::filesystem;

std::string FixturePath(const std::string& relative) {
  return (fs::path(Assets::DefaultRoot()).parent_path() / "fixtures" / relative).string();
}

TemporaryFolder::TemporaryFolder() : path_((fs::temp_directory_path() / "pellmar-XXXXXX").string()) {
  // mkdtemp writes the final name over the six X in place, so path_ holds the real folder
  // afterwards.
  if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("Cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The form with an error code is used because an exception that left a destructor would end the
  // whole run.
  fs::remove_all(path_, ignored);
}

void TemporaryFolder::Write(const std::string& relative, const std::string& contents) const {
  const fs::path file = fs::path(path_) / relative;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << contents;
}

std::string TemporaryFolder::Read(const std::string& relative) const {
  // A missing file reads as an empty string, so a test cannot tell it from an empty file here.
  std::ifstream stream(fs::path(path_) / relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

void CheckEverySnapshot() {
  CorvaneGames::Save::BasePlayerSave::CheckSnapshots([](const std::string& keys) {
    ADD_FAILURE() << "A write's copy of the record differs from the record in " << keys
                  << ": a change reached it without marking its part";
  });
}

namespace {

/// Every test's writes check their copies, whether or not the test is an engine test.
[[maybe_unused]] const bool every_snapshot_checked = (CheckEverySnapshot(), true);

}  // namespace

EngineTest::EngineTest() {
  // The launch options come first, so that everything started later keeps its data in the
  // temporary folder.
  App::Launch() = {.DataFolder = data_folder_.Path()};
  Entropy::Replace(1);
  WallClock::Simulate(DateTime(2027, 3, 1, 10));
  WallClock::SimulateZone({});
  Faults::Clear();
  Faults::SetAlwaysShown(true);
  // Pictures then live in pages of this test's own, which GL has not taken yet.
  Atlas::Empty();
  UseAssets();
}

EngineTest::~EngineTest() {
  // The app quits before the store closes, as quitting may still write.
  App::Quit();
  Store::Close();
  WallClock::Reset();
  Log::SetSink({});
  Log::SetEnabled(true);
  // Counted last, so faults raised while quitting are included. A test that expects faults has to
  // call TakeFaults first.
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame(FrameSeconds);
  // A frame stores the writes whose texts are ready; a test reads the store as if every frame had waited for them.
  CorvaneGames::Save::BasePlayerSave::StoreAllWrites();
}

void EngineTest::RunSeconds(double seconds) {
  // Rounds because a quotient can fall just short: with frames of 0.1, 0.3 / 0.1 is slightly under
  // 3 and would be cut to 2.
  RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

void EngineTest::Tap(Vec2 position) {
  Input::Press(0, position);
  // The press is held over several frames so that it is seen as down before the release.
  RunFrames(3);
  Input::Release(0, position);
  RunFrames();
}

int EngineTest::TakeFaults() {
  const int count = Faults::Count();
  // Copied before Clear, which would otherwise lose the text.
  last_fault_ = Faults::Last();
  Faults::Clear();
  return count;
}

void EngineTest::WriteAsset(const std::string& file, const std::string& contents) {
  own_assets_.Write(file, contents);
  // Sets the roots again so that a file written during the test is found.
  UseAssets();
}

void EngineTest::UseAssets() const {
  Assets::SetRoots({Assets::DefaultRoot(), FixturePath("assets"), own_assets_.Path()});
}

}  // namespace Pellmar::Testing
