/*
 * Fills today's list up to DailyTaskLimit by copying entries of the configured pool into save
 * records. UpdateTasks runs from the constructor: it prunes records of earlier days while too few
 * tasks are free, then draws a task, gives it an actor and stores it. A stored record is what
 * marks a task as used, so deleting one frees its task for drawing. Pool pointers refer to the
 * config and outlive such deletions. Progress, claim and seen changes go through the setters here,
 * which also request a write.
 */
#include "events/boxtower/todo/to_do_list_model.h"

#include "config/config_controller.h"
#include "core/extensions/debug_extensions.h"
#include "core/extensions/string_extensions.h"
#include "economy/rewards/tier_reward_controller.h"
#include "engine/time/wall_clock.h"
#include "events/boxtower/rules/box_tower_references_config.h"
#include "gameplay/items/items_data.h"
#include "gameplay/levels/level_packs_model.h"
#include "save/player_save.h"
#include "types/power_up_type.h"

namespace Pellmar::BoxTower {
namespace {

/// Every change of the tasks asks for a write, and tells of itself.
void RequestWrite() {
  PlayerSave::Instance()->SaveToCloud();
  ToDoListModel::OnTasksChanged();
}

bool IsEndless() {
  return Gameplay::LevelPacksModel::Instance()->IsCurrentInfinite();
}

// Rests on enum order: the level types must lie between these two, with nothing else among them.
bool IsLevelTask(ToDoType type) {
  return type >= ToDoType::EasyLevel && type <= ToDoType::VeryHardLevel;
}

// Range leaves out its upper end, hence the bare size here and the + 1 in DrawName. A pool of 3
// gives index 0, 1 or 2.
const ToDoTask* DrawFrom(const ToDoListModel::Pool& pool) {
  return pool.empty() ? nullptr : pool[Random::Range(0, static_cast<int>(pool.size()))];
}

/// Both ends included.
template <class E>
std::string DrawName(E first, E last) {
  return EnumName(static_cast<E>(Random::Range(static_cast<int>(first), static_cast<int>(last) + 1)));
}

}  // namespace

ToDoListModel::ToDoListModel(Ref<Gameplay::ItemsData> items_data) : items_data_(items_data) {
  UpdateTasks();
}

const Gameplay::ItemsData& ToDoListModel::ItemsData() const {
  return *items_data_;
}

const BoxTowerToDoConfig& ToDoListModel::Config() {
  return Pellmar::Config<BoxTowerToDoConfig>();
}

BoxTowerSaveData& ToDoListModel::SaveData() {
  return PlayerSave::Instance()->BoxTowerSaveData();
}

ToDoSaveData* ToDoListModel::TodaysTask(const std::string& task_id) {
  ToDoSaveData* task = FindEntry(SaveData().Tasks, &ToDoSaveData::ID, task_id);
  return task != nullptr && task->IsTaskSetForToday() ? task : nullptr;
}

// Goes from type to pool entry to today's record, which works because the pool has at most one
// entry per type. An empty actor matches a power-up or booster task whatever its own actor is;
// otherwise the names must agree, ignoring case.
ToDoSaveData* ToDoListModel::GetActiveTask(ToDoType type, const std::string& actor) {
  const ToDoTask* pooled = FindEntry(Config().ToDoTasks, &ToDoTask::ToDoType, type);
  ToDoSaveData* task = pooled != nullptr ? TodaysTask(pooled->ID) : nullptr;
  if (task == nullptr || task->IsCompleted()) return nullptr;
  const bool by_actor = (type == ToDoType::PowerUp || type == ToDoType::Booster) && !actor.empty();
  return !by_actor || StringExtensions::ToLower(task->Actor) == StringExtensions::ToLower(actor) ? task : nullptr;
}

// Leaves out tasks with a record of any day, not just today's. In endless play CanUseTask is not
// asked here, so the pool can hold a second level task; DrawUsable rejects that one.
ToDoListModel::Pool ToDoListModel::AvailableTasks() const {
  Pool available;
  for (const ToDoTask& task : Config().ToDoTasks) {
    if (SaveData().TaskIndex(task.ID) < 0 && (IsEndless() || CanUseTask(task))) available.push_back(&task);
  }
  return available;
}

bool ToDoListModel::CanUseTask(const ToDoTask& task) const {
  using DebugExtensions::FlagText;
  // Only generated levels can be made to hold a task's items.
  const bool items = IsEndless() || (task.ToDoType != ToDoType::Item && task.ToDoType != ToDoType::ItemGroup);
  const bool hard_level = IsEndless() || task.ToDoType != ToDoType::VeryHardLevel;
  const bool level = !IsLevelTask(task.ToDoType) || !ActiveContainsLevelTask();
  const bool usable = items && hard_level && level;
  DebugExtensions::Log(this,
                       fmt::format("CanUseTask for {}:\nItem/Group condition: {}\nHard level condition: {}\n"
                                   "Level task condition: {}\nFinal result: {}",
                                   task.ID, FlagText(items), FlagText(hard_level), FlagText(level), FlagText(usable)));
  return usable;
}

bool ToDoListModel::ActiveContainsLevelTask() {
  return std::ranges::any_of(ActiveTasks(), IsLevelTask, &ToDoSaveData::ToDoType);
}

// With a limit of 3 and one active task, two free tasks are enough. The signed size matters: the
// right side may drop below zero, and an unsigned comparison would turn that into a huge number.
bool ToDoListModel::CanCreateTasks() const {
  return std::ssize(AvailableTasks()) >= Config().DailyTaskLimit - SaveData().ActiveTaskCount();
}

void ToDoListModel::UpdateTasks() const {
  if (SaveData().TodaysTaskCount() >= Config().DailyTaskLimit) return;
  UpdateAvailableTask(false);
  for (int count = SaveData().TodaysTaskCount(); count < Config().DailyTaskLimit; ++count) {
    // A level task drawn in the last round can rule out the rest of the pool, so it may run dry
    // midway.
    if (AvailableTasks().empty()) UpdateAvailableTask(false);
    const ToDoTask* task = DrawUsable([this] { return AvailableTasks(); }, count + 1);
    if (task == nullptr) return;
    const std::string actor = DrawActor(task->ToDoType);
    SaveData().CreateTask(task->ID, task->Target.Value(), task->ToDoType, task->ToDoAction, WallClock::LocalNow(),
                          actor);
    // Requested per task, so a return in a later round keeps those already drawn.
    RequestWrite();
  }
}

// With 5 configured tasks, redraws 1 to 5 just draw again, 6 to 10 also delete old records after
// drawing, and the 11th gives up with null. Without that bound, a pool of nothing but unusable
// tasks would loop forever.
const ToDoTask* ToDoListModel::DrawUsable(const std::function<Pool()>& pool, int except) const {
  const auto pool_size = std::ssize(Config().ToDoTasks);
  const ToDoTask* task = DrawFrom(pool());
  for (int redraws = 1; task != nullptr && !CanUseTask(*task); ++redraws) {
    task = DrawFrom(pool());
    if (redraws <= pool_size) continue;
    ClearAllSavedToDoTasks(except);
    UpdateAvailableTask(false);
    if (redraws > 2 * pool_size) return nullptr;
  }
  return task;
}

std::string ToDoListModel::DrawActor(ToDoType type) const {
  switch (type) {
    case ToDoType::ItemGroup:
      return DrawName(ItemGroup::Food, EnumValues<ItemGroup>().back());
    case ToDoType::Item: {
      const auto* item = items_data_->GetCommonRandomItem();
      return item != nullptr ? item->ID : std::string();
    }
    case ToDoType::PowerUp:
      return DrawName(PowerUpType::Undo, PowerUpType::Shuffle);
    case ToDoType::Booster:
      return DrawName(PowerUpType::ExtraTime, PowerUpType::RemoveItems);
    default:
      return EnumName(type);
  }
}

void ToDoListModel::UpdateAvailableTask(bool force) const {
  if (!force && CanCreateTasks()) return;
  // IDs are gathered first because DeleteTask changes the list being walked.
  std::vector<std::string> expired;
  for (const ToDoSaveData& task : SaveData().Tasks) {
    if (!task.IsTaskSetForToday()) expired.push_back(task.ID);
  }
  for (const std::string& id : expired) {
    SaveData().DeleteTask(id);
    if (!force && CanCreateTasks()) break;
  }
  RequestWrite();
}

void ToDoListModel::ClearAllSavedToDoTasks(int except) {
  auto& tasks = SaveData().Tasks;
  for (int index = 0; index < std::ssize(tasks) - except; ++index) {
    // Each deletion moves the rest down while index goes up, and the bound shrinks too. From old
    // records A to E with except 1, A and C go, and B, D and E stay. The ID is copied because its
    // record vanishes inside the call.
    if (!tasks[index].IsTaskSetForToday()) SaveData().DeleteTask(std::string(tasks[index].ID));
  }
}

ToDoSaveData* ToDoListModel::TryReplaceTask(const std::string& old_task_id) const {
  const int index = SaveData().TaskIndex(old_task_id);
  const ToDoTaskDifficulty difficulty = Config().GetTaskDifficulty(old_task_id);
  // The old task still has its record, so it cannot be among these as its own replacement.
  Pool candidates = AvailableTasks();
  std::erase_if(candidates, [&](const ToDoTask* task) { return task->Difficulty != difficulty; });
  if (candidates.empty()) {
    UpdateAvailableTask(true);
    candidates = AvailableTasks();
  }
  // This pool is a snapshot: redraws pick from the same candidates even after records are deleted.
  const ToDoTask* task = DrawUsable([&] { return candidates; }, index + 1);
  if (task == nullptr) return nullptr;
  const std::string actor = DrawActor(task->ToDoType);
  ToDoSaveData* replaced = SaveData().ReplaceTask(old_task_id, task->ID, task->Target.Value(), task->ToDoType,
                                                  task->ToDoAction, WallClock::LocalNow(), actor);
  if (replaced != nullptr) RequestWrite();
  return replaced;
}

void ToDoListModel::ReplaceAllTasks() const {
  SaveData().DeleteTasks();
  UpdateTasks();
}

void ToDoListModel::ClearToDoList() {
  SaveData().DeleteTasks();
  RequestWrite();
}

void ToDoListModel::SetTaskProgress(const std::string& task_id, int progress) {
  SaveData().SetProgress(task_id, progress);
  RequestWrite();
}

void ToDoListModel::SetRewardClaimed(const std::string& task_id, bool reward_claimed) {
  // Counts each call, whatever reward_claimed is, so call it once per task; the controller checks
  // RewardClaimed beforehand.
  ++SaveData().TotalDailyTasksCompleted;
  SaveData().SetRewardClaimed(task_id, reward_claimed);
  RequestWrite();
}

void ToDoListModel::SetAnimationSeen(const std::string& task_id, bool seen_animation) {
  SaveData().SetAnimationSeen(task_id, seen_animation);
  RequestWrite();
}

Asset<Sprite> ToDoListModel::GetSprite(const std::string& task_id) {
  const ToDoSaveData* task = TodaysTask(task_id);
  if (task == nullptr) return {};
  const ToDoSprites& sprites = Pellmar::Config<BoxTowerReferencesConfig>().ToDoSprites;
  switch (task->ToDoType) {
    case ToDoType::Chapter:
      return sprites.ChapterSprite;
    case ToDoType::Coins:
      return sprites.CoinSprite;
    case ToDoType::DailyPrize:
      return sprites.DailyPrizeSprite;
    case ToDoType::Milestone:
      return sprites.MilestoneSprite;
    case ToDoType::Support:
      return sprites.FloorSprite;
    case ToDoType::PowerUp:
    case ToDoType::Booster: {
      const PowerUpType power_up = ParseEnum<PowerUpType>(task->Actor).value_or(PowerUpType::None);
      // PowerUpSprites is indexed by the enum's number, so its order must follow PowerUpType. An
      // actor that names no power-up is looked up as None.
      const Asset<Sprite>* sprite = EntryAt(sprites.PowerUpSprites, static_cast<int>(power_up));
      return sprite != nullptr ? *sprite : Asset<Sprite>();
    }
    default:
      return {};
  }
}

// Steady for a whole local day, so the reward shown beforehand is the one paid that day. Month 3,
// day 14 adds 17 to the year, and so does month 4, day 13.
int ToDoListModel::RewardSeed() {
  const DateTime today = WallClock::LocalNow();
  return today.Year() + today.Month() + today.Day();
}

std::vector<Reward> ToDoListModel::GetTierAReward() {
  return Rewards::TierRewardController::GetRandomRewardsAtTier(0, 1, {}, RewardSeed());
}

bool ToDoListModel::TryMarkListRewarded() {
  const std::vector<ToDoSaveData*> tasks = TodaysTasks();
  // all_of is true for an empty list, hence the separate check. The stamp comes last because
  // taking it uses up the day's single reward.
  if (tasks.empty() || !std::ranges::all_of(tasks, &ToDoSaveData::SeenAnimation)) return false;
  if (!TakeLaterStamp(SaveData().ToDoListRewardDate, WallClock::LocalToday().ToString())) return false;
  RequestWrite();
  return true;
}

}  // namespace Pellmar::BoxTower
