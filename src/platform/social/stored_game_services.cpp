/*
 * Keeps achievement percentages and leaderboard scores in one local record, read from the store
 * when the object is built and written back whole after each raised value. A report looks its item
 * up by name in the settings, stores under the item's id, and answers through `AnswerLater`
 * whether the name was known. Screens read the same record through the const getters and hear of
 * finished achievements by event.
 */
#include "platform/social/stored_game_services.h"

#include <algorithm>

#include "platform/stored_record.h"

namespace Pellmar::Platform {

std::unique_ptr<GameServices> GameServices::CreateLocal() {
  return std::make_unique<StoredGameServices>();
}

StoredGameServices::StoredGameServices() : player_(ReadStoredRecord<Player>(StoreKey)) {}

double StoredGameServices::PercentOf(const GameServicesItem& achievement) const {
  const double* percent = player_.Percents.Find(achievement.Id);
  return percent != nullptr ? *percent : 0;
}

int StoredGameServices::CompletedCount() const {
  // Counts over the settings, so a stored id that is not configured is left out here, though
  // `LoadAchievements` still lists it.
  return static_cast<int>(std::ranges::count_if(GameServicesSettings::Get().Achievements,
                                                [this](const auto& each) { return PercentOf(each) >= Complete; }));
}

std::optional<std::int64_t> StoredGameServices::ScoreOf(const GameServicesItem& leaderboard) const {
  const std::int64_t* score = player_.Scores.Find(leaderboard.Id);
  return score != nullptr ? std::optional(*score) : std::nullopt;
}

void StoredGameServices::ManagedInit() {
  AnswerLater(this, [this] {
    signed_in_ = true;
    OnLoginSucceeded();
  });
}

void StoredGameServices::ReportScore(const std::string& leaderboard, std::int64_t score, Engine::Owner owner,
                                     Result answer) {
  const GameServicesItem* item = GameServicesSettings::Get().LeaderboardNamed(leaderboard);
  AnswerLater(owner, std::bind_front(std::move(answer), item != nullptr));
  // An empty optional compares below any number, so a first score is stored even when it is 0 or
  // negative.
  if (item == nullptr || ScoreOf(*item) >= score) return;
  player_.Scores[item->Id] = score;
  SaveStoredRecord(StoreKey, player_);
}

void StoredGameServices::ReportProgress(const std::string& achievement, double percent, Engine::Owner owner,
                                        Result answer) {
  const GameServicesItem* item = GameServicesSettings::Get().AchievementNamed(achievement);
  AnswerLater(owner, std::bind_front(std::move(answer), item != nullptr));
  // A report of 130 is stored as 100, so a later one stops at the comparison below and does not
  // raise the unlock again.
  percent = std::min(percent, Complete);
  if (item == nullptr || PercentOf(*item) >= percent) return;
  player_.Percents[item->Id] = percent;
  SaveStoredRecord(StoreKey, player_);
  if (percent == Complete) OnUnlocked(*item);
}

void StoredGameServices::LoadAchievements(Engine::Owner owner, std::function<void(const Achievements&)> answer) {
  Achievements states;
  for (const auto& [id, percent] : player_.Percents) states.push_back({id, percent >= Complete, percent});
  AnswerLater(owner, std::bind_front(std::move(answer), std::move(states)));
}

}  // namespace Pellmar::Platform
