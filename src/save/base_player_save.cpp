#include "save/base_player_save.h"

#include <deque>
#include <future>
#include <limits>

#include "core/time/time_extensions.h"
#include "engine/core/json_error.h"
#include "engine/core/serial_worker.h"
#include "engine/store/store.h"
#include "save/base_save_data.h"
#include "save/save_service.h"
#include "save/string_encrypt.h"

namespace CorvaneGames::Save {
namespace {

/// The game bounds none of the lists that grow with play (a level's progress and attempts for every level played, the
/// contests and their opponents' scores), so a record is held to no count of values but to the depth of its text; it
/// is read in time that grows with its length.
constexpr JsonLimits OwnRecord{.MostEntries = std::numeric_limits<std::size_t>::max(),
                               .MostValues = std::numeric_limits<std::size_t>::max()};

void Stored(ISaveService& service, std::string text) {
  service.SetSave(std::move(text));
  BasePlayerSave::OnChange.Raise();
}

/// A record's text, being made on another thread from a snapshot taken on the frame, and where it goes. The snapshot
/// is held here rather than by the job, since an object's lifetime begins and ends on the frame's thread only: the job
/// reads it, and the frame lets it go once its text is stored.
struct PendingWrite {
  std::shared_ptr<ISaveService> Service;
  std::unique_ptr<BaseSaveData> Snapshot;
  std::future<std::string> Text;
};

/// In the order they were asked for: a later text of a record must never be overwritten by an earlier one.
std::deque<PendingWrite> pending_writes;

/// Makes the texts, one at a time, so that a later text never overtakes an earlier one.
SerialWorker& TextMaker() {
  static SerialWorker worker;
  return worker;
}

/// Snapshots whose texts are stored, for later writes to make theirs in. Frame thread only.
class FormerSnapshots {
 public:
  /// The one given back last: a record that copies only its parts changed since the snapshot was taken copies the
  /// fewest into it.
  std::unique_ptr<BaseSaveData> Take(const BaseSaveData& record) {
    const auto found = std::ranges::find_if(kept_.rbegin(), kept_.rend(),
                                            [&](const auto& kept) { return typeid(*kept) == typeid(record); });
    if (found == kept_.rend()) return nullptr;
    std::unique_ptr<BaseSaveData> taken = std::move(*found);
    kept_.erase(std::next(found).base());
    return taken;
  }

  void GiveBack(std::unique_ptr<BaseSaveData> snapshot) {
    if (kept_.size() < MostKept) kept_.push_back(std::move(snapshot));
  }

 private:
  /// One for each of the two records, and one more of each for a write begun while the text of the last is made.
  static constexpr std::size_t MostKept = 4;

  std::vector<std::unique_ptr<BaseSaveData>> kept_;
};

FormerSnapshots former_snapshots;

std::function<void(const std::string&)> snapshot_check;

/// The stored keys in which a snapshot and its record differ; empty when they store the same.
std::string Differences(const BaseSaveData& snapshot, const BaseSaveData& record) {
  const Data kept = snapshot.Stored();
  const Data live = record.Stored();
  if (kept == live) return {};
  std::string keys;
  for (const auto& entry : live.Entries()) {
    const Data* same = kept.Find(entry.Key);
    if (same == nullptr || *same != entry.Value) keys += (keys.empty() ? "" : ", ") + entry.Key;
  }
  return keys.empty() ? std::string("the set of keys") : keys;
}

void StoreFirst() {
  PendingWrite write = std::move(pending_writes.front());
  pending_writes.pop_front();
  Guarded([&] { Stored(*write.Service, write.Text.get()); });
  former_snapshots.GiveBack(std::move(write.Snapshot));
}

void StorePending() {
  // The texts not yet begun are made here rather than waiting for the text maker to get a core.
  if (!pending_writes.empty()) TextMaker().WaitForAll();
  while (!pending_writes.empty()) StoreFirst();
}

const FrameHook Finishing(Phase::EndOfFrame, &BasePlayerSave::StoreReadyWrites);

/// At once, after every write asked for before: the game may end before another frame.
void WriteNow(ISaveService& service, const BaseSaveData& record) {
  StorePending();
  Stored(service, BasePlayerSave::GetEncryptedString(&record));
}

void Stamp(BaseSaveData& record) {
  record.SaveTime = TimeExtensions::ToStringInvariant(WallClock::UtcNow());
}

/// A clock set back while the game was closed would give every timed window its whole length again from the launch.
/// The record's last write, at the latest on the last quit, tells how far back it went.
void KeepWindowsToLength(BaseSaveData& stored) {
  const std::optional<DateTime> written = TimeExtensions::TryParseDateTime(stored.SaveTime);
  const DateTime now = WallClock::UtcNow();
  if (written && *written - now >= WallClock::LeastSetBack) stored.MoveWindowsBack(*written - now);
}

}  // namespace

PELLMAR_REGISTER(BaseSaveData)
PELLMAR_REGISTER(BasePlayerSave)

BasePlayerSave::BasePlayerSave(std::shared_ptr<BaseSaveData> cloud_record, std::shared_ptr<BaseSaveData> local_record)
    : cloud_record_(std::move(cloud_record)), local_record_(std::move(local_record)) {}

void BasePlayerSave::Initialize(std::shared_ptr<ISaveService> cloud_save_service,
                                std::shared_ptr<ISaveService> local_save_service) {
  Log::Info("[Cv.SaveService] Initializing BasePlayerSave...");
  MergeStored(local_save_service->GetSave(), *local_save_service, *local_record_);
  MergeStored(cloud_save_service->GetSave(), *cloud_save_service, *cloud_record_, /*at_launch=*/true);
  SyncCloud();

  // Only now, so that a load that failed halfway can never be written over the stored records.
  CloudSaveService = std::move(cloud_save_service);
  LocalSaveService = std::move(local_save_service);
  CloudSaveService->OnSaveSync.Subscribe(this, &BasePlayerSave::OnCloudSaveSync);
  CloudSaveService->OnSaveSyncFailed.Subscribe(this, [] { OnCloudDataSyncFailed.Raise(); });
  OnInitialized.Raise();
}

void BasePlayerSave::OnCloudSaveSync(const std::string& data, const std::string& source) {
  if (!Initialized()) return;
  const bool newer = MergeStored(data, *CloudSaveService, *cloud_record_);
  if (source == CloudSource) {
    if (newer) OnNewerSave.Raise();
    OnCloudDataSync.Raise();
  }
  SyncCloud();
}

bool BasePlayerSave::MergeStored(const std::string& data, ISaveService& service, BaseSaveData& live, bool at_launch) {
  const std::unique_ptr<Object> fresh = ClassInfo::Find(typeid(live))->Create();
  auto& stored = static_cast<BaseSaveData&>(*fresh);
  const bool whole = GetDecryptedObject(data, stored);
  const bool clamped = stored.ClampStoredValues();
  // Before the merge: the first write after it replaces the stored text.
  if (!whole || clamped) service.SetAside(data);
  if (at_launch) KeepWindowsToLength(stored);
  return live.Merge(stored);
}

std::string BasePlayerSave::GetEncryptedString(const BaseSaveData* data) {
  if (data != nullptr) return StringEncrypt::Encrypt(data->Stored().ToJson());
  Log::Warning("Cannot encrypt null data.");
  return {};
}

void BasePlayerSave::BeginWrite(std::shared_ptr<ISaveService> service, const BaseSaveData& record) {
  std::unique_ptr<BaseSaveData> snapshot = former_snapshots.Take(record);
  record.SnapshotInto(snapshot);
  if (snapshot_check && record.CopiesChangedPartsOnly()) {
    if (const std::string keys = Differences(*snapshot, record); !keys.empty()) snapshot_check(keys);
  }
  const BaseSaveData* read = snapshot.get();
  pending_writes.push_back(
      {std::move(service), std::move(snapshot), TextMaker().Run([read] { return GetEncryptedString(read); })});
}

void BasePlayerSave::CheckSnapshots(std::function<void(const std::string&)> on_difference) {
  snapshot_check = std::move(on_difference);
}

void BasePlayerSave::StoreReadyWrites() {
  while (!pending_writes.empty() &&
         pending_writes.front().Text.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    StoreFirst();
  }
}

void BasePlayerSave::StoreAllWrites() {
  StorePending();
  Store::FinishSaves();
}

bool BasePlayerSave::GetDecryptedObject(const std::string& data, BaseSaveData& record) {
  if (data.empty()) return true;
  const std::string json = StringEncrypt::Decrypt(data);
  try {
    std::vector<std::string> unread;
    const Data stored = Data::ParseJson(json, OwnRecord);
    if (!stored.IsMap()) throw JsonError("The record is no JSON object.", "", 1, 1);
    record.ChangeAll();
    ReadData<Object>(stored, record, {.Lenient = true, .Unread = &unread});
    for (const std::string& problem : unread) Log::Warning("A value of the player save is left out: {}", problem);
    return unread.empty();
  } catch (const JsonError& error) {
    Log::Error("Invalid encrypted player save: {}", data);
    Log::Error("Invalid decrypted player save: {}", json);
    Log::Error("JSON Parsing Error: {}", error.what());
    Log::Error("Error Path: {}", error.Path);
    Log::Error("Error Position: {}, {}", error.Line, error.Position);
    return false;
  }
}

void BasePlayerSave::OnUpdate() {
  if (!Initialized()) {
    Log::Warning("[Cv.SaveService] PlayerSave not initialized.");
    return;
  }
  if (IsLocalSaveScheduled) WriteLocal();
  if (IsCloudSaveScheduled && Clock::RealTime() - CloudSaveTime > CLOUD_SAVE_DELAY) WriteCloud();
}

void BasePlayerSave::OnBackground() {
  // A phone may end a game in the background without giving it another frame.
  if (!Initialized()) return;
  if (std::exchange(IsLocalSaveScheduled, false)) WriteNow(*LocalSaveService, *local_record_);
  if (std::exchange(IsCloudSaveScheduled, false)) {
    CloudSaveTime = Clock::RealTime();
    Stamp(*cloud_record_);
    WriteNow(*CloudSaveService, *cloud_record_);
  }
  StoreAllWrites();
}

void BasePlayerSave::OnDestroy() {
  if (!Initialized()) return;
  const auto flush = [local_service = LocalSaveService, local = local_record_, cloud_service = CloudSaveService,
                      cloud = cloud_record_] {
    WriteNow(*local_service, *local);
    Stamp(*cloud);
    WriteNow(*cloud_service, *cloud);
    StoreAllWrites();
  };
  // Components that are destroyed after this one may still change the records.
  if (App::IsQuitting()) {
    App::OnShutdown().Once({}, flush);
  } else {
    flush();
  }
}

void BasePlayerSave::WriteLocal() {
  IsLocalSaveScheduled = false;
  BeginWrite(LocalSaveService, *local_record_);
}

void BasePlayerSave::WriteCloud() {
  IsCloudSaveScheduled = false;
  CloudSaveTime = Clock::RealTime();
  Stamp(*cloud_record_);
  BeginWrite(CloudSaveService, *cloud_record_);
}

}  // namespace CorvaneGames::Save
