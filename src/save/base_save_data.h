#pragma once

#include "core/namespaces.h"
#include "engine/time/time_span.h"

namespace CorvaneGames::Save {

/// The base of the two stored records. A launch merges the stored copy into a fresh record, so a field that `Merge`
/// does not take over is lost.
struct BaseSaveData : Object {
  PELLMAR_CLASS(BaseSaveData, Object)

  int SaveVersion = 0;
  /// The UTC time of the last cloud write.
  std::string SaveTime;

  /// `data` is of the same class. True when it brought level progress that this record lacked.
  virtual bool Merge(BaseSaveData& data) = 0;
  /// Brings a copy of an older layout up to date; true when it was one.
  virtual bool FixSaveVersion(BaseSaveData& data) = 0;
  /// The record as it is stored.
  virtual Data Stored() const = 0;
  /// A copy whose `Stored` another thread may call while this record goes on changing.
  virtual std::unique_ptr<BaseSaveData> Snapshot() const = 0;
  /// The same, made in `former`: an earlier snapshot that nothing uses any more, or null. A record of many parts
  /// reuses them, since making and freeing them is most of a copy's cost.
  virtual void SnapshotInto(std::unique_ptr<BaseSaveData>& former) const { former = Snapshot(); }
  /// True when `SnapshotInto` copies only the parts marked as changed since `former` was taken.
  virtual bool CopiesChangedPartsOnly() const { return false; }
  /// Marks the whole record as changed, for a record whose snapshots copy only what changed since they were last taken.
  virtual void ChangeAll() {}
  /// Brings a stored copy's values that the game itself never stores (negative coins) back into range; true when
  /// there were any.
  virtual bool ClampStoredValues() { return false; }
  /// Moves the starts of the timed windows back by `span`, so that each keeps the time it had left when the clock was
  /// set back that far.
  virtual void MoveWindowsBack(TimeSpan /*span*/) {}

  PELLMAR_FIELDS(SaveVersion, SaveTime)
};

}  // namespace CorvaneGames::Save
