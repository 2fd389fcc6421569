#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/engine_test.h"
#include "support/process.h"

namespace Pellmar::Testing {

struct LaunchOptions {
  std::string Now = "2027-03-01T10:00:00Z";
  int Seed = 1;
  std::string Locale = "en_US.UTF-8";
  std::string Zone = "UTC";
  /// More of the driver's arguments, as in {"--ads", "none"}.
  std::vector<std::string> Arguments;
  /// The folder of tests/fixtures whose assets go over the game's.
  std::string Fixtures = "assets";
};

/// Plays the real game through pellmar-drive, one process for each launch, all on one data folder.
/// A command that is refused, a wait that runs out and a fault of the game each fail the test.
class Journey : public ::testing::Test {
 protected:
  void TearDown() override;

  /// Quits the running game first, if there is one.
  void Launch(const LaunchOptions& options = {});
  /// As closing the window does.
  void Quit();
  void Kill();
  /// Starts this command and kills the game while it runs, after this many seconds of real time.
  void KillDuring(const std::string& command, double seconds);
  /// Quits and empties the data folder, for a new player.
  void StartOver();
  /// Kills the game and launches it again; its coins, lives, stars and power-ups must have outlived the kill.
  /// Gives the state just before the kill.
  Data KillAndRelaunchKeepingProgress();

  Data Send(const std::string& command);
  /// Gives the answer even when it is a refusal.
  Data TrySend(const std::string& command);
  Data State() { return Send("state"); }
  void Wait(double seconds) { Send(fmt::format("wait {}", seconds)); }
  void WaitUntil(const std::string& what, const std::function<bool()>& condition, double limit_seconds = 30);
  /// Until `state` has this value under this key.
  void WaitFor(const std::string& key, const Data& value);
  /// Until this popup class is the topmost.
  void WaitForPopUp(const std::string& name);

  /// A control is named by its node's name, the end of its path ("Pause/Close") or its text.
  bool CanTap(const std::string& control);
  /// Waits until the control can be reached, and taps it.
  void Tap(const std::string& control);
  /// Some visible text contains this.
  bool Shows(const std::string& text);
  /// The shown text whose path ends so; empty when none shows.
  std::string TextAt(const std::string& path);
  /// The sum of the goal cards' counts.
  int GoalsLeft();
  /// Over the next `seconds`, the longest time in seconds in which no popup was open and a tap would have reached
  /// nothing. Unless `reading` is off, a popup is put away with the back key once it has taken taps for half a second.
  double LongestDeafStretch(double seconds, bool reading = true);

  const TemporaryFolder& DataFolder() const { return data_folder_; }

 private:
  TemporaryFolder data_folder_;
  std::unique_ptr<Process> game_;
};

/// The width and height that a PNG file's header gives; none for other bytes.
std::pair<int, int> PictureSize(const std::string& png);

}  // namespace Pellmar::Testing
