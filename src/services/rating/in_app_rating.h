#pragma once

#include "core/namespaces.h"

namespace CorvaneGames::RatingScreen {

/// Runs the store's review flow, on a node that outlives scene loads.
class InAppRating : public Component {
  PELLMAR_CLASS(InAppRating, Component)

 public:
  /// A flow that ends without an error is a success, whatever the player did in it.
  static inline Event<> OnSuccess;
  static inline Event<> OnFail;

  static Ref<InAppRating> Instance();
  /// The two callbacks take the place of all earlier subscribers.
  static void AskReview(Action on_success, Action on_fail);

 private:
  Routine Review();
};

}  // namespace CorvaneGames::RatingScreen
