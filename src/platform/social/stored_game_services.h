#pragma once

#include <optional>

#include "engine/core/containers.h"
#include "platform/social/game_services.h"

namespace Pellmar::Platform {

/// The local game services, kept in the store. Signing in always works, and a report never lowers what was reached.
class StoredGameServices : public GameServices {
 public:
  static constexpr const char* StoreKey = "GameServices.Player";
  static constexpr double Complete = 100;

  /// Empty when another service is in use.
  static Engine::Ref<StoredGameServices> InUse() { return Engine::RefAs<StoredGameServices>(&Get()); }

  StoredGameServices();

  /// For the screens.
  Engine::Event<> OnShowAchievements;
  Engine::Event<> OnShowLeaderboards;
  Engine::Event<GameServicesItem> OnUnlocked;
  double PercentOf(const GameServicesItem& achievement) const;
  int CompletedCount() const;
  std::optional<std::int64_t> ScoreOf(const GameServicesItem& leaderboard) const;

  bool IsInitialized() const override { return signed_in_; }
  void ManagedInit() override;
  void ShowAchievementsUI() override { OnShowAchievements(); }
  void ShowLeaderboardUI() override { OnShowLeaderboards(); }
  void ReportScore(const std::string& leaderboard, std::int64_t score, Engine::Owner owner, Result answer) override;
  void ReportProgress(const std::string& achievement, double percent, Engine::Owner owner, Result answer) override;
  void LoadAchievements(Engine::Owner owner, std::function<void(const Achievements&)> answer) override;

 private:
  /// By id.
  struct Player {
    Engine::OrderedMap<std::string, double> Percents;
    Engine::OrderedMap<std::string, std::int64_t> Scores;

    PELLMAR_FIELDS(Percents, Scores)
  };

  Player player_;
  bool signed_in_ = false;
};

}  // namespace Pellmar::Platform
