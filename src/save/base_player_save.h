#pragma once

#include "core/namespaces.h"

namespace CorvaneGames::Save {

struct BaseSaveData;
class ISaveService;

/// Loads a cloud and a local record and batches their writes: the local one on the frame after a change, the cloud one
/// at most once a second, and both when the game ends. A write's text is made on another thread and stored at the end
/// of a later frame, once it is ready; the store's own thread then commits it.
class BasePlayerSave : public Component {
  PELLMAR_CLASS(BasePlayerSave, Component)

 public:
  static constexpr std::string_view LocalSource = "local";
  static constexpr std::string_view CloudSource = "cloud";
  /// Seconds of real time.
  static constexpr double CLOUD_SAVE_DELAY = 1;

  /// After every write is stored: at the end of the first frame by which its text is ready, or at once before the game
  /// may end.
  static inline Event<> OnChange;
  /// A record from the cloud brought level progress.
  static inline Event<> OnNewerSave;
  /// A record from the cloud was merged.
  static inline Event<> OnCloudDataSync;
  static inline Event<> OnCloudDataSyncFailed;
  static inline Event<> OnInitialized;

  /// Merges what the services hold into the fresh records. Nothing is written before this.
  void Initialize(std::shared_ptr<ISaveService> cloud_save_service, std::shared_ptr<ISaveService> local_save_service);
  bool Initialized() const { return CloudSaveService != nullptr; }

  /// These request a write.
  void SyncLocal() { IsLocalSaveScheduled = true; }
  void SyncCloud() { IsCloudSaveScheduled = true; }

  /// Merges a record that the cloud service delivers.
  void OnCloudSaveSync(const std::string& data, const std::string& source);

  /// Begins a write of `record`: the frame takes a snapshot of it, and another thread makes the text to store.
  static void BeginWrite(std::shared_ptr<ISaveService> service, const BaseSaveData& record);
  /// From now on, each write of a record whose snapshots copy only its changed parts compares its snapshot with the
  /// record as stored and calls `on_difference` with the keys in which they differ: a change that reached the record
  /// without marking its part. Tests and tools turn it on; an empty function turns it off.
  static void CheckSnapshots(std::function<void(const std::string&)> on_difference);
  /// Stores, in the order they were asked for, the writes whose texts are ready, up to the first that is not; the rest
  /// wait for a later call. Every frame ends with this, so a frame never waits for a text.
  static void StoreReadyWrites();
  /// Waits for every write begun and stores it, until it is on disk: before the game may end, and before the store is
  /// read.
  static void StoreAllWrites();

  static std::string GetEncryptedString(const BaseSaveData* data);
  /// Reads a stored text into a fresh record. False when it cannot be read in full: a malformed text leaves the record
  /// untouched, and a value that cannot be read is left out (or keeps its default) while the rest is read.
  static bool GetDecryptedObject(const std::string& data, BaseSaveData& record);

 protected:
  BasePlayerSave(std::shared_ptr<BaseSaveData> cloud_record, std::shared_ptr<BaseSaveData> local_record);

  BaseSaveData& CloudRecord() const { return *cloud_record_; }
  BaseSaveData& LocalRecord() const { return *local_record_; }

  void OnUpdate() override;
  void OnBackground() override;
  void OnDestroy() override;

 private:
  static bool MergeStored(const std::string& data, ISaveService& service, BaseSaveData& live, bool at_launch = false);
  void WriteLocal();
  void WriteCloud();

  std::shared_ptr<ISaveService> CloudSaveService;
  std::shared_ptr<ISaveService> LocalSaveService;
  std::shared_ptr<BaseSaveData> cloud_record_;
  std::shared_ptr<BaseSaveData> local_record_;
  bool IsCloudSaveScheduled = false;
  bool IsLocalSaveScheduled = false;
  double CloudSaveTime = 0;
};

}  // namespace CorvaneGames::Save
