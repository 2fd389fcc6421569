/*
 * Checks downloads into a cache folder and the file helpers beneath them, with a local test server
 * and a temporary data folder. A request runs as a coroutine that fills a response object, which
 * is read only after the coroutine has ended. Age is moved by skipping the simulated clock, so no
 * test waits for real time.
 */
#include "core/files/file_download.h"
#include "core/files/file_system.h"
#include "engine/gl/texture.h"
#include "engine/time/wall_clock.h"
#include "support/network_test.h"

namespace Pellmar::Testing {
namespace {

using namespace FileDownload;
using testing::FieldsAre;

class FilesTest : public NetworkTest {
 protected:
  std::string Folder() const { return DataFolder().Path() + "/cache"; }

  FileDownloadResponse Download(const std::string& url) {
    FileDownloadResponse response;
    RunToEnd(DownloadFile(Folder(), url, TimeSpan::FromDays(1), response));
    return response;
  }
};

TEST_F(FilesTest, ADownloadIsReusedUntilItIsTooOld) {
  // The slash in the query must not count when the file name is taken from the address.
  const std::string url = server_.Url("/news/today.txt?from=a/b");
  server_.Serve("/news/today.txt", {.Body = "old"});
  EXPECT_THAT(Download(url), FieldsAre(true, Folder() + "/today.txt"));

  server_.Serve("/news/today.txt", {.Body = "new"});
  // After 23 hours the copy is within its limit of one day; the 2 hours added below make it 25 and
  // force a new request.
  WallClock::Skip(TimeSpan::FromHours(23));
  EXPECT_TRUE(Download(url).Result);
  EXPECT_EQ(DataFolder().Read("cache/today.txt"), "old");
  WallClock::Skip(TimeSpan::FromHours(2));
  EXPECT_TRUE(Download(url).Result);
  EXPECT_EQ(DataFolder().Read("cache/today.txt"), "new");
  EXPECT_THAT(Download(server_.Url("/missing.txt")), FieldsAre(false, ""));
}

TEST_F(FilesTest, AnAddressWithoutAPlainFileNameIsNotRequested) {
  // None of these paths ends in a name that can be used inside the cache folder, so the server
  // must see no request at all.
  for (const char* path : {"", "/", "/a/.", "/a/..", "/..\\store.db"}) {
    EXPECT_THAT(Download(server_.Url(path)), FieldsAre(false, "")) << path;
  }
  EXPECT_THAT(Download(""), FieldsAre(false, ""));
  EXPECT_THAT(server_.Requests(), testing::IsEmpty());
}

TEST_F(FilesTest, APictureBecomesATextureOfTheGivenSize) {
  server_.Serve("/red.png", {.Body = *FileSystem::TryReadFile(FixturePath("half_clear_red.png"))});
  server_.Serve("/broken.png", {.Body = "no picture"});
  Texture2DDownloadResponse response;
  RunToEnd(DownloadFile(Folder(), server_.Url("/red.png"), 4, 3, {}, response));
  ASSERT_TRUE(response.Result);
  EXPECT_EQ(response.Texture->Width(), 4);
  // Half-opaque red is stored with its colour multiplied by alpha, hence 128 for both.
  EXPECT_THAT(response.Texture->Pixels().last(4), testing::ElementsAre(128, 0, 0, 128));
  // The same response object is passed again, so a failure also has to clear the earlier texture.
  RunToEnd(DownloadFile(Folder(), server_.Url("/broken.png"), 4, 3, {}, response));
  EXPECT_THAT(response, FieldsAre(false, nullptr));
}

TEST_F(FilesTest, TheSheetNameIsEscaped) {
  // The server's address is read from this file, so it must be written before the download starts.
  DataFolder().Write("services.json", Data::Map({{"SheetServer", server_.Url()}}).ToJson());
  server_.Serve("/macros/s/id/exec", {.Body = "[]"});
  std::string json;
  RunToEnd(FetchGoogleSheetJson::DownloadData("id", "a&b c", json));
  EXPECT_EQ(json, "[]");
  EXPECT_EQ(server_.Requests().at(0).Target, "/macros/s/id/exec?sheetName=a%26b%20c");
}

TEST_F(FilesTest, AFolderIsEmptiedWithItsCompanionFile) {
  EXPECT_TRUE(FileSystem::CheckAndCreateDirectory(Folder(), "inner").IsCreated);
  DataFolder().Write("cache/inner/note", "kept");
  DataFolder().Write("cache.meta", "");
  // A file that exists is neither created again nor emptied.
  EXPECT_FALSE(FileSystem::CheckAndCreateFile(Folder(), "inner/note").IsCreated);
  EXPECT_EQ(DataFolder().Read("cache/inner/note"), "kept");

  // With false the folder itself stays, while its content and the .meta file beside it go.
  FileSystem::DeleteDirectory(Folder(), false);
  EXPECT_TRUE(FileSystem::IsDirectoryExists(DataFolder().Path(), "cache"));
  EXPECT_FALSE(FileSystem::IsDirectoryExists(Folder(), "inner"));
  EXPECT_FALSE(FileSystem::IsFileExists(DataFolder().Path(), "cache.meta"));
}

}  // namespace
}  // namespace Pellmar::Testing
