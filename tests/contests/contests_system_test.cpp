/*
 * Checks how contests are dated, ranked, ended and replaced, by moving a simulated wall clock and
 * reading the results through the contest controller. Opponents come from a saved pool and their
 * scores follow the clock, so tests skip time and run no frames. The own score goes in through the
 * profile controller and comes back in the same ranking. The fixture starts the controllers, and a
 * test that relaunches has to start them again.
 */
#include "config/config_controller.h"
#include "contests/players/fake_players_controller.h"
#include "contests/players/player_data_system_controller.h"
#include "contests/system/contests_system_controller.h"
#include "engine/time/wall_clock.h"
#include "support/save_test.h"

namespace Pellmar::Testing {
namespace {

using Contest::ContestCycle;
using Contest::ContestCycleType;
using Contest::ContestsSystemController;
using Player::FakePlayersController;
using Player::PlayerDataSystemController;

constexpr ContestType Tower = ContestType::BoxTower;

class ContestsTest : public SaveTest {
 protected:
  ContestsTest() { Initialize(); }

  static void Initialize() {
    Contests().Initialize();
    FakePlayersController::Initialize();
    Profiles().Initialize();
  }
  static ContestsSystemController& Contests() { return *ContestsSystemController::Instance(); }
  static PlayerDataSystemController& Profiles() { return *PlayerDataSystemController::Instance(); }
  static std::vector<float> Scores(const std::string& id) {
    std::vector<float> scores;
    for (const auto& entry : Contests().GetContestPlayerScores(id, Tower, false, 1)) scores.push_back(entry.Score);
    return scores;
  }
};

TEST(ContestCycleTest, TheWindowIsTheFirstThatHasNotEnded) {
  ContestCycle cycle{"", "03/01/2027 00:00:00", "03/06/2027 00:00:00", ContestCycleType::Day, 7};
  const auto on_day = [&](int day) { return cycle.TryGetStarEndDate(DateTime(2027, 3, day)); };
  EXPECT_EQ(on_day(8)->Start, DateTime(2027, 3, 8));
  // The windows run from 1 to 6, 8 to 13 and 15 to 20 March. On the 14th the second has ended and
  // the third has not begun, so the third is returned, with Count 2 because counting starts at
  // zero.
  EXPECT_EQ(on_day(14)->Start, DateTime(2027, 3, 15));
  EXPECT_EQ(on_day(14)->Count, 2);
  cycle.Cycle = 0;
  EXPECT_FALSE(on_day(14));
  // The January window is over by March, so a later one would need a step. A cycle of 0.9 months
  // gives none, while type None hands back the single window even though it has ended.
  cycle = {"", "01/01/2027 00:00:00", "01/20/2027 00:00:00", ContestCycleType::Month, 0.9F};
  EXPECT_FALSE(on_day(14));
  cycle.ContestCycleType = ContestCycleType::None;
  EXPECT_EQ(on_day(14)->End, DateTime(2027, 1, 20));
}

TEST_F(ContestsTest, AnEndedContestStaysWithItsScoresUntilItIsDismissed) {
  EXPECT_EQ(Profiles().Self().PlayerDisplayName, "Mover#00000");
  const std::string id = Contests().GetCurrentContest(Tower);
  EXPECT_THAT(id, testing::MatchesRegex("BoxTower_[0-9a-f]{32}_#00000"));
  EXPECT_EQ(Contests().GetContestState(id), ContestState::Live);
  Profiles().SetPlayerScore(id, Tower, 1000);

  WallClock::Skip(TimeSpan::FromDays(7));
  const std::vector<float> final_scores = Scores(id);
  EXPECT_EQ(final_scores.size(), 20);
  WallClock::Skip(TimeSpan::FromDays(30));
  EXPECT_EQ(Contests().GetCurrentContest(Tower), id);
  EXPECT_EQ(Contests().GetContestState(id), ContestState::Ended);
  // Thirty more days must not move an ended contest's scores, or the player would find a different
  // place than the one won.
  EXPECT_EQ(Scores(id), final_scores);
  EXPECT_EQ(Contests().GetContesPlace(id, 1), 1);

  Contests().DimsissContest(id);
  const std::string next = Contests().GetCurrentContest(Tower);
  EXPECT_EQ(Contests().GetContestState(next), ContestState::Live);
  EXPECT_EQ(Contests().GetContesPlace(id, 1), -1);
  EXPECT_EQ(Contests().GetContestantPlace(next, "#00042", 1), 0);
  Relaunch();
  Initialize();
  EXPECT_THAT(Profiles().Self().Scores, testing::IsEmpty());
}

TEST_F(ContestsTest, OpponentsWinTiesAndOvertakeWhenPredicted) {
  const std::string id = Contests().GetCurrentContest(Tower);
  const float best = std::ranges::max(Scores(id));
  Profiles().SetPlayerScore(id, Tower, best);
  // An opponent with an equal score is ranked ahead, so matching the best leaves the player below
  // first place.
  EXPECT_GT(Contests().GetContesPlace(id, 1), 1);

  const float lead = best + 30;
  Profiles().SetPlayerScore(id, Tower, lead);
  EXPECT_FALSE(Contests().TryGetPlayerOvertakeNotificationTime(id, Tower, 1000));
  const auto overtake = Contests().TryGetPlayerOvertakeNotificationTime(id, Tower, lead);
  ASSERT_TRUE(overtake);
  // Scores includes the own score, so the maximum stays at the lead until one second before the
  // predicted time and passes it at that time.
  WallClock::Simulate(overtake->Time.AddSeconds(-1));
  EXPECT_EQ(std::ranges::max(Scores(id)), lead);
  WallClock::Simulate(overtake->Time);
  EXPECT_GT(std::ranges::max(Scores(id)), lead);
}

TEST_F(ContestsTest, TheDrawEndsWhenThePoolRunsOut) {
  // Asking for 500 gives the whole pool once: the set is as large as the pool, so nobody is drawn
  // twice.
  const auto tags = FakePlayersController::GetContestFakePlayers(500, Tower, 1);
  EXPECT_EQ(std::set(tags.begin(), tags.end()).size(), Saved().FakePlayersSave().FakePlayers.size());
  EXPECT_EQ(tags.size(), Saved().FakePlayersSave().FakePlayers.size());
}

TEST_F(ContestsTest, ABadConfigOrALostOpponentLeavesOnlyWhatCanBeRanked) {
  for (auto& contest : Config<Player::FakePlayerDataConfigs>().FakePlayerContestConfigs) contest.UpdateCycle = 0.5F;
  const std::string id = Contests().GetCurrentContest(Tower);
  WallClock::Skip(TimeSpan::FromDays(3));
  EXPECT_EQ(Scores(id), std::vector<float>(20, 0)) << "no step is shorter than an hour";
  EXPECT_EQ(Contests().GetContestPlayerScores(id, Tower, true, 2).size(), 1) << "a round without players";

  const std::string lost = Saved().LocalDataBase().GetContestData(id)->FakePlayerIDs[4];
  std::erase_if(Saved().FakePlayersSave().FakePlayers,
                [&](const auto& opponent) { return opponent.Data.PlayerTag == lost; });
  // A tag drawn for the contest but without a pool entry is left out of the ranking, so 20 rows
  // become 19.
  const auto ranking = Contests().GetContestPlayerScores(id, Tower, true, 1);
  EXPECT_EQ(ranking.size(), 19);
  EXPECT_EQ(std::ranges::count(ranking, lost, &Contest::ContestantScore::Tag), 0);
}

TEST_F(ContestsTest, AContestFromTodayIsLiveEastOfGreenwich) {
  // Fourteen hours ahead, the local date can already be tomorrow's, and a start taken from it
  // would lie in the future by UTC.
  WallClock::SimulateZone(TimeSpan::FromHours(14));
  Contests().CreateNewContestForToday(ContestType::ShoppingRun, 2);
  const std::string id = Contests().GetCurrentContest(ContestType::ShoppingRun);
  EXPECT_EQ(Contests().GetContestState(id), ContestState::Live);
  EXPECT_EQ(Contests().TryGetContestEnd(id), DateTime(2027, 3, 3));
}

}  // namespace
}  // namespace Pellmar::Testing
