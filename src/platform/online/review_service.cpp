/*
 * Plays the app store's review flow with a dialog: the launch raises OnLaunched, and the caller is
 * answered on the frame after Finish.
 */
#include "platform/online/review_service.h"

#include "engine/store/store.h"

namespace Pellmar::Platform {

std::unique_ptr<ReviewService> ReviewService::CreateLocal() {
  return std::make_unique<LocalReviewService>();
}

void LocalReviewService::RequestReviewFlow(Engine::Owner owner, Answer answer) {
  AnswerLater(owner, std::bind_front(std::move(answer), Outcome{.Error = "", .ReviewInfo = "local"}));
}

void LocalReviewService::LaunchReviewFlow(const std::string& /*review_info*/, Engine::Owner owner, Answer answer) {
  // Set before the event, so a handler may call Finish at once.
  finished_ = [=] { AnswerLater(owner, std::bind_front(answer, Outcome{})); };
  OnLaunched();
}

void LocalReviewService::Finish(const std::string& review) {
  if (!review.empty()) {
    Engine::Store::SetString(StoreKey, review);
    Engine::Store::Save();
  }
  // Emptied before the call, so a second Finish answers nobody.
  if (finished_) std::exchange(finished_, nullptr)();
}

}  // namespace Pellmar::Platform
