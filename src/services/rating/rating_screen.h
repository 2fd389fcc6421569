#pragma once

#include "engine/canvas/controls.h"
#include "ui/popups/pop_up.h"

namespace CorvaneGames::RatingScreen {

/// Asks for stars. Whatever their number, submitting leads to the store's review.
class RatingScreen : public PopUp {
  PELLMAR_CLASS(RatingScreen, PopUp)

 public:
  static constexpr const char* ENABLED_KEY = "cv_rating_screen";
  static constexpr const char* RATING_GIVEN = "cv_rating_given";
  static constexpr const char* GOOGLE_BUNDLE_ID = "com.corvanegames.pellmar";

  /// When it begins to close, and again when a review has ended.
  Event<> OnClose;

  /// False once the player has rated or refused.
  static bool Enabled();
  /// -1 when the screen has never shown.
  static int Rating();
  static std::string GetStoreURL(const std::string& bundle_id) { return "market://details?id=" + bundle_id; }

  void Show(bool maybe_btn_enabled, bool no_thanks_btn_enabled);
  void SetStars(int rating);
  void GiveRating();
  void NoThanksClicked();
  void MaybeLaterClicked() { Close(); }
  void Close() override;

 private:
  static void NeverAskAgain();

  Ref<Node> maybeBtn;
  Ref<Node> noThanksBtn;
  std::vector<Ref<Node>> Stars;
  Ref<Engine::Button> Button;

  PELLMAR_FIELDS(maybeBtn, noThanksBtn, Stars, Button)
  PELLMAR_OPERATIONS(SetStars, GiveRating, NoThanksClicked, MaybeLaterClicked)
};

}  // namespace CorvaneGames::RatingScreen
