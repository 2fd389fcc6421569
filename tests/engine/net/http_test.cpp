/*
 * Checks Http requests against a small server on this machine. Fetch runs a request as a routine
 * until it ends and hands back the response, so a failure shows in Ok and Error and not as an
 * exception. The tests cover redirects, limits on size and time, the step between secure and
 * plain, and cancelling.
 */
#include "engine/net/http.h"

#include "support/network_test.h"

namespace Pellmar::Testing {
namespace {

// The response is written through a reference, so the caller's variable must outlive the routine.
Routine Await(HttpCall call, HttpResponse& response) {
  response = co_await call;
}

class HttpTest : public NetworkTest {
 protected:
  static HttpResponse Fetch(HttpCall call) {
    HttpResponse response;
    RunToEnd(Await(std::move(call), response));
    return response;
  }
};

TEST_F(HttpTest, GetsThroughARedirectAndPosts) {
  server_.Serve("/old", {.RedirectTo = "/new"});
  server_.Serve("/new", {.Body = "hello"});
  const HttpResponse response = Fetch(Http::Get(server_.Url("/old")));
  EXPECT_TRUE(response.Ok()) << response.Error;
  EXPECT_EQ(response.Body, "hello");

  EXPECT_TRUE(Fetch(Http::Post(server_.Url("/new"), "{\"a\":1}", "application/json")).Ok());
  EXPECT_THAT(server_.Requests().back(), testing::FieldsAre("POST", "/new", "application/json", "{\"a\":1}"));
}

TEST_F(HttpTest, EveryFailureIsAnAnswer) {
  DataFolder().Write("secret", "secret");
  // The file really exists, so a fetch that did read it would show up as a filled Body.
  const std::string local_file = "file://" + DataFolder().Path() + "/secret";
  // One byte more than the limit of 100 asked for below.
  server_.Serve("/long", {.Body = std::string(101, 'x')});
  server_.Serve("/slow", {.Hangs = true});
  server_.Serve("/escape", {.RedirectTo = local_file});

  EXPECT_EQ(Fetch(Http::Get(server_.Url("/none"))).Error, "HTTP status 404");
  EXPECT_THAT(Fetch(Http::Get(server_.Url("/long"), {.MaxBytes = 100})).Error, testing::HasSubstr("longer than 100"));
  EXPECT_THAT(Fetch(Http::Get(server_.Url("/slow"), {.TimeoutSeconds = 0.05F})).Error, testing::HasSubstr("Timeout"));
  for (const std::string& url : {std::string(), local_file, server_.Url("/escape")}) {
    const HttpResponse response = Fetch(Http::Get(url));
    EXPECT_FALSE(response.Ok()) << url;
    EXPECT_EQ(response.Body, "");
  }
  // No failed request may stay behind, the timed-out one included.
  EXPECT_EQ(Http::PendingCount(), 0);
}

TEST_F(HttpTest, ASecureRequestIsNeverLedToAPlainOne) {
  LoopbackServer secure(true);
  Http::SetCertificateAuthorities(LoopbackServer::CertificateAuthority());
  server_.Serve("/plain", {.Body = "plain"});
  server_.Serve("/up", {.RedirectTo = secure.Url("/secure")});
  secure.Serve("/secure", {.Body = "secure"});
  secure.Serve("/down", {.RedirectTo = server_.Url("/plain")});
  secure.Serve("/across", {.RedirectTo = secure.Url("/secure")});
  const struct {
    std::string Url;
    std::string Body;
  } cases[] = {{secure.Url("/down"), ""}, {secure.Url("/across"), "secure"}, {server_.Url("/up"), "secure"}};
  for (const auto& [url, body] : cases) {
    const HttpResponse response = Fetch(Http::Get(url));
    // A case with no Body is one that must fail.
    EXPECT_EQ(response.Ok(), !body.empty()) << url << ": " << response.Error;
    EXPECT_EQ(response.Body, body) << url;
  }
  Http::SetCertificateAuthorities("");
  // It is not enough that the response fails: the plain server must not have been asked at all.
  EXPECT_THAT(server_.Requests(),
              testing::Not(testing::Contains(testing::Field(&LoopbackServer::Request::Target, "/plain"))));
  EXPECT_FALSE(Fetch(Http::Get(secure.Url("/secure"))).Ok()) << "an authority of its own is trusted only when named";
}

TEST_F(HttpTest, RedirectsAreFollowedOnlySoFar) {
  // Each hop leads to the next, and the last one answers.
  constexpr int Hops = 6;
  // /hop0 takes 6 redirects to reach the answer and /hop1 takes 5, so five is the most that is
  // followed.
  for (int hop = 0; hop < Hops; ++hop)
    server_.Serve(fmt::format("/hop{}", hop), {.RedirectTo = fmt::format("/hop{}", hop + 1)});
  server_.Serve(fmt::format("/hop{}", Hops), {.Body = "there"});
  server_.Serve("/loop", {.RedirectTo = "/loop"});
  const struct {
    std::string Path;
    std::string Body;
  } cases[] = {{"/hop1", "there"}, {"/hop0", ""}, {"/loop", ""}};
  for (const auto& [path, body] : cases) {
    const HttpResponse response = Fetch(Http::Get(server_.Url(path)));
    EXPECT_EQ(response.Ok(), !body.empty()) << path << ": " << response.Error;
    EXPECT_EQ(response.Body, body) << path;
  }
  // The first request and five redirects make 6.
  EXPECT_EQ(std::ranges::count(server_.Requests(), "/loop", &LoopbackServer::Request::Target), Hops);
}

TEST_F(HttpTest, StoppingTheRoutineCancelsItsRequest) {
  server_.Serve("/slow", {.Hangs = true});
  HttpResponse response;
  const RoutineHandle routine = Routines::Start(Await(Http::Get(server_.Url("/slow")), response));
  // Gives the request time to be under way, and later frames let the stop take effect; the server
  // would never answer by itself.
  RunFrames(2);
  EXPECT_EQ(Http::PendingCount(), 1);
  routine.Stop();
  RunFrames();
  EXPECT_EQ(Http::PendingCount(), 0);
}

}  // namespace
}  // namespace Pellmar::Testing
