/*
 * Stores the box tower's progress and its daily to-do list, and reconciles two copies of them. The
 * codec at the top turns a task's local creation time into text with a zone offset and back.
 * Whether a task belongs to today is worked out from that time on each call, so tasks drop out of
 * today's and the active lists at local midnight without being changed. Lookups that create,
 * replace or delete search tasks of any day, while those that set progress or flags search today's
 * only. The PlayerSave methods at the end give access to this record inside the cloud save.
 */
#include "save/records/box_tower_save_data.h"

#include "core/extensions/list_extensions.h"
#include "engine/time/wall_clock.h"
#include "save/cloud_save_data.h"
#include "save/player_save.h"

namespace Pellmar::Engine {

void Codec<Save::LocalStamp>::Read(const Data& data, Save::LocalStamp& value, const ReadContext& /*context*/) {
  const auto parsed = DateTime::TryParse(data.AsString());
  // Fail has to leave the function, because the lines below dereference the parsed date.
  if (!parsed) data.Fail("expected a date");
  const std::size_t time = data.AsString().find('T');
  // The search starts at the T because the hyphens in the date itself would otherwise pass for a
  // negative offset.
  const bool has_zone = time != std::string::npos && data.AsString().find_first_of("+-Z", time) != std::string::npos;
  // A date with a zone is treated as UTC and moved to local time: 08:00Z becomes 10:00 where the
  // clock is two hours ahead. Text without a zone is taken as local already.
  value.Value = has_zone ? *parsed + WallClock::UtcOffset(*parsed) : *parsed;
}

Data Codec<Save::LocalStamp>::Write(const Save::LocalStamp& value) {
  const DateTime local = value.Value;
  // A default date lies in year 1, where subtracting an offset could fall before the earliest
  // date, so it is written with +00:00.
  const bool has_date = local.Year() > 1;
  // UtcOffset is asked about a UTC moment, but only the local time is known. The inner call gives
  // a first estimate of the offset, and the outer one looks it up again at the UTC time this
  // yields, which matters near a clock change.
  const auto minutes =
      has_date ? static_cast<int>(WallClock::UtcOffset(local - WallClock::UtcOffset(local)).TotalMinutes()) : 0;
  std::string fraction = local.ToString(".fffffff");
  // Cuts trailing zeros, so .2500000 becomes .25. For .0000000 nothing is found, npos + 1 wraps to
  // 0 and the whole fraction goes, point included.
  fraction.erase(fraction.find_last_not_of(".0") + 1);
  // The sign is written apart from the digits because -30 minutes divides to 0 hours and would
  // lose it. An offset of -210 gives -03:30.
  return fmt::format("{}T{}{}{}{:02}:{:02}", local.ToString("yyyy-MM-dd"), local.ToString("HH:mm:ss"), fraction,
                     minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

}  // namespace Pellmar::Engine

namespace Pellmar::Save {
namespace {

// IsCompleted also holds for tasks of other days, so an active task is both unfinished and from
// today.
bool IsActive(const ToDoSaveData& task) {
  return !task.IsCompleted();
}

// Returns pointers into the list itself, so callers can change the tasks through them. std::invoke
// lets the test be a free function or a member function.
template <class Test>
std::vector<ToDoSaveData*> TasksWhere(StableList<ToDoSaveData>& tasks, Test test) {
  std::vector<ToDoSaveData*> found;
  for (ToDoSaveData& task : tasks) {
    if (std::invoke(test, task)) found.push_back(&task);
  }
  return found;
}

ToDoSaveData NewTask(const std::string& id, int target, ToDoType type, ToDoAction action, DateTime created,
                     const std::string& actor) {
  return {.ID = id,
          .Actor = actor,
          .Target = target,
          .ToDoType = type,
          .ToDoAction = action,
          .TaskCreationDate = {created}};
}

// Takes one list whole and never mixes entries; at equal length the own list stays.
void TakeLonger(std::vector<int>& list, const std::vector<int>& other) {
  if (other.size() > list.size()) list = other;
}

}  // namespace

bool ToDoSaveData::IsTaskSetForToday() const {
  return TaskCreationDate.Value.Date() == WallClock::LocalToday();
}

void ToDoSaveData::WriteTotals(Data& stored) const {
  stored.Set("IsCompleted", IsCompleted());
  stored.Set("IsTaskSetForToday", IsTaskSetForToday());
}

std::vector<ToDoSaveData*> BoxTowerSaveData::TodaysTasks() {
  return TasksWhere(Tasks, &ToDoSaveData::IsTaskSetForToday);
}

std::vector<ToDoSaveData*> BoxTowerSaveData::ActiveTasks() {
  return TasksWhere(Tasks, &IsActive);
}

int BoxTowerSaveData::TodaysTaskCount() const {
  return static_cast<int>(std::ranges::count_if(Tasks, &ToDoSaveData::IsTaskSetForToday));
}

int BoxTowerSaveData::ActiveTaskCount() const {
  return static_cast<int>(std::ranges::count_if(Tasks, &IsActive));
}

int BoxTowerSaveData::TaskIndex(const std::string& id) const {
  const auto found = std::ranges::find(Tasks, id, &ToDoSaveData::ID);
  return found != Tasks.end() ? static_cast<int>(found - Tasks.begin()) : -1;
}

// The id is checked against every day, so a leftover task from yesterday blocks a new one with the
// same id until it is deleted.
void BoxTowerSaveData::CreateTask(const std::string& id, int target, ToDoType type, ToDoAction action, DateTime created,
                                  const std::string& actor) {
  if (TaskIndex(id) < 0) Tasks.push_back(NewTask(id, target, type, action, created, actor));
}

// Overwrites the old task where it stands, so pointers to it now see the new one, with progress
// and both flags reset. The new id is not compared with the other tasks; keeping ids unique is up
// to the caller.
ToDoSaveData* BoxTowerSaveData::ReplaceTask(const std::string& old_id, const std::string& new_id, int target,
                                            ToDoType type, ToDoAction action, DateTime created,
                                            const std::string& actor) {
  ToDoSaveData* task = EntryAt(Tasks, TaskIndex(old_id));
  if (task == nullptr) return nullptr;
  *task = NewTask(new_id, target, type, action, created, actor);
  ++TotalDailyTasksReplaced;
  return task;
}

void BoxTowerSaveData::DeleteTask(const std::string& id) {
  if (const int index = TaskIndex(id); index >= 0) Tasks.erase(Tasks.begin() + index);
}

// Filters by day before matching the id, so a task of an earlier day is never changed through the
// setters below.
ToDoSaveData* BoxTowerSaveData::TodaysTask(const std::string& id) {
  const std::vector<ToDoSaveData*> tasks = TodaysTasks();
  const auto found = std::ranges::find(tasks, id, &ToDoSaveData::ID);
  return found != tasks.end() ? *found : nullptr;
}

void BoxTowerSaveData::SetProgress(const std::string& id, int progress) {
  if (ToDoSaveData* task = TodaysTask(id)) task->Progress += progress;
}

void BoxTowerSaveData::SetRewardClaimed(const std::string& id, bool reward_claimed) {
  if (ToDoSaveData* task = TodaysTask(id)) task->RewardClaimed = reward_claimed;
}

void BoxTowerSaveData::SetAnimationSeen(const std::string& id, bool seen_animation) {
  if (ToDoSaveData* task = TodaysTask(id)) task->SeenAnimation = seen_animation;
}

// A finished task also gives 0: at 2 of 3 the result is 2, at 3 of 3 it is 0.
int BoxTowerSaveData::GetProgress(const std::string& id) const {
  const auto found =
      std::ranges::find_if(Tasks, [&](const ToDoSaveData& task) { return task.ID == id && IsActive(task); });
  return found != Tasks.end() ? found->Progress : 0;
}

void BoxTowerSaveData::AddTodoBoxIndex(int index) {
  ListExtensions::AddUnique(ToDoBoxesIndex, index);
}

// The tasks come from the other copy whichever is newer, and this ends pointers to the old ones.
// Lists, counters and flags only move forward, so progress from either side survives.
void BoxTowerSaveData::Merge(const BoxTowerSaveData& other, bool newer) {
  using Tower = BoxTowerSaveData;
  Tasks = other.Tasks;
  for (const auto list : {&Tower::BoxTowerDistribution, &Tower::BoxTowerSupports, &Tower::ToDoBoxesIndex})
    TakeLonger(this->*list, other.*list);
  for (const auto counter : {&Tower::CurrentTowerLevel, &Tower::CurrentWeeklyTowerLevel, &Tower::TotalSupportsCrafted,
                             &Tower::TotalDailyTasksCompleted, &Tower::TotalDailyTasksReplaced, &Tower::HeighestTower,
                             &Tower::CurrentHeight, &Tower::BoxTowerBoards, &Tower::TotalBoxTowerBoards}) {
    TakeLarger(this->*counter, other.*counter);
  }
  BoxTowerFTUE |= other.BoxTowerFTUE;
  BoxTowerSupportFTUE |= other.BoxTowerSupportFTUE;
  TakeLaterStamp(ToDoListRewardDate, other.ToDoListRewardDate);
  // These three can rightly go down or change when a contest gives way to another, so the larger
  // value would be no guide and the newer copy decides.
  if (!newer) return;
  MilestoneRewardsClaimed = other.MilestoneRewardsClaimed;
  CurrentContestID = other.CurrentContestID;
  TotalCollectedBoxes = other.TotalCollectedBoxes;
}

void BoxTowerSaveData::WriteTotals(Data& stored) const {
  // Collects copies because TasksWhere needs a list it may change, which a const method cannot
  // give it.
  const auto stored_where = [this](auto test) {
    std::vector<ToDoSaveData> tasks;
    std::ranges::copy_if(Tasks, std::back_inserter(tasks), test);
    return ToData(tasks);
  };
  stored.Set("ActiveTasks", stored_where(&IsActive));
  stored.Set("ActiveTaskCount", ActiveTaskCount());
  stored.Set("TodaysTasks", stored_where(&ToDoSaveData::IsTaskSetForToday));
  stored.Set("TodaysTaskCount", TodaysTaskCount());
}

BoxTowerSaveData& PlayerSave::BoxTowerSaveData() {
  return CloudPart<&CloudSaveData::BoxTowerSaveData>();
}

bool PlayerSave::BoxTowerFTUE() const {
  return CloudView().BoxTowerSaveData.BoxTowerFTUE;
}

// The flag is set before SaveToCloud so that the save includes it.
void PlayerSave::SetBoxTowerFTUE(bool value) {
  BoxTowerSaveData().BoxTowerFTUE = value;
  SaveToCloud();
}

bool PlayerSave::BoxTowerSupportFTUE() const {
  return CloudView().BoxTowerSaveData.BoxTowerSupportFTUE;
}

void PlayerSave::SetBoxTowerSupportFTUE(bool value) {
  BoxTowerSaveData().BoxTowerSupportFTUE = value;
  SaveToCloud();
}

}  // namespace Pellmar::Save
