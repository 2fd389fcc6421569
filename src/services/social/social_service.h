#pragma once

#include "core/scene_singleton.h"

namespace CorvaneGames::Social {

/// The game services behind their sign-in: a view that is asked for signs in first, and a report without it is dropped.
class SocialService : public SceneSingleton<SocialService> {
  PELLMAR_CLASS(SocialService, SceneSingleton<SocialService>)

 public:
  static inline Event<> OnAuthenticateSuccess;
  static inline Event<> OnAuthenticateError;
  static inline Event<> OnReportScoreSuccess;

  /// The player is signed in.
  static bool Initialized() { return Instance()->signed_in_; }
  bool IsDoneAutheticating() const { return IsAuthenticated; }

  void Initialize();
  void ShowAchievementsUI();
  void ShowLeaderboardUI();
  void ReportScore(std::int64_t score, const std::string& leaderboard);
  void ReportProgress(const std::string& achievement, double percent);

 private:
  void OnEnable() override;
  void OnAuthenticated();
  void OnAuthenticatedFailed();
  void LogCall(std::string_view operation) const;

  bool signed_in_ = false;
  bool IsAuthenticated = false;
  bool achievementsAfterAuth = false;
  bool leaderboardAfterAuth = false;
};

}  // namespace CorvaneGames::Social
