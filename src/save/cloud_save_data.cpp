/*
 * Merges, repairs and snapshots the cloud record. A stored copy is first clamped, at launch also
 * has its timed windows moved, and is then merged into the live record, which settles conflicts by
 * the larger value, the earlier day or the newer save time. Each part carries a mark that is
 * renewed when the part may have changed; snapshots compare marks to copy just the parts that
 * differ. Code that changes a part without renewing its mark leaves a stale value in the next
 * reused snapshot.
 */
#include "save/cloud_save_data.h"

#include <atomic>

#include "core/extensions/debug_extensions.h"
#include "core/time/time_extensions.h"

namespace Pellmar::Save {
namespace {

using TimeExtensions::TryParseDateTime;

// An unreadable time on either side counts as newer, so a fresh record without a save time takes
// the other's values. Equal times do not.
bool IsCloudNewer(const CloudSaveData& live, const CloudSaveData& other) {
  const std::optional<DateTime> live_time = TryParseDateTime(live.SaveTime);
  const std::optional<DateTime> other_time = TryParseDateTime(other.SaveTime);
  return !live_time || !other_time || *other_time > *live_time;
}

/// The addresses of a record's own fields, in the order of their list.
struct OwnFieldAddresses {
  // Holds at most 16 fields; one more makes `at` throw rather than write past the end.
  std::array<void*, 16> At{};
  std::size_t Count = 0;
  template <class... T>
  void Add(std::string_view /*names*/, T&... fields) {
    ((At.at(Count++) = &fields), ...);
  }
};

/// Assigns each field of a record to the field at the same place of the list in another record of the class.
struct OwnFieldAssignment {
  const OwnFieldAddresses& To;
  std::size_t Count = 0;
  // The cast back from `void*` is sound only because both passes walk the same list of the same
  // class, so place and type agree.
  template <class... T>
  void Add(std::string_view /*names*/, T&... fields) {
    ((*static_cast<T*>(To.At.at(Count++)) = fields), ...);
  }
};

/// Tells whether the record changed.
template <class T>
bool MergeRecord(T& record, const T& other, bool cloud_newer) {
  // Comparing the data before and after finds a change without the record's own Merge having to
  // report one.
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

static_assert(CloudSaveData::PartIndex<&CloudSaveData::CharacterLevelPacksSave>() == CloudSaveData::PartCount - 1,
              "every part of the record has its mark");

CloudSaveData::CloudSaveData() = default;

// Marks come from one counter shared by all records and start at 1, so two changes never get the
// same mark. Relaxed order is enough, since only uniqueness matters.
std::uint64_t CloudSaveData::NextMark() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::array<std::uint64_t, CloudSaveData::PartCount> CloudSaveData::FreshMarks() {
  std::array<std::uint64_t, PartCount> marks{};
  for (std::uint64_t& mark : marks) mark = NextMark();
  return marks;
}

void CloudSaveData::ChangeAll() {
  marks_ = FreshMarks();
}

std::string_view CloudSaveData::PartKey(std::size_t index) {
  // Built on the first call by the same walk that SnapshotInto numbers its parts with, so an index
  // means the same part in both.
  static const std::array<std::string_view, PartCount> keys = [] {
    std::array<std::string_view, PartCount> all;
    std::size_t at = 0;
    ForEachPart([&](auto /*part*/, const char* key) { all[at++] = key; });
    return all;
  }();
  return keys.at(index);
}

// Whole days since FirstDay, 0 during the first 24 hours; -1 when FirstDay cannot be read.
int CloudSaveData::Day() const {
  if (const std::optional<DateTime> first_day = TryParseDateTime(FirstDay))
    return (WallClock::UtcNow() - *first_day).Days();
  Log::Error("Error: Unable to parse FirstDay string to DateTime");
  return -1;
}

Data CloudSaveData::Stored() const {
  Data stored = ToData<Object>(*this);
  // A snapshot stores the day fixed when it was taken, whenever its text is made; a live record
  // works it out now.
  stored.Set("Day", snapshot_day_.value_or(Day()));
  return stored;
}

std::unique_ptr<BaseSaveData> CloudSaveData::Snapshot() const {
  auto copy = std::make_unique<CloudSaveData>(*this);
  copy->snapshot_day_ = Day();
  return copy;
}

void CloudSaveData::SnapshotInto(std::unique_ptr<BaseSaveData>& former) const {
  // Copying by parts needs both objects to be exactly this class. With no former snapshot, or with
  // a derived class on either side, a whole new copy is made and all parts are noted as copied.
  if (former == nullptr || typeid(*former) != typeid(*this) || typeid(*this) != typeid(CloudSaveData)) {
    former = Snapshot();
    last_copied_.set();
    return;
  }
  auto& copy = static_cast<CloudSaveData&>(*former);
  CopyOwnFields(copy);
  last_copied_.reset();
  std::size_t index = 0;
  ForEachPart([&](auto part, const char* /*key*/) {
    // With marks 5 and 6 in the copy and 5 and 9 here, only the second part is copied, and the
    // copy takes over mark 9 so that the next snapshot can skip it.
    if (copy.marks_[index] != marks_[index]) {
      copy.*part = this->*part;
      copy.marks_[index] = marks_[index];
      last_copied_.set(index);
    }
    ++index;
  });
  // Set even when no part was copied, since the day moves on without any change to the record.
  copy.snapshot_day_ = Day();
}

// Copies the fields that carry no mark, so they are copied each time: the first walk gathers the
// copy's addresses, the second assigns to them in the same order. The const_cast serves the shared
// list function; this record's fields are only read.
void CloudSaveData::CopyOwnFields(CloudSaveData& copy) const {
  copy.SaveVersion = SaveVersion;
  copy.SaveTime = SaveTime;
  OwnFieldAddresses addresses;
  copy.ListOwnFields(addresses);
  OwnFieldAssignment assign{addresses};
  const_cast<CloudSaveData&>(*this).ListOwnFields(assign);
}

bool CloudSaveData::Merge(BaseSaveData& data) {
  ChangeAll();
  // Must come before the times are compared, as it may rewrite the other record's SaveTime.
  FixSaveVersion(data);
  const auto& other = dynamic_cast<const CloudSaveData&>(data);
  // Decided once, so that all the records below settle their conflicts in favour of the same side.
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
    // `|=` evaluates its right side even when `changed` is already true; a short-circuiting `||`
    // would leave the later records unmerged.
    changed |= MergeRecord(this->*record, other.*record, cloud_newer);
    LogMerge(changed, label != nullptr ? label : key);
  });
  // Reports the level packs alone, since callers take true as new level progress; other changes do
  // not count.
  return packs_changed;
}

// The earlier readable day wins: with 5 March here and 2 March there, 2 March is kept. When
// neither can be read, today's UTC date starts the count.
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
  // The newer record's streaks win even when lower: 4 here and 1 in a newer record gives 1, where
  // taking the larger would undo a reset.
  if (cloud_newer) {
    DailyPrizeClaimStreak = other.DailyPrizeClaimStreak;
    DailyPackageClaimStreak = other.DailyPackageClaimStreak;
  }
}

bool CloudSaveData::FixSaveVersion(BaseSaveData& data) {
  if (data.SaveVersion > 0) return false;
  Log::Info("Fixing Save Version from {} to {}", data.SaveVersion, SAVE_VERSION);
  // `data` is the record being repaired, not this one, so its marks are the ones renewed.
  data.ChangeAll();
  if (data.SaveVersion == 0) dynamic_cast<CloudSaveData&>(data).FixDateTimes();
  return true;
}

void CloudSaveData::FixDateTimes() {
  Log::Info("Fixing DateTimes");
  FixStamp(SaveTime);
  FixStamp(FirstDay);
  ForEachRecord([this](auto record, auto... /*names*/) {
    // Tested at compile time for each record type, so a record without such a method is passed
    // over and a new one joins in by defining it.
    if constexpr (requires { (this->*record).FixDateTimes(); }) (this->*record).FixDateTimes();
  });
}

bool CloudSaveData::ClampStoredValues() {
  // Marks are renewed before it is known whether a value will be clamped; at worst the next
  // snapshot copies more than it needs.
  ChangeAll();
  bool clamped = false;
  ForEachRecord([&](auto record, auto... /*names*/) {
    if constexpr (requires { (this->*record).ClampStoredValues(); }) clamped |= (this->*record).ClampStoredValues();
  });
  if (clamped) Log::Warning("The stored record held values out of range; they are brought back into it.");
  return clamped;
}

void CloudSaveData::MoveWindowsBack(TimeSpan span) {
  ChangeAll();
  ForEachRecord([&](auto record, auto... /*names*/) {
    if constexpr (requires { (this->*record).MoveWindowsBack(span); }) (this->*record).MoveWindowsBack(span);
  });
}

void CloudSaveData::LogMerge(bool merge, std::string_view log) {
  Log::Info("[PlayerSaveData] Merge is {} at {}", DebugExtensions::FlagText(merge), log);
}

}  // namespace Pellmar::Save
