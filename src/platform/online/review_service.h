#pragma once

#include <functional>
#include <string>

#include "platform/service.h"

namespace Pellmar::Platform {

/// The app store's own review flow: it is requested first, and then launched with what the request gave.
class ReviewService : public Service<ReviewService> {
 public:
  struct Outcome {
    /// Empty when there was none.
    std::string Error;
    std::string ReviewInfo;
  };
  using Answer = std::function<void(const Outcome&)>;

  static std::unique_ptr<ReviewService> CreateLocal();

  virtual void RequestReviewFlow(Engine::Owner owner, Answer answer) = 0;
  /// Answers when the player is done, whether or not a review was left.
  virtual void LaunchReviewFlow(const std::string& review_info, Engine::Owner owner, Answer answer) = 0;
};

/// A dialog whose review stays in the store.
class LocalReviewService : public ReviewService {
 public:
  static constexpr const char* StoreKey = "Review.Text";

  /// Empty when another service is in use.
  static Engine::Ref<LocalReviewService> InUse() { return Engine::RefAs<LocalReviewService>(&Get()); }

  /// For the dialog. An empty review is not kept.
  Engine::Event<> OnLaunched;
  void Finish(const std::string& review);

  void RequestReviewFlow(Engine::Owner owner, Answer answer) override;
  void LaunchReviewFlow(const std::string& review_info, Engine::Owner owner, Answer answer) override;

 private:
  Engine::Action finished_;
};

}  // namespace Pellmar::Platform
