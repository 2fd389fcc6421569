/*
 * Checks which folder DefaultDataFolder picks. An absolute XDG_DATA_HOME wins, then .local/share
 * under an absolute HOME, then the same under the home in the user database. Each case sets both
 * variables for one pass of the loop, and Variable puts them back before the next.
 */
#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/host/host.h"

namespace Pellmar::Engine {
namespace {

/// Sets or clears a variable for the scope, and then restores it.
class Variable {
 public:
  Variable(const char* name, const std::optional<std::string>& value) : name_(name) {
    // The value is copied because the pointer from getenv may not survive the setenv below.
    if (const char* before = std::getenv(name)) before_ = before;
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;
  ~Variable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> before_;
};

TEST(DataFolder, FollowsTheEnvironmentAndElseTheUsersHomeNeverTheWorkingFolder) {
  // Read from the user database, as HOME itself is changed or unset by the cases.
  const std::string home = getpwuid(getuid())->pw_dir;
  const struct {
    std::optional<std::string> DataHome;
    std::optional<std::string> Home;
    std::string Expected;
  } cases[] = {
      {"/data", "/home/someone", "/data/game"},
      {"relative", "/home/someone", "/home/someone/.local/share/game"},
      {std::nullopt, std::nullopt, home + "/.local/share/game"},
      {"", "", home + "/.local/share/game"},
      {std::nullopt, "relative", home + "/.local/share/game"},
  };
  for (const auto& [data_home, user_home, expected] : cases) {
    const Variable data_variable("XDG_DATA_HOME", data_home);
    const Variable home_variable("HOME", user_home);
    EXPECT_EQ(DefaultDataFolder("game"), expected)
        << data_home.value_or("(none)") << " " << user_home.value_or("(none)");
  }
}

}  // namespace
}  // namespace Pellmar::Engine
