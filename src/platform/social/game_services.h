#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/sprite/sprite.h"
#include "platform/service.h"

namespace Pellmar::Platform {

/// An achievement or a leaderboard. The game reports by name, and the service knows it by its id.
struct GameServicesItem {
  std::string Name;
  std::string Id;
  Engine::Asset<Engine::Sprite> Icon;
  /// The progress that completes an achievement.
  int Target = 1;

  PELLMAR_FIELDS(Name, Id, Icon, Target)
};

struct GameServicesSettings {
  static constexpr std::string_view Extension = ".services.yaml";
  static std::shared_ptr<GameServicesSettings> Load(const Engine::AssetFile& file);
  static const GameServicesSettings& Get();

  std::vector<GameServicesItem> Achievements;
  std::vector<GameServicesItem> Leaderboards;

  /// Null for an unknown name.
  const GameServicesItem* AchievementNamed(std::string_view name) const;
  const GameServicesItem* LeaderboardNamed(std::string_view name) const;

  PELLMAR_FIELDS(Achievements, Leaderboards)
};

/// The player's achievements and leaderboard scores, behind a sign-in.
class GameServices : public Service<GameServices> {
 public:
  struct AchievementState {
    std::string Id;
    bool Completed = false;
    double Percent = 0;
  };
  using Achievements = std::vector<AchievementState>;
  /// Hears whether a report was taken.
  using Result = std::function<void(bool)>;

  static std::unique_ptr<GameServices> CreateLocal();

  Engine::Event<> OnLoginSucceeded;
  Engine::Event<> OnLoginFailed;

  virtual bool IsInitialized() const = 0;
  /// Signs the player in; one of the two events follows.
  virtual void ManagedInit() = 0;
  virtual void ShowAchievementsUI() = 0;
  virtual void ShowLeaderboardUI() = 0;
  virtual void ReportScore(const std::string& leaderboard, std::int64_t score, Engine::Owner owner, Result answer) = 0;
  virtual void ReportProgress(const std::string& achievement, double percent, Engine::Owner owner, Result answer) = 0;
  virtual void LoadAchievements(Engine::Owner owner, std::function<void(const Achievements&)> answer) = 0;
};

}  // namespace Pellmar::Platform
