/*
 * Asks the store for a review in two steps and reports the end through OnSuccess or OnFail.
 * AskReview() swaps the subscribers and starts Review() on the shared component, which waits first
 * for the review info and then for the launched flow.
 */
#include "services/rating/in_app_rating.h"

#include "platform/online/review_service.h"

namespace CorvaneGames::RatingScreen {

PELLMAR_REGISTER(InAppRating)

Ref<InAppRating> InAppRating::Instance() {
  static Ref<InAppRating> instance;
  // The component is made on first use, and again if the reference has become empty.
  if (!instance) {
    const Ref<Node> node = Node::Create("InApp Rating");
    Scenes::KeepAcrossLoads(*node);
    instance = node->Add<InAppRating>();
  }
  return instance;
}

void InAppRating::AskReview(Action on_success, Action on_fail) {
  InAppRating& self = *Instance();
  OnSuccess.Clear();
  OnFail.Clear();
  OnSuccess.Subscribe(&self, std::move(on_success));
  OnFail.Subscribe(&self, std::move(on_fail));
  self.StartRoutine(self.Review());
}

Routine InAppRating::Review() {
  // The routine ends with this component, and so does any answer that is still to come.
  std::optional<ReviewService::Outcome> outcome;
  const auto take = [&outcome](const ReviewService::Outcome& answer) { outcome = answer; };
  const auto answered = [&outcome] { return outcome.has_value(); };

  Log::Info("[InAppRating]: Flow Started!");
  ReviewService::Get().RequestReviewFlow(this, take);
  co_await Until(answered);
  if (outcome->Error.empty()) {
    // Emptying the outcome is what makes the second wait work; otherwise the first answer would
    // satisfy it at once.
    const std::string review_info = std::exchange(outcome, std::nullopt)->ReviewInfo;
    Log::Info("[InAppRating]: ReviewInfo : {0}", review_info);
    ReviewService::Get().LaunchReviewFlow(review_info, this, take);
    co_await Until(answered);
  }
  // Catches an error from either step, as both answers land in the same variable.
  if (!outcome->Error.empty()) {
    Log::Error("[InAppRating]: Flow Operation Error: {0}", outcome->Error);
    co_return OnFail();
  }
  Log::Info("[InAppRating]: Flow Finished");
  OnSuccess();
}

}  // namespace CorvaneGames::RatingScreen
