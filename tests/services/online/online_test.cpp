/*
 * Exercises the online services from request to visible effect, with a loopback server in place of
 * the real hosts. The cluster and survey tests share one list of addresses that fail in different
 * ways, and run frames until no request is pending before they look at analytics or at the pop-up
 * rules. The deep link and web page tests need no server: they pass strings through the parsers
 * and compare the results with tables.
 */
#include "config/config_controller.h"
#include "config/general_settings_config.h"
#include "platform/online/text_web_view.h"
#include "services/analytics/tallyo.h"
#include "services/notifications/local_notification_controller.h"
#include "services/online/deep_link_controller.h"
#include "services/online/survey_pop_up_controller.h"
#include "services/online/user_tracking_controller.h"
#include "support/analytics_sinks.h"
#include "support/level_test.h"
#include "support/log_capture.h"
#include "support/main_scene_test.h"
#include "support/network_test.h"

namespace Pellmar::Testing {
namespace {

// The short timeout keeps the hanging reply cheap to wait for, and the small size is easy to
// exceed.
constexpr HttpLimits Tight{.TimeoutSeconds = 0.5F, .MaxBytes = 1000};

/// Addresses at which a good body comes to nothing.
std::vector<std::string> BadAddresses(LoopbackServer& server, const std::string& body) {
  server.Serve("/error", {.Body = body, .Status = 500});
  server.Serve("/slow", {.Body = body, .Hangs = true});
  server.Serve("/cut", {.Body = body, .CutShort = true});
  // Padding with 1000 spaces puts a body that is not empty over the limit and leaves its content
  // valid, so the size alone has to cause the rejection.
  server.Serve("/large", {.Body = body + std::string(Tight.MaxBytes, ' ')});
  return {server.Url("/missing"), server.Url("/error"),  server.Url("/cut"), server.Url("/large"),
          server.Url("/slow"),    "http://127.0.0.1:1/", "no address",       ""};
}

template <class Base>
class OnTheNetwork : public Base {
 protected:
  // The first frames let a routine that has just started send its request, and the last two let
  // the reply reach whoever waits for it. The loop has no time limit of its own: it ends when the
  // pending count reaches zero, so a test with a hanging reply sets tight limits first.
  static void RunUntilQuiet() {
    Base::RunFrames(3);
    while (Http::PendingCount() > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Base::RunFrames();
    }
    Base::RunFrames(2);
  }

  LoopbackServer server_;
};

using Clusters = OnTheNetwork<MainSceneTest>;

TEST_F(Clusters, TheFirstEntryBecomesTwoUserPropertiesAndAFailureChangesNothing) {
  // Joins the values in the order they were recorded. The good reply gives "keen;none;", so a
  // value taken from its second entry would show up as an extra "x;".
  const auto properties = [&] {
    std::string found;
    for (const Data& record : AnalyticsRecords(DataFolder(), "app")) {
      if (record["name"].AsString().ends_with("_cluster")) found += record["value"].AsString() + ";";
    }
    return found;
  };
  const std::string good = R"([{"EngagementCluster":"keen","MonetizationCluster":"none"},{"EngagementCluster":"x"}])";
  std::vector<std::string> addresses = BadAddresses(server_, good);
  for (const char* body : {"[]", R"({"Error":"unknown"})", "<html>", "[1]"}) {
    // The list holds 8 addresses at first and grows by one each time, so the paths run from
    // /reply8 to /reply11 and none replaces another.
    const std::string path = fmt::format("/reply{}", addresses.size());
    server_.Serve(path, {.Body = body});
    addresses.push_back(server_.Url(path));
  }
  CloudFunctionRequest::Instance()->Limits = Tight;
  for (const std::string& address : addresses) {
    Routines::Start(CloudFunctionRequest::Instance()->GetUserClusters("id", address));
    RunUntilQuiet();
    // The records add up over the loop, so an empty result also covers the addresses before this
    // one.
    EXPECT_EQ(properties(), "") << address;
  }

  // Served before the first Initialize, so that a request sent without a host would find a good
  // reply and show in the properties.
  server_.Serve("/handle_request", {.Body = good});
  // Without a host nothing is sent.
  UserTrackingController::Instance()->Initialize();
  RunFrames(3);
  EXPECT_EQ(Http::PendingCount(), 0);
  EXPECT_EQ(properties(), "");

  DataFolder().Write("services.json", Data::Map({{"cloud_function_host", server_.Url()}}).ToJson());
  UserTrackingController::Instance()->Initialize();
  RunUntilQuiet();
  EXPECT_EQ(properties(), "keen;none;");
  // The failing addresses have left requests of their own; the last one belongs to the controller.
  const LoopbackServer::Request request = server_.Requests().back();
  EXPECT_EQ(request.Method + " " + request.ContentType, "POST application/json");
  EXPECT_FALSE(Data::ParseJson(request.Body)["pseudo_user_id"].AsString().empty());
}

class Survey : public OnTheNetwork<LevelTest> {
 protected:
  /// Where the notifications may be asked about.
  Survey() {
    // One win short of the configured level. Together with the second session this makes
    // CanShowPopUp true unless the survey holds it back.
    WinLevels(Services::LocalNotificationController::Config().NotificationPermissionPopUpLevel - 1);
    Saved().SetSession(2);
    Config<GeneralSettingsConfig>().IsSurveyActive = true;
  }
  static SurveyPopUpController& Controller() { return *SurveyPopUpController::Instance(); }
  static void Start(const std::string& address) {
    // The address has to be in the config before Initialize, which starts the loading.
    Config<GeneralSettingsConfig>().SurveyURL = address;
    Controller().Initialize();
  }
  static bool MayAskForNotifications() { return Services::LocalNotificationController::CanShowPopUp(); }
};

TEST_F(Survey, APageThatDoesNotLoadIsNotOfferedAndHoldsNothingBack) {
  TextWebView::InUse()->Limits = Tight;
  for (const std::string& address : BadAddresses(server_, "<p>How are we doing?</p>")) {
    Start(address);
    // While a page is loading, the question about notifications waits. An empty address loads
    // nothing, so there it may be asked at once.
    EXPECT_EQ(MayAskForNotifications(), address.empty()) << address;
    RunUntilQuiet();
    EXPECT_FALSE(Controller().TryShowSurvey()) << address;
    EXPECT_TRUE(MayAskForNotifications()) << address;
  }
  // None of the failed pages may be recorded as a survey that the player has seen.
  EXPECT_EQ(Saved().HasSeenSurveyPopUp(), "");
}

TEST_F(Survey, WithoutAWebViewItHoldsNothingBack) {
  struct Unsupported : TextWebView {
    bool IsSupported() const override { return false; }
  };
  // Put in place before Start, so the controller meets a view without support and sends no request
  // at all.
  WebView::Use(std::make_unique<Unsupported>());
  Start(server_.Url("/form"));
  EXPECT_TRUE(MayAskForNotifications());
  RunUntilQuiet();
  EXPECT_TRUE(server_.Requests().empty());
}

using DeepLinks = EngineTest;

TEST_F(DeepLinks, OnlyTheExactValueOfTargetAsksForTheSeasonalEvents) {
  struct Case {
    const char* link;
    const char* value;
    DeepLinkTarget target;
    bool logs_error;
  };
  // The rows fix what counts as the value: it is found after "target=" even inside "mytarget=", it
  // ends at "&", "?" or a second "target=", and spaces around it are dropped. Case matters for the
  // match. An empty value gives "" without an error, while a missing key gives a single space and
  // logs errors.
  const Case cases[] = {
      {"pellmar://open?target=seasonal_events", "seasonal_events", DeepLinkTarget::SeasonalEvents, false},
      {"pellmar://open?target= seasonal_events &from=mail", "seasonal_events", DeepLinkTarget::SeasonalEvents, false},
      {"pellmar://open?target=seasonal_events?x=1", "seasonal_events", DeepLinkTarget::SeasonalEvents, false},
      {"pellmar://open?target=seasonal_eventstarget=home", "seasonal_events", DeepLinkTarget::SeasonalEvents, false},
      {"pellmar://open?mytarget=seasonal_events", "seasonal_events", DeepLinkTarget::SeasonalEvents, false},
      {"pellmar://open?target=Seasonal_events", "Seasonal_events", DeepLinkTarget::None, false},
      {"pellmar://open?target=", "", DeepLinkTarget::None, false},
      {"pellmar://open?goal=seasonal_events", " ", DeepLinkTarget::None, true},
  };
  DeepLinkController& links = *DeepLinkController::Instance();
  for (const auto& [link, value, target, logs_error] : cases) {
    const LogCapture errors;
    // Set beforehand so that the rows expecting None show that a link without the value clears an
    // earlier target.
    links.Target = DeepLinkTarget::SeasonalEvents;
    links.OnDeepLinkActivated(link);
    EXPECT_EQ(DeepLinkController::GetQueryValue(link, "target"), value) << link;
    EXPECT_EQ(links.Target, target) << link;
    // The capture spans both calls above, and a missing key leaves two lines over the pair.
    EXPECT_EQ(errors.Lines.size(), logs_error ? 2U : 0U) << link;
  }
}

TEST(WebPage, OnlyTheWordsAreKept) {
  // Title, style, script and comment contents vanish, runs of spaces shrink to one, and a new
  // block starts a new line. Known entities are decoded, so &#x21; (hexadecimal 21) becomes "!",
  // while unknown ones stay as written. An unfinished tag or script swallows the rest.
  const std::pair<const char*, const char*> cases[] = {
      {"<html><title>T</title><STYLE>p{}</STYLE><h1>Hi  <b>there</b></h1>\n<p>Two</p></html>", "Hi there\nTwo"},
      {"a<!-- <p> -->b<script>if (1 < 2) {}</script>c", "abc"},
      {"Q&amp;A &#233;&#x21; &unknown; & co", "Q&A é! &unknown; & co"},
      {"cut <a href=", "cut"},
      {"<script>never closed", ""}};
  for (const auto& [html, text] : cases) EXPECT_EQ(TextWebView::TextOf(html), text);
  // The byte FF does not occur in valid UTF-8, so this covers both undecodable input and the bound
  // on the length of the result.
  EXPECT_LT(TextWebView::TextOf(std::string(100000, '\xFF')).size(), 20000U);
}

}  // namespace
}  // namespace Pellmar::Testing
