#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/core.h"

namespace Pellmar::Testing {

using namespace Engine;

inline constexpr double FrameSeconds = 1.0 / 60;

/// Has each write of a record fail the test when its copy stores other than the record does. The tests begin with it
/// on; a test that turns it off or changes it turns it back on with this.
void CheckEverySnapshot();

/// A file or folder under tests/fixtures.
std::string FixturePath(const std::string& relative);

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return path_; }
  /// Creates the folders on the way.
  void Write(const std::string& relative, const std::string& contents) const;
  std::string Read(const std::string& relative) const;

 private:
  std::string path_;
};

/// An empty world with the game's and the fixtures' assets, a fresh data folder and a fixed seed.
/// A fault fails the test unless `TakeFaults` has claimed it.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Then stores every save write begun, as if each frame had had the time to make its text.
  static void RunFrames(int count = 1);
  static void RunSeconds(double seconds);
  /// A press, three frames and a release, in logical pixels from the bottom left.
  static void Tap(Vec2 position);
  /// How many faults there were since the last call; `LastFault` then tells the last of them.
  int TakeFaults();
  const std::string& LastFault() const { return last_fault_; }
  /// Adds an asset for this test alone; `file` has its extension. Whatever was loaded is forgotten.
  void WriteAsset(const std::string& file, const std::string& contents);
  const TemporaryFolder& DataFolder() const { return data_folder_; }

 private:
  void UseAssets() const;

  TemporaryFolder data_folder_;
  TemporaryFolder own_assets_;
  std::string last_fault_;
};

}  // namespace Pellmar::Testing
