/*
 * Applies the rules of the weekly tower to the player's save, while Model keeps what the views
 * have yet to play off. Height changes go through SetTowerHeight, which also updates the record,
 * the contest score and the view; gains and falls are then followed by a level check that may
 * grant milestone rewards. Building turns boards and coins into support segments, and a fall cuts
 * the height back to the sum of those segments. Initialize compares the saved contest with the
 * current one, and a difference ends the old week and starts the new one.
 */
#include "events/boxtower/rules/box_tower_controller.h"

#include <numeric>

#include "config/config_controller.h"
#include "contests/players/player_data_system_controller.h"
#include "core/extensions/list_extensions.h"
#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "economy/rewards/tier_reward_controller.h"
#include "events/boxtower/rules/box_tower_level_view.h"
#include "events/boxtower/todo/to_do_list_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "save/player_save.h"
#include "services/analytics/analytics_manager.h"

namespace Pellmar::BoxTower {
namespace {

using Analytics::AnalyticsManager;
using Contests = Contest::ContestsSystemController;

/// What the free first support is shown to cost, and the player to have.
constexpr int TutorialBoards = 20;
constexpr int TestBoxes = 4;
constexpr int TestBoards = 10;

void RequestWrite() {
  PlayerSave::Instance()->SaveToCloud();
}

}  // namespace

PELLMAR_REGISTER(BoxTowerController)
PELLMAR_REGISTER(BoxTowerLevelView)
PELLMAR_REGISTER(BoxTowerReferencesConfig)

void BoxTowerController::Initialize() {
  // Whatever the views had not shown yet is dropped here; the height, stock and levels are in the
  // save and stay.
  Model = {};
  if (Unlocked()) {
    // Comes before the score update, so that the score goes to the contest that has just been
    // taken up.
    CheckNewContest();
    if (ContestLive()) UpdatePlayerData();
  }
  RefreshView();
  initialized_ = true;
}

void BoxTowerController::RefreshView() const {
  if (View) View->Refresh(SaveData());
}

const BoxTowerConfigs& BoxTowerController::Config() {
  return Pellmar::Config<BoxTowerConfigs>();
}

const BoxTowerReferencesConfig& BoxTowerController::ReferencesConfig() {
  return Pellmar::Config<BoxTowerReferencesConfig>();
}

Template<> BoxTowerController::GetBoxTowerBox(int seed, bool todo_box) {
  const BoxTowerReferencesConfig& references = ReferencesConfig();
  return todo_box ? references.TodoBox : ListExtensions::RandomItem(references.BoxTowerBoxes, -1, -1, seed);
}

Template<> BoxTowerController::GetBoxTowerWallObject(int seed) {
  return ListExtensions::RandomItem(ReferencesConfig().BoxTowerWallObjects, -1, -1, seed);
}

BoxTowerSaveData& BoxTowerController::SaveData() {
  return PlayerSave::Instance()->BoxTowerSaveData();
}

bool BoxTowerController::Unlocked() {
  return Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber() >= StartLevel();
}

void BoxTowerController::AddTowerHeight(int boxes) {
  // Replaces the count of the level before, whereas bonus boxes add up until they are seen or
  // reset.
  Model.LevelCollectedBoxes = boxes;
  AddBoxes(boxes);
}

void BoxTowerController::AddBonusBox(int boxes) {
  Model.BonusCollectedBoxes += boxes;
  AddBoxes(boxes);
}

void BoxTowerController::AddBoxes(int boxes) {
  // Raised before SetTowerHeight, which would otherwise find a total of 0 on the first gain, copy
  // the height into it and have the same boxes counted twice.
  SaveData().TotalCollectedBoxes += boxes;
  SetTowerHeight(Height() + boxes);
  TryToIncreaseTowerLevel();
  // Fires after the level check, so its listeners see the new level; OnBoxesChanged has already
  // fired from SetTowerHeight, before that check.
  OnBoxesCollected();
}

void BoxTowerController::SetTowerHeight(int height) {
  BoxTowerSaveData& save = SaveData();
  // A save that has a height but no lifetime total takes the height as its total.
  if (save.TotalCollectedBoxes == 0) save.TotalCollectedBoxes = height;
  save.CurrentHeight = height;
  TakeLarger(save.HeighestTower, height);
  UpdatePlayerData();
  OnBoxesChanged();
  RefreshView();
}

void BoxTowerController::ResetBoxTowerDistribution() {
  SaveData().BoxTowerDistribution.clear();
  RequestWrite();
}

bool BoxTowerController::MilestoneReached() {
  // The weekly level starts at 1 and the claimed count at 0. The first level-up makes it 2 > 0 +
  // 1, which holds until the claimed count becomes 1. The height test matters after a fall, when a
  // granted milestone may stand above the tower again.
  return WeeklyTowerLevel() > MilestoneRewardsClaimed() + 1 && Height() >= CurrentMilestone();
}

std::vector<Reward> BoxTowerController::GetMilestonRewards() {
  const int milestone = MilestoneRewardsClaimed() + 1;
  const std::vector<int> tiers = Config().GetBoxTowerLevelData(milestone).RewardsTier;
  std::vector<RewardType> excluded;
  // Lives are left out while the player can't take more of them. Each type drawn below joins the
  // list too, so that later tiers are asked for a different type.
  if (!Gameplay::LivesSystemController::Instance()->CanGetMoreLives()) excluded.push_back(RewardType::Lives_Count);
  std::vector<Reward> rewards;
  for (int i = 0; i < std::ssize(tiers); ++i) {
    // The last argument depends only on the week, the milestone and the slot: week 3, milestone 2
    // passes 6, 9 and 12 for three tiers.
    const auto reward =
        Rewards::TierRewardController::GetRandomRewardAtTier(tiers[i], excluded, ContestWeek() * (milestone + i));
    // A tier that yields nothing is skipped, so the result may be shorter than RewardsTier, or
    // empty.
    if (!reward) continue;
    rewards.push_back(*reward);
    excluded.push_back(reward->RewardType);
  }
  return rewards;
}

std::vector<Reward> BoxTowerController::TakeRewardsToShow() {
  // The queue doesn't outlive the session. When it is empty, the rewards are drawn again for the
  // first unclaimed milestone, and may differ from what was granted if the player's lives have
  // filled up or run down since.
  if (Model.UnshownRewards.empty()) return GetMilestonRewards();
  std::vector<Reward> oldest = std::move(Model.UnshownRewards.front());
  Model.UnshownRewards.pop_front();
  return oldest;
}

// Fills `rewards` even when it returns false, so callers must use the result to tell whether they
// were granted. One call checks one milestone; a gain that passes two leaves the second to a later
// call.
bool BoxTowerController::TryToIncreaseTowerLevel(std::vector<Reward>& rewards) {
  rewards = GetMilestonRewards();
  if (Height() < Config().MilestoneHeight(WeeklyTowerLevel())) return false;
  // CurrentTowerLevel is the lifetime level and survives the week; the weekly one picks the
  // milestone and goes back to 1.
  ++SaveData().CurrentTowerLevel;
  ++SaveData().CurrentWeeklyTowerLevel;
  Model.UnshownRewards.push_back(rewards);
  Rewards::TierRewardController::EvaluateRewards(rewards, "BoxTowerMilestone");
  RefreshView();
  RequestWrite();
  return true;
}

void BoxTowerController::TryToIncreaseTowerLevel() {
  std::vector<Reward> rewards;
  TryToIncreaseTowerLevel(rewards);
}

void BoxTowerController::SetMilestoneReward(int rewards_claimed) {
  SaveData().MilestoneRewardsClaimed = rewards_claimed;
  RequestWrite();
}

void BoxTowerController::SetWeeklyTowerLevel(int weekly_tower_level) {
  SaveData().CurrentWeeklyTowerLevel = weekly_tower_level;
  RequestWrite();
}

void BoxTowerController::SetSupportCraftingFTUE(bool done) {
  PlayerSave::Instance()->SetBoxTowerSupportFTUE(done);
}

int BoxTowerController::BoxTowerBoards() {
  return SupportCraftingFTUE() ? SaveData().BoxTowerBoards : TutorialBoards;
}

int BoxTowerController::GetRequiredBoards() {
  // The row is picked by the next segment's number, the surcharge by those standing. With 2
  // standing, the row that covers 3 applies; if it has 10 boards and a multiplier of 5, the build
  // needs 10 + 2 * 5 = 20.
  return SupportCraftingFTUE() ? GetSupportCraftingData().GetRequiredBoards(CurrentSupport()) : TutorialBoards;
}

int BoxTowerController::GetRequiredCoins() {
  return SupportCraftingFTUE() ? GetSupportCraftingData().GetRequiredCoins(CurrentSupport()) : 0;
}

void BoxTowerController::CollectLevelBoard(int count) {
  Model.LevelCollectedBoards += count;
  RequestWrite();
}

// The level's count stays in the model, so that the craft button can work out the stock from
// before the win. ResetLevelCollectedBoards has to run before the next banking, or the same boards
// are added again.
void BoxTowerController::AddCollectedBoardItems() const {
  SetBoards(SaveData().BoxTowerBoards + Model.LevelCollectedBoards);
  SetTotalBoards(Model.LevelCollectedBoards);
}

void BoxTowerController::SetBoards(int boards) {
  SaveData().BoxTowerBoards = boards;
  RequestWrite();
}

void BoxTowerController::SetTotalBoards(int boards) {
  SaveData().TotalBoxTowerBoards += boards;
  RequestWrite();
}

int BoxTowerController::TotalSecuredBoxes() {
  return std::accumulate(BoxTowerSupports().begin(), BoxTowerSupports().end(), 0);
}

bool BoxTowerController::CanBuildSupport(bool free) {
  // A free build skips the check for unsecured boxes as well as the price.
  if (free) return true;
  const SupportCraftingData cost = GetSupportCraftingData();
  const int coins = Economy::EconomySystemController::Instance()->GetCurrency(Currency::Coins);
  return BoxTowerBoards() >= cost.GetRequiredBoards(CurrentSupport()) &&
         coins >= cost.GetRequiredCoins(CurrentSupport()) && TotalUnsecuredBoxes() > 0;
}

bool BoxTowerController::TryBuildSupport(bool free) {
  if (!CanBuildSupport(free)) return false;
  // Both prices are read before a segment is pushed. They depend on how many segments stand, so
  // reading them later would charge for the next build.
  const int boards = GetSupportCraftingData().GetRequiredBoards(CurrentSupport());
  const int coins = GetSupportCraftingData().GetRequiredCoins(CurrentSupport());
  const int secured_before = TotalSecuredBoxes();

  // Each push lowers TotalUnsecuredBoxes, which ends the loop. 130 unsecured boxes become segments
  // of 51, 51 and 28; 60 stay one segment, and 61 become 51 and 10. Because the loop starts only
  // above 60, the remainder after it is at least 10.
  BoxTowerSaveData& save = SaveData();
  while (TotalUnsecuredBoxes() > SUPPORT_HEIGHT_THRESHOLD) save.BoxTowerSupports.push_back(SAFE_SUPPORT_HEIGHT);
  save.BoxTowerSupports.push_back(TotalUnsecuredBoxes());
  if (!free) {
    Economy::EconomySystemController::Instance()->LoseCoins(coins);
    save.BoxTowerBoards -= boards;
  }
  Model.SupportNeedsUpdate = true;
  // Counts builds, not segments: one build may push several.
  ++save.TotalSupportsCrafted;
  OnSupportCrafted(secured_before);
  RequestWrite();
  AnalyticsManager::LogTowerBuildSupport(Height(), Rank(), ContestDay());
  return true;
}

void BoxTowerController::ResetSupports() {
  SaveData().BoxTowerSupports.clear();
  RequestWrite();
}

void BoxTowerController::TowerFall() {
  if (!SupportCraftingFTUE()) return;
  // Taken before the height drops, since nothing is unsecured afterwards. With a height of 70 and
  // one support of 51, 19 boxes fall and the height becomes 51; ShownHeight still gives 51 + 19 =
  // 70 until the fall has been played.
  Model.LevelFallenBoxes = TotalUnsecuredBoxes();
  Model.LevelCollectedBoxes = Model.BonusCollectedBoxes = 0;
  SetTowerHeight(TotalSecuredBoxes());
  // The secured height may itself reach a milestone that is still due, because an earlier gain
  // rose by one level at most.
  TryToIncreaseTowerLevel();
  OnTowerFall(Model.LevelFallenBoxes);
  JustFallen = true;
}

void BoxTowerController::ResetLevelFallenBoxes() {
  Model.LevelFallenBoxes = 0;
  JustFallen = false;
}

bool BoxTowerController::IsContestEnded() {
  return Contests::GetContestState(CurrentContestID()) == ContestState::Ended;
}

int BoxTowerController::ContestWeek() {
  return Contests::GetContestCycle(CurrentContestID());
}

int BoxTowerController::ContestDay() {
  return Contests::TryGetContestDay(CurrentContestID()).value_or(-1);
}

int BoxTowerController::Rank() {
  return Contests::Instance()->GetContesPlace(CurrentContestID(), 1);
}

std::optional<Contest::Overtake> BoxTowerController::TryGetOvertakeNotificationDate() {
  return Contests::Instance()->TryGetPlayerOvertakeNotificationTime(CurrentContestID(), ContestType::BoxTower,
                                                                    static_cast<float>(Height()));
}

void BoxTowerController::UpdatePlayerData() {
  Player::PlayerDataSystemController::Instance()->SetPlayerScore(CurrentContestID(), ContestType::BoxTower,
                                                                 static_cast<float>(Height()));
}

void BoxTowerController::CheckNewContest() {
  const Ref<Contests> contests = Contests::Instance();
  // The held contest can no longer be ranked once another has taken its place.
  const int final_place = Rank();
  const std::string current = contests->GetCurrentContest(ContestType::BoxTower);
  if (current == CurrentContestID()) return;
  // Ending comes first because it needs the old contest's ID, height and level, all of which the
  // start overwrites. When no contest is current, the old one ends and none starts.
  if (IsInContest()) EndWeeklyContest(final_place);
  if (!current.empty()) StartWeeklyContest();
  OnContestChanged();
}

void BoxTowerController::StartWeeklyContest() {
  JustStartedContest = true;
  ResetWeek();
  ResetBoxTowerDistribution();
  SaveData().CurrentContestID = Contests::Instance()->GetCurrentContest(ContestType::BoxTower);
}

void BoxTowerController::EndWeeklyContest(int final_place) {
  JustEndedContest = true;
  // The last check has to come before ResetWeek, which clears the height and the queue of unshown
  // rewards. LevelUpRewards keeps its own copy for the views.
  JustLeveledUp = TryToIncreaseTowerLevel(LevelUpRewards);
  const int final_height = Height();
  ResetWeek();
  OnContestEnded(final_place);
  // Cleared after OnContestEnded, so that its listeners can still read which contest ended.
  SaveData().CurrentContestID.clear();
  AnalyticsManager::LogTowerChallengeFinish(final_height, final_place);
}

// Clears what belongs to one week. The lifetime level, the box and board totals and the count of
// supports crafted are kept.
void BoxTowerController::ResetWeek() {
  SetTowerHeight(0);
  Model.LevelCollectedBoxes = Model.BonusCollectedBoxes = 0;
  Model.UnshownRewards.clear();
  ResetLevelFallenBoxes();
  SaveData().ToDoBoxesIndex.clear();
  SetBoards(0);
  SetWeeklyTowerLevel(1);
  SetMilestoneReward(0);
  ResetSupports();
}

// JustFallen is not among these; ResetLevelFallenBoxes clears it together with the count of fallen
// boxes.
void BoxTowerController::UpdateContesTempVariables() {
  LevelUpRewards.clear();
  JustEndedContest = JustStartedContest = JustLeveledUp = false;
}

void BoxTowerController::TestEventEnd() const {
  Contests::TestEventEnd(CurrentContestID());
  ToDoListController::Instance()->ReplaceAllTasks();
  OnTestContestEnd();
}

void BoxTowerController::TestAddBoxes() {
  AddTowerHeight(TestBoxes);
  OnTestBoxesAdded();
}

void BoxTowerController::TestTowerFall() {
  // Before the support tutorial this leaves the tower as it is, but the test event below still
  // fires.
  TowerFall();
  OnTestTowerFall();
}

void BoxTowerController::TestAddBoards() {
  CollectLevelBoard(TestBoards);
  AddCollectedBoardItems();
  OnTestBoardsAdded();
}

}  // namespace Pellmar::BoxTower
