/*
 * Runs the downloader against a loopback server and a simulated clock, and checks both the text
 * handed back and the files left in the data folder. A fetch goes through the fixture, which waits
 * for the download to end and requires one callback. The tests then move the clock or change the
 * served reply to tell a stored copy from a fresh answer.
 */
#include "services/online/downloader.h"

#include <filesystem>

#include "engine/time/wall_clock.h"
#include "support/network_test.h"

namespace Pellmar::Online {
namespace {

class Downloads : public Testing::NetworkTest {
 protected:
  // The limits are static, so a test that tightens them would otherwise pass them on to the next
  // one.
  ~Downloads() override { Downloader::Limits = {}; }
  std::string Fetch(const std::string& path) { return FetchFrom(server_.Url(path)); }
  std::string FetchFrom(const std::string& url) {
    std::vector<std::string> texts;
    RunToEnd(Downloader::TryDownloadData(url, "Default", [&](const std::string& text) { texts.push_back(text); }));
    EXPECT_EQ(texts.size(), 1);
    return texts.at(0);
  }
};

TEST_F(Downloads, TheCopyServesForADayAndWhenTheServerFails) {
  const std::string path = "/a/b/c/file.txt";
  EXPECT_EQ(Fetch(path), "");
  server_.Serve(path, {"first"});
  EXPECT_EQ(Fetch(path), "first");
  EXPECT_NE(DataFolder().Read("b/c/file.txt"), "first");

  server_.Serve(path, {"second"});
  // 23 hours is within the day and gives the copy; the 2 hours after it make 25, so the new text
  // is fetched.
  WallClock::Skip(TimeSpan::FromHours(23));
  EXPECT_EQ(Fetch(path), "first");
  WallClock::Skip(TimeSpan::FromHours(2));
  EXPECT_EQ(Fetch(path), "second");

  server_.Serve(path, {"Oops", 500});
  EXPECT_EQ(Fetch(path), "second");
  EXPECT_EQ(server_.Requests().size(), 4);
}

TEST_F(Downloads, NoFailureReplacesTheCopyOrLeavesOneBehind) {
  // Set before the table below, whose last body takes its size from MaxBytes: 1000 + 1 bytes.
  Downloader::Limits = {.TimeoutSeconds = 0.5F, .MaxBytes = 1000};
  const std::string path = "/a/b/c/file.txt";
  using Reply = Testing::LoopbackServer::Reply;
  const std::vector<Reply> failures = {
      {.Body = "Gone", .Status = 404},
      {.Body = "late", .Hangs = true},
      {.Body = "cut", .CutShort = true},
      {.Body = std::string(Downloader::Limits.MaxBytes + 1, 'x')},
  };
  const auto fetch_each = [&](const std::string& expected) {
    for (const Reply& failure : failures) {
      server_.Serve(path, failure);
      EXPECT_EQ(Fetch(path), expected) << failure.Body.substr(0, 8);
    }
    // A fifth failure, where no server answers. The path is the same, so the same stored copy is
    // looked up.
    EXPECT_EQ(FetchFrom("http://127.0.0.1:1" + path), expected);
  };
  fetch_each("");
  EXPECT_FALSE(std::filesystem::exists(DataFolder().Path() + "/b/c/file.txt"));

  server_.Serve(path, {"first"});
  EXPECT_EQ(Fetch(path), "first");
  // Two days outdate the copy, so each fetch has to meet its failure before it falls back to
  // "first".
  WallClock::Skip(TimeSpan::FromDays(2));
  fetch_each("first");
}

TEST_F(Downloads, OnlyPlainNamesAreCached) {
  server_.Serve("/file.txt", {"text"});
  server_.Serve("/a/b/", {"listing"});
  EXPECT_EQ(Fetch("/a/../file.txt"), "text");
  EXPECT_EQ(Fetch("/a/b/"), "listing");
  for (const char* name : {"/file.txt", "/a"})
    EXPECT_FALSE(std::filesystem::exists(DataFolder().Path() + name)) << name;

  // A name with no folder before it is stored under the folder name that FetchFrom passes,
  // "Default".
  Fetch("/file.txt");
  EXPECT_TRUE(std::filesystem::exists(DataFolder().Path() + "/Default/file.txt"));
}

}  // namespace
}  // namespace Pellmar::Online
