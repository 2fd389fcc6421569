/*
 * Fetches files over HTTP into a folder and serves them from there until they grow older than the
 * caller's time span. The file overload of DownloadFile does the fetching and storing; the texture
 * and bundle routines reach it through DownloadBytes, which reads the stored file back, so both
 * work from the disk copy even right after a download. Stamping and age checks must go by the same
 * clock. Sheets take a separate path that asks the server on each call and stores nothing.
 */
#include "core/files/file_download.h"

#include <chrono>
#include <filesystem>

#include "core/files/file_system.h"
#include "engine/gl/texture_decoder.h"
#include "engine/net/http.h"
#include "engine/time/wall_clock.h"
#include "platform/service_settings.h"

namespace CorvaneFramework::Core::Utils {
namespace {

namespace fs = std::filesystem;
using FileTime = std::chrono::time_point<std::chrono::file_clock, std::chrono::milliseconds>;

/// Files are stamped by the game's clock, which need not be the system's.
FileTime FileTimeNow() {
  const TimeSpan since_epoch = WallClock::UtcNow() - DateTime::UnixEpoch();
  const std::chrono::milliseconds milliseconds(since_epoch.Ticks() / TimeSpan::TicksPerMillisecond);
  return std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::milliseconds>(milliseconds));
}

/// Empty when the address has no path.
std::string FileNameOf(std::string_view url) {
  // The query and fragment go first, as they may hold slashes of their own: "a/b.png?v=1/2" gives
  // "b.png".
  url = url.substr(0, url.find_first_of("?#"));
  const std::size_t slash = url.rfind('/');
  // The last slash belongs to the scheme when the text before it ends in ":/", so a bare host is
  // not taken for a file name.
  if (slash == std::string_view::npos || url.substr(0, slash).ends_with(":/")) return {};
  return std::string(url.substr(slash + 1));
}

Routine DownloadBytes(std::string save_path, std::string url, TimeSpan cache_time_span,
                      std::optional<std::string>& bytes) {
  FileDownload::FileDownloadResponse file;
  co_await FileDownload::DownloadFile(save_path, url, cache_time_span, file);
  if (file.Result) bytes = FileSystem::TryReadFile(file.Path);
}

}  // namespace

bool FileDownload::IsCacheValid(const std::string& file_path, TimeSpan cache_time_span) {
  std::error_code error;
  const auto written = std::chrono::floor<std::chrono::milliseconds>(fs::last_write_time(file_path, error));
  // An age equal to the span still counts as valid. The error is tested first, since a missing
  // file has no time to compare.
  return !error && static_cast<double>((FileTimeNow() - written).count()) <= cache_time_span.TotalMilliseconds();
}

void FileDownload::StampWithNow(const std::string& path) {
  std::error_code ignored;
  fs::last_write_time(path, FileTimeNow(), ignored);
}

Routine FileDownload::DownloadFile(std::string save_path, std::string url, TimeSpan cache_time_span,
                                   FileDownloadResponse& response) {
  // Clearing the response first makes each early return below report a failure, even if the caller
  // reuses an old one.
  response = {};
  const std::string name = FileNameOf(url);
  if (!FileSystem::IsPlainFileName(name)) co_return;

  const std::string path = fs::path(save_path) / name;
  if (!FileSystem::IsFileExists(save_path, name) || !IsCacheValid(path, cache_time_span)) {
    const HttpResponse reply = co_await Http::Get(url);
    // An older copy stays on the disk when the request or the write fails, but the response still
    // reports failure.
    if (!reply.Ok() || !FileSystem::TryWriteFile(path, reply.Body)) co_return;
    // A copy served from the cache keeps its old stamp, so its age runs from the download and not
    // from the last use.
    StampWithNow(path);
  }
  response = {true, path};
}

Routine FileDownload::DownloadFile(std::string save_path, std::string url, int texture_width, int texture_height,
                                   TimeSpan cache_time_span, Texture2DDownloadResponse& response) {
  std::optional<std::string> bytes;
  co_await DownloadBytes(save_path, url, cache_time_span, bytes);
  // Without bytes there is nothing to decode, and any texture already in the response is dropped.
  response.Texture = bytes ? DecodeTexture(*bytes, texture_width, texture_height) : nullptr;
  response.Result = response.Texture != nullptr;
}

Routine FileDownload::DownloadAssetBundle(std::string url, unsigned version, TimeSpan cache_time_span,
                                          AssetBundleDownloadResponse& response) {
  const std::string folder = fmt::format("{}/bundles/{}", App::DataFolder(), version);
  std::optional<std::string> bytes;
  co_await DownloadBytes(folder, url, cache_time_span, bytes);
  response = {bytes.has_value(), bytes.value_or("")};
}

Routine FetchGoogleSheetJson::DownloadData(std::string deployment_id, std::string sheet_name, std::string& json) {
  json.clear();
  if (deployment_id.empty() || sheet_name.empty()) {
    Log::Error("[FetchGoogleSheetJson] : {} is empty string", deployment_id.empty() ? "deployment id" : "sheetName");
    co_return;
  }
  const std::string server = Platform::ServiceSettings::Get("SheetServer");
  if (server.empty()) co_return;
  const std::string url =
      fmt::format("{}/macros/s/{}/exec?sheetName={}", server, deployment_id, Http::Escape(sheet_name));
  const HttpResponse reply = co_await Http::Get(url);
  if (reply.Ok()) json = reply.Body;
}

}  // namespace CorvaneFramework::Core::Utils
