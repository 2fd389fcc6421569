#include "save/cloud_save_data.h"

#include "core/extensions/debug_extensions.h"
#include "core/time/time_extensions.h"

namespace Pellmar::Save {
namespace {

using TimeExtensions::TryParseDateTime;

bool IsCloudNewer(const CloudSaveData& live, const CloudSaveData& other) {
  const std::optional<DateTime> live_time = TryParseDateTime(live.SaveTime);
  const std::optional<DateTime> other_time = TryParseDateTime(other.SaveTime);
  return !live_time || !other_time || *other_time > *live_time;
}

/// Tells whether the record changed.
template <class T>
bool MergeRecord(T& record, const T& other, bool cloud_newer) {
  const Data before = ToData(record);
  if constexpr (requires { record.Merge(other, cloud_newer); }) {
    record.Merge(other, cloud_newer);
  } else {
    record.Merge(other);
  }
  return ToData(record) != before;
}

}  // namespace

PELLMAR_REGISTER(CloudSaveData)

int CloudSaveData::Day() const {
  if (const std::optional<DateTime> first_day = TryParseDateTime(FirstDay))
    return (WallClock::UtcNow() - *first_day).Days();
  Log::Error("Error: Unable to parse FirstDay string to DateTime");
  return -1;
}

Data CloudSaveData::Stored() const {
  Data stored = ToData<Object>(*this);
  stored.Set("Day", snapshot_day_.value_or(Day()));
  return stored;
}

std::unique_ptr<BaseSaveData> CloudSaveData::Snapshot() const {
  auto copy = std::make_unique<CloudSaveData>(*this);
  copy->snapshot_day_ = Day();
  return copy;
}

void CloudSaveData::SnapshotInto(std::unique_ptr<BaseSaveData>& former) const {
  if (former == nullptr || typeid(*former) != typeid(*this) || typeid(*this) != typeid(CloudSaveData)) {
    former = Snapshot();
    return;
  }
  auto& copy = static_cast<CloudSaveData&>(*former);
  copy = *this;
  copy.snapshot_day_ = Day();
}

bool CloudSaveData::Merge(BaseSaveData& data) {
  FixSaveVersion(data);
  const auto& other = dynamic_cast<const CloudSaveData&>(data);
  const bool cloud_newer = IsCloudNewer(*this, other);
  SaveVersion = SAVE_VERSION;
  MergeFirstDay(other.FirstDay);
  MergeCounters(other, cloud_newer);

  const bool packs_changed = MergeRecord(CharacterLevelPacksSave, other.CharacterLevelPacksSave, cloud_newer);
  LogMerge(packs_changed, "LevelPacks");
  const bool source_changed = !other.UaSource.empty() && other.UaSource != UaSource;
  if (source_changed) UaSource = other.UaSource;
  LogMerge(source_changed, "UaSource");

  bool changed =
      packs_changed || source_changed || other.HalfNotificationScheduledCount > HalfNotificationScheduledCount;
  TakeLarger(HalfNotificationScheduledCount, other.HalfNotificationScheduledCount);
  ForEachRecord([&](auto record, const char* key, const char* label = nullptr) {
    changed |= MergeRecord(this->*record, other.*record, cloud_newer);
    LogMerge(changed, label != nullptr ? label : key);
  });
  return packs_changed;
}

void CloudSaveData::MergeFirstDay(const std::string& other) {
  const std::optional<DateTime> own_day = TryParseDateTime(FirstDay);
  const std::optional<DateTime> other_day = TryParseDateTime(other);
  if (other_day && (!own_day || *other_day < *own_day)) FirstDay = other;
  if (!other_day && !own_day) FirstDay = TimeExtensions::ToStringInvariant(WallClock::UtcNow().Date());
}

void CloudSaveData::MergeCounters(const CloudSaveData& other, bool cloud_newer) {
  IsPlayingExpedition |= other.IsPlayingExpedition;
  // Less one on purpose: the live count includes this launch.
  SessionCount = std::max(other.SessionCount, SessionCount - 1);
  HasSeenSurveyPopUp = other.HasSeenSurveyPopUp;
  TakeLarger(OpenedCharacterScreenCount, other.OpenedCharacterScreenCount);
  TakeLarger(JamesCrateBrokenCount, other.JamesCrateBrokenCount);
  TakeLarger(TotalCoinsUsed, other.TotalCoinsUsed);
  TakeLarger(CleanedBoardCount, other.CleanedBoardCount);
  TakeLarger(BundlesTakenCount, other.BundlesTakenCount);
  if (cloud_newer) {
    DailyPrizeClaimStreak = other.DailyPrizeClaimStreak;
    DailyPackageClaimStreak = other.DailyPackageClaimStreak;
  }
}

bool CloudSaveData::FixSaveVersion(BaseSaveData& data) {
  if (data.SaveVersion > 0) return false;
  Log::Info("Fixing Save Version from {} to {}", data.SaveVersion, SAVE_VERSION);
  if (data.SaveVersion == 0) dynamic_cast<CloudSaveData&>(data).FixDateTimes();
  return true;
}

void CloudSaveData::FixDateTimes() {
  Log::Info("Fixing DateTimes");
  FixStamp(SaveTime);
  FixStamp(FirstDay);
  ForEachRecord([this](auto record, auto... /*names*/) {
    if constexpr (requires { (this->*record).FixDateTimes(); }) (this->*record).FixDateTimes();
  });
}

bool CloudSaveData::ClampStoredValues() {
  bool clamped = false;
  ForEachRecord([&](auto record, auto... /*names*/) {
    if constexpr (requires { (this->*record).ClampStoredValues(); }) clamped |= (this->*record).ClampStoredValues();
  });
  if (clamped) Log::Warning("The stored record held values out of range; they are brought back into it.");
  return clamped;
}

void CloudSaveData::MoveWindowsBack(TimeSpan span) {
  ForEachRecord([&](auto record, auto... /*names*/) {
    if constexpr (requires { (this->*record).MoveWindowsBack(span); }) (this->*record).MoveWindowsBack(span);
  });
}

void CloudSaveData::LogMerge(bool merge, std::string_view log) {
  Log::Info("[PlayerSaveData] Merge is {} at {}", DebugExtensions::FlagText(merge), log);
}

}  // namespace Pellmar::Save
