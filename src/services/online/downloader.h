#pragma once

#include "core/namespaces.h"
#include "engine/net/http.h"

/// Fetches text files and keeps a scrambled copy in the data folder, which serves for a day and when offline.
namespace Pellmar::Online::Downloader {

/// Called exactly once; the text is empty when neither the web nor the cache had it.
using Completion = std::function<void(const std::string& text)>;

/// For every download.
inline HttpLimits Limits;

/// A fresh copy is delivered inside the call.
void DownloadText(const std::string& url, const std::string& default_directory, Completion on_completed);
Routine TryDownloadData(std::string url, std::string default_directory, Completion on_completed);
/// Without the cache.
Routine DownloadData(std::string url, Completion on_completed);

/// The last two folders of the address's path; the default when it has none.
std::string GetDirectory(const std::string& url, const std::string& default_directory);
/// Its own inverse.
std::string EncryptDecrypt(std::string text);

}  // namespace Pellmar::Online::Downloader
