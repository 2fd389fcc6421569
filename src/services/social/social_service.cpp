/*
 * Puts the platform's game services behind a sign-in state. A view asked for while signed out is
 * remembered in a flag before `Initialize` is called; the login events then either open the
 * remembered views or forget them. Scores and progress go out only while signed in, and are
 * otherwise dropped without being queued.
 */
#include "services/social/social_service.h"

#include "core/extensions/debug_extensions.h"
#include "platform/social/game_services.h"

namespace CorvaneGames::Social {
namespace {

void LogStep(std::string_view step) {
  Log::Info("[Cv.SocialService.SocialService] {}", step);
}

}  // namespace

PELLMAR_REGISTER(SocialService)

void SocialService::OnEnable() {
  Listen(GameServices::Get().OnLoginSucceeded, &Self::OnAuthenticated);
  Listen(GameServices::Get().OnLoginFailed, &Self::OnAuthenticatedFailed);
}

void SocialService::Initialize() {
  if (signed_in_) return;
  LogStep("Constructor");
  // The services may be up already, in which case no login is started.
  signed_in_ = GameServices::Get().IsInitialized();
  if (signed_in_) return;
  LogStep("ManagedInit");
  GameServices::Get().ManagedInit();
}

void SocialService::OnAuthenticated() {
  IsAuthenticated = signed_in_ = true;
  LogStep("OnAuthenticated");
  OnAuthenticateSuccess();
  // Each flag is cleared before its view opens, so a later login does not open it again. With both
  // set, the leaderboard is asked for first.
  if (std::exchange(leaderboardAfterAuth, false)) GameServices::Get().ShowLeaderboardUI();
  if (std::exchange(achievementsAfterAuth, false)) GameServices::Get().ShowAchievementsUI();
}

void SocialService::OnAuthenticatedFailed() {
  signed_in_ = false;
  LogStep("OnAuthenticatedFailed");
  OnAuthenticateError();
  // Without this, a login that succeeds much later would bring up a view the player asked for
  // before the failure.
  leaderboardAfterAuth = achievementsAfterAuth = false;
}

void SocialService::ShowAchievementsUI() {
  LogCall("ShowAchievementsUI");
  if (signed_in_) return GameServices::Get().ShowAchievementsUI();
  achievementsAfterAuth = true;
  Initialize();
}

void SocialService::ShowLeaderboardUI() {
  LogCall("ShowLeaderboardUI");
  if (signed_in_) return GameServices::Get().ShowLeaderboardUI();
  leaderboardAfterAuth = true;
  Initialize();
}

void SocialService::ReportScore(std::int64_t score, const std::string& leaderboard) {
  LogCall("ReportScore");
  if (!signed_in_) return;
  // The platform's call takes the leaderboard before the score, the reverse of this method's
  // order.
  GameServices::Get().ReportScore(leaderboard, score, this, [](bool success) {
    Log::Info("[SocialService] OnReportScore({})", DebugExtensions::FlagText(success));
    if (success) OnReportScoreSuccess();
  });
}

void SocialService::ReportProgress(const std::string& achievement, double percent) {
  if (!signed_in_) return;
  // A standard exception from the call ends here, so a caller that reports several achievements in
  // a loop, as `Reconcile` does, goes on to the next.
  try {
    GameServices::Get().ReportProgress(achievement, percent, this, [](bool success) {
      Log::Info("[SocialService] OnReportProgress({})", DebugExtensions::FlagText(success));
    });
  } catch (const std::exception& error) {
    Log::Error("Exception found in ReportProgess : {0}", error.what());
  }
}

void SocialService::LogCall(std::string_view operation) const {
  LogStep(fmt::format("{}(), authenticated: {}", operation, DebugExtensions::FlagText(signed_in_)));
}

}  // namespace CorvaneGames::Social
