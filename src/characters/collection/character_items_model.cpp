/*
 * Cuts the ladder, in its given order, into runs of entries with the same pack id, and answers
 * lookups with views into its own storage.
 */
#include "characters/collection/character_items_model.h"

namespace Pellmar::CharacterItems {

CharacterItemsModel::CharacterItemsModel(const std::vector<Entry>& ladder) {
  for (const Entry& entry : ladder) {
    // The order A, A, B makes two packs, while A, B, A throws at the second A. Calling front() is
    // valid because a new pack receives its entry in the same pass.
    if (CharacterPacks.empty() || CharacterPacks.back().front().PackID != entry.PackID) {
      if (!PackData(entry.PackID).empty())
        throw DataError(fmt::format("The star ladder comes back to the pack {}", entry.PackID));
      CharacterPacks.emplace_back();
    }
    CharacterPacks.back().push_back(entry);
  }
}

std::span<const CharacterItemsModel::Entry> CharacterItemsModel::PackData(int pack) const {
  if (pack < 0 || pack >= NumberOfPacks()) return {};
  return CharacterPacks[pack];
}

std::span<const CharacterItemsModel::Entry> CharacterItemsModel::PackData(const std::string& pack_id) const {
  for (const std::vector<Entry>& pack : CharacterPacks) {
    if (pack.front().PackID == pack_id) return pack;
  }
  return {};
}

const CharacterItemsModel::Entry* CharacterItemsModel::ItemData(int pack, int item) const {
  const std::span<const Entry> entries = PackData(pack);
  // The pointer leads into the stored pack and lasts only as long as this model's contents.
  return item >= 0 && item < std::ssize(entries) ? &entries[item] : nullptr;
}

const CharacterItemsModel::Entry* CharacterItemsModel::ItemData(const std::string& pack_id,
                                                                const std::string& item_id) const {
  const std::span<const Entry> entries = PackData(pack_id);
  // Should a name occur twice in a pack, the first entry wins. An unknown pack gives an empty
  // span, and so null.
  const auto entry = std::ranges::find(entries, item_id, &Entry::ItemName);
  return entry != entries.end() ? &*entry : nullptr;
}

}  // namespace Pellmar::CharacterItems
