/*
 * Plays the shopping race from its rules up to its pop-ups. A race is a short contest of several
 * rounds, and a round is won by reaching its number of levels before an opponent does. Rule tests
 * write scores straight into the model and the opponents' records, while pop-up tests click
 * through the menu and let seconds pass. The balance tests at the end simulate many rounds and
 * weeks with the configured opponents and check how often a player would win.
 */
#include "contests/players/fake_players_controller.h"
#include "contests/players/player_data_system_controller.h"
#include "contests/shopping_run/shopping_run_controller.h"
#include "contests/shopping_run/shopping_run_views.h"
#include "contests/views/contest_view.h"
#include "economy/rewards/tier_reward_controller.h"
#include "engine/time/wall_clock.h"
#include "menus/popups/gift_pop_up.h"
#include "support/analytics_sinks.h"
#include "support/menu_test.h"
#include "ui/popups/pop_up_type.h"

namespace Pellmar::Testing {
namespace {

using Contest::ContestsSystemController;
using Player::FakePlayersController;
using Player::PlayerDataSystemController;
using ShoppingRun::RoundState;
using Race = ShoppingRun::ShoppingRunController;
using Model = ShoppingRun::ShoppingRunModel;

class ShoppingRunTest : public LevelTest {
 protected:
  ShoppingRunTest() {
    WinLevels(Race::StartLevel() - 1);
    Contests().Initialize();
    FakePlayersController::Initialize();
    PlayerDataSystemController::Instance()->Initialize();
    Race::Instance()->Initialize();
  }

  static ContestsSystemController& Contests() { return *ContestsSystemController::Instance(); }
  // Writes through the returned pointer, so the opponent's stored score changes and the next
  // RoundState call sees it.
  static void SetOpponent(int index, float score) {
    FakePlayersController::GetPlayerScore(Race::UnsortedScores()[index].Tag, ContestType::ShoppingRun,
                                          Race::CurrentContestID(), 0, false)
        ->Value = score;
  }
};

TEST_F(ShoppingRunTest, AnOpponentAtOrPastTheFinishTakesTheRoundEvenOnATie) {
  Model::SetPlayerScore(3);
  EXPECT_EQ(Race::RoundState(), RoundState::Won);
  Model::LevelFailed();
  Model::LevelCompleted();
  EXPECT_EQ(Model::PlayerScore(), 3) << "a won round is safe";
  // A tie at 3 counts for the opponent just as 4 does, even though the round stood at Won.
  for (const float score : {3.0F, 4.0F}) {
    SetOpponent(1, score);
    EXPECT_EQ(Race::RoundState(), RoundState::Finished);
  }
  Model::ResetRound();
  EXPECT_EQ(Race::RoundState(), RoundState::Ongoing);
  EXPECT_EQ(Race::RoundAttempts(), 1);
  EXPECT_EQ(Race::CurrentRound(), 0);
}

TEST_F(ShoppingRunTest, MoreThanEightIdleHoursHandTheRoundToOneOpponent) {
  WallClock::Skip(TimeSpan::FromHours(8));
  Model::ReevaluateAdversariesScores();
  EXPECT_EQ(Race::RoundState(), RoundState::Ongoing);
  // The limit has to be exceeded: exactly 8 hours leave the round open, and two seconds more end
  // it.
  WallClock::Skip(TimeSpan::FromSeconds(2));
  Model::ReevaluateAdversariesScores();
  EXPECT_EQ(Race::RoundState(), RoundState::Finished);
  // The second-best score stays below the finish of 3, so no more than one opponent was carried
  // there.
  EXPECT_LT(Race::SortedScores()[1].Score, 3);
}

TEST_F(ShoppingRunTest, AfterTheLastRoundNothingIsLeftToClaimUntilTheNextContest) {
  const std::string first = Race::CurrentContestID();
  EXPECT_EQ(*ContestsSystemController::TryGetContestEnd(first), DateTime(2027, 3, 3));
  for (const auto& round : Race::Config().ShoppingRunRounds) {
    std::set<RewardType> types;
    for (const Reward& reward : Race::Rewards()) types.insert(reward.RewardType);
    EXPECT_EQ(types.size(), round.RewardsTier.size());
    Model::SetPlayerScore(round.NumberOfLevels);
    Model::SetRoundComplete();
  }
  Model::SetRoundComplete();
  EXPECT_EQ(Race::CurrentRound(), 3);
  EXPECT_EQ(Race::ContestState(), ContestState::Ended);
  EXPECT_EQ(Race::Rank(), 1);
  EXPECT_TRUE(Race::Rewards().empty());

  ContestsSystemController::DimsissContest(first);
  Race::Instance()->CheckNewContest();
  // Dismissing does not bring the next race early; the old one stays current until its two days
  // have passed.
  EXPECT_EQ(Race::CurrentContestID(), first);
  WallClock::Skip(TimeSpan::FromDays(2));
  Race::Instance()->CheckNewContest();
  EXPECT_TRUE(Race::ContestLive());
  EXPECT_EQ(Race::CurrentRound(), 0);
}

class RacePopUpTest : public MenuTest {
 protected:
  static long Lanes() {
    return std::ranges::count_if(Scenes::FindAll<ShoppingRun::ContestView>(),
                                 [](const auto& lane) { return lane->IsActiveAndEnabled(); });
  }
  static void CloseAll() {
    for (const Ref<PopUp>& popup : Scenes::FindAll<PopUp>()) popup->Closed();
    RunSeconds(1);
  }
};

TEST_F(RacePopUpTest, AReopenedRaceShowsOnlyTheLanesOfItsRound) {
  EnterMenu(Race::StartLevel());
  CloseAll();
  Race::Instance()->OpenContestPopUp();
  RunSeconds(1);
  EXPECT_EQ(Lanes(), 5);
  CloseAll();

  for (auto& contest : Config<Contest::ContestConfigs>().Configs) {
    // Index 1 is the second round. Its size is changed before the first round completes, so the
    // new round is drawn with 3 players and two of the five lanes must go.
    if (contest.ContestType == ContestType::ShoppingRun) contest.PlayerConfigs[1].NumberOfPlayers = 3;
  }
  Model::SetPlayerScore(3);
  Race::Instance()->SetRoundComplete();
  ASSERT_EQ(Race::UnsortedScores().size(), 3);
  Race::Instance()->OpenContestPopUp();
  RunSeconds(1);
  EXPECT_EQ(Lanes(), 3);
}

/// Each round's gift pays what its preview showed, however much was played and however long it took in between.
TEST_F(RacePopUpTest, TheGiftPaysWhatItsPreviewShowed) {
  EnterMenu(Race::StartLevel());
  CloseAll();
  for (auto& contest : Config<Player::FakePlayerDataConfigs>().FakePlayerContestConfigs) {
    // Opponents that never score keep the round open for the player however long the levels take.
    for (auto& opponent : contest.FakePlayerConfigs) opponent.IncreaseScoreChance = opponent.ResetScoreChance = {0, 0};
  }
  const auto describe = [](const Reward& reward) {
    return Rewards::TierRewardController::GetIcon(reward.RewardType, true).Name() + " " +
           Rewards::TierRewardController::GetRewardQuantityString(reward);
  };
  std::size_t paid = 0;
  for (const auto& round : Race::Config().ShoppingRunRounds) {
    Race::Instance()->OpenContestPopUp();
    RunSeconds(1);
    Click("Content/Gift");
    // The preview is kept as text, icon name and amount, because it has to be compared after its
    // pop-up is closed; describe builds the same form from the real rewards.
    std::vector<std::string> previewed;
    for (const auto& preview : Scenes::FindAll<ShoppingRun::ShoppingRunRewardsView>()) {
      for (const auto& cell : preview->GetAllInChildren<Contest::ContestRewardView>()) {
        const auto texts = cell->GetAllInChildren<Text>();
        ASSERT_EQ(texts.size(), 1);
        previewed.push_back(cell->GetAllInChildren<Image>().front()->Sprite.Name() + " " + texts[0]->PlainText());
      }
    }
    ASSERT_EQ(previewed.size(), round.RewardsTier.size());
    CloseAll();

    for (int level = 0; level < round.NumberOfLevels; ++level) {
      // Half an hour a level stays well under the eight idle hours that would give the round away.
      WallClock::Skip(TimeSpan::FromMinutes(30));
      Model::LevelCompleted();
    }
    ASSERT_EQ(Race::RoundState(), RoundState::Won);
    Race::Instance()->OpenContestPopUp();
    RunSeconds(1);
    Click("Content/Gift");
    const auto gift = PopUpsManager::IsOpen<PopUps::GiftPopUp>();
    ASSERT_TRUE(gift);
    std::vector<std::string> given;
    for (const Reward& reward : gift->Rewards) given.push_back(describe(reward));
    EXPECT_EQ(given, previewed);
    RunFrames(2);
    const auto granted = std::ranges::count_if(AnalyticsRecords(DataFolder(), "app"), [](const Data& record) {
      const Data* params = record.Find("params");
      return params != nullptr && params->Get("Reason", std::string()) == "ShoppingRunRoundWon";
    });
    // The log keeps the records of earlier rounds, so the expected number grows by this round's
    // rewards on every pass.
    EXPECT_EQ(granted, paid += previewed.size());

    gift->Closed();
    RunSeconds(1);
    EXPECT_EQ(IsOpen(PopUpType::ShoppingRunRoundStart), Race::ContestLive()) << "no round is left after the last";
    CloseAll();
  }
  EXPECT_EQ(Race::CurrentRound(), std::ssize(Race::Config().ShoppingRunRounds));
}

TEST_F(RacePopUpTest, AfterTheLastRoundTheGiftHasNothingMoreToGive) {
  EnterMenu(Race::StartLevel());
  CloseAll();
  for (const auto& round : Race::Config().ShoppingRunRounds) {
    Model::SetPlayerScore(round.NumberOfLevels);
    Race::Instance()->SetRoundComplete();
  }
  ASSERT_EQ(Race::CurrentRound(), std::ssize(Race::Config().ShoppingRunRounds));
  Race::Instance()->OpenContestPopUp();
  RunSeconds(1);
  Click("Content/Gift");
  // With no round left, the gift opens nothing and the click leaves the round index alone.
  EXPECT_FALSE(IsOpen(PopUpType::Gift));
  EXPECT_EQ(Race::CurrentRound(), std::ssize(Race::Config().ShoppingRunRounds));
}

/// The shipped opponents can be beaten, but not always.
class ContestBalanceTest : public ShoppingRunTest {
 protected:
  static constexpr int Trials = 200;
  // A fixed seed gives the player's luck the same sequence of draws on every run.
  RandomStream luck_{7};
};

TEST_F(ContestBalanceTest, EachRoundIsHarderForAPlayerWhoWinsMostLevels) {
  constexpr float WinRate = 0.85F;
  // Each pair is the lower and upper bound for one round's share of wins, both exclusive. With 200
  // trials, 150 wins give 0.75, which lies inside the first pair.
  constexpr std::array<Vec2, 3> Expected{{{0.6F, 0.9F}, {0.5F, 0.8F}, {0.3F, 0.6F}}};
  for (int round = 0; round < std::ssize(Expected); ++round) {
    int won = 0;
    for (int trial = 0; trial < Trials; ++trial) {
      Model::SaveData().CurrentRound = round;
      // A score of 100 puts an opponent past the finish, so a trial begins by resetting a lost
      // round, whatever the last one ended in.
      SetOpponent(1, 100);
      Model::ResetRound();
      while (Race::RoundState() == RoundState::Ongoing) {
        WallClock::Skip(TimeSpan::FromSeconds(luck_.Value()));
        luck_.Value() < WinRate ? Model::LevelCompleted() : Model::LevelFailed();
      }
      won += Race::RoundState() == RoundState::Won ? 1 : 0;
    }
    const float share = static_cast<float>(won) / Trials;
    EXPECT_THAT(share, testing::AllOf(testing::Gt(Expected[round].x), testing::Lt(Expected[round].y))) << round;
  }
}

TEST_F(ContestBalanceTest, AFewLevelsADayReachThePodiumInSomeWeeks) {
  constexpr int Weeks = 100;
  std::vector<float> third_best;
  for (int week = 0; week < Weeks; ++week) {
    const std::string id = Contests().GetCurrentContest(ContestType::BoxTower);
    WallClock::Skip(TimeSpan::FromDays(7));
    // Index 2 of the sorted ranking is third place. The player has not scored here, so this is the
    // mark that an estimate must beat.
    third_best.push_back(Contests().GetContestPlayerScores(id, ContestType::BoxTower, true, 1)[2].Score);
    // Without the dismissal the ended contest would stay current and the next week would read it
    // again.
    ContestsSystemController::DimsissContest(id);
  }
  // A won level brings about three and a half boxes.
  const auto podiums = [&](float wins_a_day) {
    // Two wins a day come to 2 * 7 * 3.5 = 49 boxes, three to 73.5 and five to 122.5. The
    // comparison is strict because an opponent wins a tie.
    return std::ranges::count_if(third_best, [=](float score) { return wins_a_day * 7 * 3.5F > score; });
  };
  EXPECT_LT(podiums(2), 10);
  EXPECT_THAT(podiums(3), testing::AllOf(testing::Gt(25), testing::Lt(65)));
  EXPECT_GT(podiums(5), 90);
}

}  // namespace
}  // namespace Pellmar::Testing
