#pragma once

#include "characters/collection/character_items_model.h"
#include "core/scene_singleton.h"

namespace Pellmar {
struct CharacterConfigs;
}  // namespace Pellmar

namespace Pellmar::CharacterItems {

/// An `Unlocking` keepsake is gathering stars; an `Unlocked` one has them all but has not been shown to the player.
/// The last two are only looks of a polaroid.
PELLMAR_ENUM(CharacterItemState, Locked, Unlocking, Unlocked, Collected, StarAdded, StarsCollected)
PELLMAR_ENUM(CharacterPackState, Locked, Unlocked, Completed)

/// Answers every question about packs and keepsakes from the star ladder's counters; it stores nothing of its own.
/// Packs and items are indices from 0, and one that is not there has no items, no id and is locked.
class CharacterItemsController : public SceneSingleton<CharacterItemsController> {
  PELLMAR_CLASS(CharacterItemsController, SceneSingleton<CharacterItemsController>)

 public:
  using Entry = CharacterItemsModel::Entry;

  void Initialize(const std::vector<Entry>& ladder) { Model = CharacterItemsModel(ladder); }
  static const Pellmar::CharacterConfigs& CharacterConfigs();

  int NumberOfPacks() const { return Model.NumberOfPacks(); }
  std::span<const Entry> PackData(int pack) const { return Model.PackData(pack); }
  std::string PackID(int pack) const;
  std::string ItemID(int pack, int item) const;
  const Entry* ItemData(int pack, int item) const { return Model.ItemData(pack, item); }
  const Entry* ItemData(const std::string& pack_id, const std::string& item_id) const {
    return Model.ItemData(pack_id, item_id);
  }
  int NumberofItems(int pack) const { return static_cast<int>(PackData(pack).size()); }

  CharacterItemState GetState(int pack, int item) const;
  CharacterPackState GetPackState(int pack, bool force_locked) const;
  /// Collected ones included.
  int NumberOfUnlockedItems(int pack) const;
  int NumberOfCollectedItems(int pack) const { return Count(pack, CharacterItemState::Collected); }
  bool IsPackCompleted(int pack) const { return NumberOfUnlockedItems(pack) == NumberofItems(pack); }
  bool IsPackCollected(int pack) const { return NumberOfCollectedItems(pack) == NumberofItems(pack); }

  /// The first that is not collected, else the last; -1 without any.
  int CurrentPack() const;
  std::string CurrentPackID() const { return PackID(CurrentPack()); }
  bool IsCurrentPackCompleted() const { return IsPackCompleted(CurrentPack()); }
  /// The pack of the last keepsake collected, and the index of the next keepsake within its own pack.
  std::pair<int, int> CurrentItem() const;

  static int CurrentStars();
  static int CurrentRequiredStars();
  /// Those of the keepsake that is being filled, or waits to be collected.
  static int ToCollectRequiredStars();
  int NumberOfTotalStars(int pack) const;
  int NumberOfCollectedStars(int pack) const;

  // These compare an entry's number, from 1, with the count of completed entries, so they lag one behind `GetState`.
  bool IsUnlocked(const std::string& pack_id, const std::string& item_id) const {
    return IsUnlocked(ItemData(pack_id, item_id));
  }
  bool IsUnlocked(int pack, int item) const { return IsUnlocked(ItemData(pack, item)); }
  bool IsUnlokcing(const std::string& pack_id, const std::string& item_id) const {
    return IsUnlokcing(ItemData(pack_id, item_id));
  }
  bool IsUnlokcing(int pack, int item) const { return IsUnlokcing(ItemData(pack, item)); }

 private:
  void OnEnable() override;
  int Count(int pack, CharacterItemState state) const;
  static bool IsUnlocked(const Entry* entry);
  static bool IsUnlokcing(const Entry* entry);

  CharacterItemsModel Model;
};

}  // namespace Pellmar::CharacterItems
