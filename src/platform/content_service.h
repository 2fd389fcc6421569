#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/service.h"

namespace Pellmar::Platform {

/// Downloadable content, grouped by label. Every answer comes on a later frame, unless its owner has ended.
class ContentService : public Service<ContentService> {
 public:
  struct Result {
    /// Empty on success.
    std::string Error;
    /// The resource paths of a load.
    std::vector<std::string> Paths;

    std::string_view Status() const { return Error.empty() ? "Succeeded" : "Failed"; }
  };
  using Answer = std::function<void(const Result&)>;

  /// A label is the folder of that name under assets/.
  static std::unique_ptr<ContentService> CreateLocal();

  /// A value that the content's load paths may refer to.
  virtual void SetRuntimeProperty(const std::string& name, const std::string& value) = 0;
  virtual void DownloadDependencies(const std::string& label, Engine::Owner owner, Answer answer) = 0;
  /// The label's assets of one kind.
  virtual void LoadAssets(const std::string& label, std::string_view extension, Engine::Owner owner, Answer answer) = 0;
};

}  // namespace Pellmar::Platform
