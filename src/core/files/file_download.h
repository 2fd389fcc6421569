#pragma once

#include "core/namespaces.h"
#include "engine/time/time_span.h"

namespace Pellmar::Engine {
class Texture;
}  // namespace Pellmar::Engine

// These routines are awaited: each fills in its last argument, and reports a failure only there.
namespace CorvaneFramework::Core::Utils {

namespace FileDownload {

struct FileDownloadResponse {
  bool Result = false;
  std::string Path;
};

struct Texture2DDownloadResponse {
  bool Result = false;
  std::shared_ptr<Engine::Texture> Texture;
};

struct AssetBundleDownloadResponse {
  bool Result = false;
  /// The bundle's bytes.
  std::string AssetBundle;
};

/// Whether the file exists and was written no longer ago than that.
bool IsCacheValid(const std::string& file_path, TimeSpan cache_time_span);
/// Gives a file or folder the time of the game's clock, by which `IsCacheValid` goes.
void StampWithNow(const std::string& path);

/// Stores the URL's file, under its own name, in the folder `save_path`; a copy that is still valid is used instead.
Routine DownloadFile(std::string save_path, std::string url, TimeSpan cache_time_span, FileDownloadResponse& response);
Routine DownloadFile(std::string save_path, std::string url, int texture_width, int texture_height,
                     TimeSpan cache_time_span, Texture2DDownloadResponse& response);
/// Each version is cached apart, in the data folder.
Routine DownloadAssetBundle(std::string url, unsigned version, TimeSpan cache_time_span,
                            AssetBundleDownloadResponse& response);

}  // namespace FileDownload

namespace FetchGoogleSheetJson {

/// A sheet as JSON, from the script host that "services.json" names as "SheetServer"; empty on any failure.
Routine DownloadData(std::string deployment_id, std::string sheet_name, std::string& json);

}  // namespace FetchGoogleSheetJson
}  // namespace CorvaneFramework::Core::Utils
