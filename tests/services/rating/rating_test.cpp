/*
 * Drives the rating screen through the menu: a level is offered to the controller, the screen is
 * answered with clicks, and the close callback is counted. Replaced review and system services
 * show where a failed review leads.
 */
#include "platform/online/review_service.h"
#include "platform/os_service.h"
#include "services/rating/rate_screen_controller.h"
#include "support/menu_test.h"

namespace Pellmar::Testing {
namespace {

class Rating : public MenuTest {
 protected:
  bool ShowsAfter(int level) {
    // The call also opens the screen when it returns true, and the half second lets it appear
    // before a test clicks on it.
    const bool shown = RateScreenController::Instance()->CanShowRatingScreen(level, [this] { ++closes_; });
    RunSeconds(0.5);
    return shown;
  }

  int closes_ = 0;
};

TEST_F(Rating, LaterAsksAgainWithNoStarsAndNoThanksEndsTheAsking) {
  EnterMenu();
  EXPECT_FALSE(ShowsAfter(9));
  ASSERT_TRUE(ShowsAfter(6));
  Click("Star4");
  EXPECT_TRUE(CanTap("Submit"));
  Back();
  ASSERT_TRUE(ShowsAfter(11));
  // The four stars chosen before going back are forgotten, so nothing can be submitted yet.
  EXPECT_FALSE(CanTap("Submit"));
  Click("NoThanks");
  EXPECT_FALSE(ShowsAfter(24));
  // Back and NoThanks each ran the callback once; the two refused levels did not run it.
  EXPECT_EQ(closes_, 2);
}

TEST_F(Rating, AFailedReviewOpensTheStorePage) {
  // Answers with an error at the launch step, before the call returns.
  struct Failing : LocalReviewService {
    void LaunchReviewFlow(const std::string& /*info*/, Owner /*owner*/, Answer answer) override {
      answer({.Error = "no store", .ReviewInfo = ""});
    }
  };
  struct Recording : LocalOsService {
    void OpenUrl(const std::string& url) override { Opened = url; }
    std::string Opened;
  };
  EnterMenu();
  ReviewService::Use(std::make_unique<Failing>());
  const Recording& os = OsService::Use(std::make_unique<Recording>());
  ASSERT_TRUE(ShowsAfter(6));
  Click("Star1");
  Click("Submit");
  EXPECT_EQ(os.Opened, "market://details?id=com.corvanegames.pellmar");
  EXPECT_EQ(closes_, 1);
}

}  // namespace
}  // namespace Pellmar::Testing
