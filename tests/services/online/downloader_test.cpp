#include "services/online/downloader.h"

#include <filesystem>

#include "engine/time/wall_clock.h"
#include "support/network_test.h"

namespace Pellmar::Online {
namespace {

class Downloads : public Testing::NetworkTest {
 protected:
  std::string Fetch(const std::string& path) {
    std::vector<std::string> texts;
    RunToEnd(Downloader::TryDownloadData(server_.Url(path), "Default",
                                         [&](const std::string& text) { texts.push_back(text); }));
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
  WallClock::Skip(TimeSpan::FromHours(23));
  EXPECT_EQ(Fetch(path), "first");
  WallClock::Skip(TimeSpan::FromHours(2));
  EXPECT_EQ(Fetch(path), "second");

  server_.Serve(path, {"Oops", 500});
  EXPECT_EQ(Fetch(path), "second");
  EXPECT_EQ(server_.Requests().size(), 4);
}

TEST_F(Downloads, OnlyPlainNamesAreCached) {
  server_.Serve("/file.txt", {"text"});
  server_.Serve("/a/b/", {"listing"});
  EXPECT_EQ(Fetch("/a/../file.txt"), "text");
  EXPECT_EQ(Fetch("/a/b/"), "listing");
  for (const char* name : {"/file.txt", "/a"})
    EXPECT_FALSE(std::filesystem::exists(DataFolder().Path() + name)) << name;

  Fetch("/file.txt");
  EXPECT_TRUE(std::filesystem::exists(DataFolder().Path() + "/Default/file.txt"));
}

}  // namespace
}  // namespace Pellmar::Online
