#include "platform/content_service.h"

#include "engine/core/assets.h"

namespace Pellmar::Platform {
namespace {

/// Everything is on this machine already, so there is nothing to fetch and no path to fill in.
class LocalContentService : public ContentService {
 public:
  void SetRuntimeProperty(const std::string& /*name*/, const std::string& /*value*/) override {}

  void DownloadDependencies(const std::string& /*label*/, Engine::Owner owner, Answer answer) override {
    AnswerLater(owner, [answer = std::move(answer)] { answer({}); });
  }

  void LoadAssets(const std::string& label, std::string_view extension, Engine::Owner owner, Answer answer) override {
    Result result{.Paths = Engine::Assets::List(label, extension)};
    if (result.Paths.empty()) result.Error = "There is no content with the label " + label;
    AnswerLater(owner, [answer = std::move(answer), result] { answer(result); });
  }
};

}  // namespace

std::unique_ptr<ContentService> ContentService::CreateLocal() {
  return std::make_unique<LocalContentService>();
}

}  // namespace Pellmar::Platform
