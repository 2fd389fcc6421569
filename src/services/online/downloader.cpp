/*
 * Fetches a text file through a cache in the data folder. DownloadText() starts TryDownloadData(),
 * which reads the cached copy first and turns to DownloadData() when there is none or it is too
 * old. A good download replaces the text in hand and is written back scrambled; a failed one
 * leaves the old copy to be delivered. The cache path is worked out from the address alone, plus
 * the default directory.
 */
#include "services/online/downloader.h"

#include <filesystem>

#include "core/coroutine_manager.h"
#include "core/extensions/string_extensions.h"
#include "core/files/file_download.h"
#include "core/files/file_system.h"
#include "engine/net/http.h"

namespace Pellmar::Online {
namespace {

namespace fs = std::filesystem;

/// The folders of the address's path, and last its file name.
std::vector<std::string> PathSegments(std::string_view url) {
  // The query and fragment go first, or a slash inside them would count as a folder:
  // host/a/b/c.json?x=1/2 gives a, b and c.json.
  url = url.substr(0, url.find_first_of("?#"));
  const std::size_t scheme = url.find("://");
  const std::size_t path = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
  return StringExtensions::ToListOfStrings(path == std::string_view::npos ? "" : url.substr(path + 1), {"/"});
}

/// None when the address would lead out of the data folder, or names no file.
std::optional<fs::path> CacheFile(const std::string& url, const std::string& default_directory) {
  const std::string relative = Downloader::GetDirectory(url, default_directory) + '/' + PathSegments(url).back();
  // The default directory is checked too, being part of the relative path. Addresses that differ
  // just in host, query or earlier folders share one cache file.
  if (!std::ranges::all_of(StringExtensions::ToListOfStrings(relative, {"/"}), FileSystem::IsPlainFileName)) return {};
  return fs::path(App::DataFolder()) / relative;
}

std::string ReadCache(const fs::path& file) {
  return Downloader::EncryptDecrypt(FileSystem::TryReadFile(file).value_or(""));
}

/// The folder's time is the age of the cache, and only a new file renews it.
void WriteCache(const fs::path& file, const std::string& text) {
  std::error_code no_folder;
  std::error_code ignored;
  // Read before the write, which can itself change the folder's time.
  const auto folder_time = fs::last_write_time(file.parent_path(), no_folder);
  const bool replaces = fs::exists(file, ignored);
  if (!FileSystem::TryWriteFile(file, Downloader::EncryptDecrypt(text))) return;
  if (replaces && !no_folder) return fs::last_write_time(file.parent_path(), folder_time, ignored);
  FileDownload::StampWithNow(file.parent_path());
}

}  // namespace

void Downloader::DownloadText(const std::string& url, const std::string& default_directory, Completion on_completed) {
  CoroutineManager::StartCoroutine(TryDownloadData(url, default_directory, std::move(on_completed)));
}

// The arguments are taken by value because the routine can outlive the caller's strings.
Routine Downloader::TryDownloadData(std::string url, std::string default_directory, Completion on_completed) {
  const std::optional<fs::path> file = CacheFile(url, default_directory);
  std::string text = file ? ReadCache(*file) : "";
  // Without a cache path the text is empty, so the first test settles the condition before file is
  // dereferenced.
  if (text.empty() || !FileDownload::IsCacheValid(file->parent_path(), TimeSpan::FromDays(1))) {
    co_await DownloadData(url, [&](const std::string& downloaded) {
      if (!downloaded.empty()) {
        text = downloaded;
        if (file) WriteCache(*file, text);
      } else if (!text.empty()) {
        Log::Info("Reading data from file as player is offline or there is issue downloading file for {}", url);
      }
    });
  }
  on_completed(text);
}

Routine Downloader::DownloadData(std::string url, Completion on_completed) {
  Log::Info("Starting Download...");
  const HttpResponse response = co_await Http::Get(url, Limits);
  if (response.Status == 0) Log::Info("...Download Error for url: {} : ERROR: {}", url, response.Error);
  // A reply such as 404 has a status and is not logged above, but it yields empty text just like a
  // lost connection.
  on_completed(response.Ok() ? response.Body : "");
}

std::string Downloader::GetDirectory(const std::string& url, const std::string& default_directory) {
  const std::vector<std::string> segments = PathSegments(url);
  const std::size_t count = segments.size();
  if (count < 2) return default_directory;
  // For a/b/c/d.json the count is 4 and the result b/c; for a/d.json it is a.
  return count == 2 ? segments[0] : segments[count - 3] + '/' + segments[count - 2];
}

std::string Downloader::EncryptDecrypt(std::string text) {
  constexpr std::string_view Key = "cardboard and string";
  // The key has 20 characters, so byte 20 meets Key[0] again.
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(text[i] ^ Key[i % Key.size()]);
  return text;
}

}  // namespace Pellmar::Online
