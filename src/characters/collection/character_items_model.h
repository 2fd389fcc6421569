#pragma once

#include <span>

#include "progression/meta/meta_progression_data.h"

namespace Pellmar::CharacterItems {

/// The star ladder, cut into one pack of keepsakes for each neighbour. What is not there reads as empty or null.
class CharacterItemsModel {
 public:
  using Entry = Progression::MetaProgression;

  CharacterItemsModel() = default;
  /// Throws `DataError` when the entries of a pack do not stand together.
  explicit CharacterItemsModel(const std::vector<Entry>& ladder);

  int NumberOfPacks() const { return static_cast<int>(CharacterPacks.size()); }
  std::span<const Entry> PackData(int pack) const;
  std::span<const Entry> PackData(const std::string& pack_id) const;
  const Entry* ItemData(int pack, int item) const;
  const Entry* ItemData(const std::string& pack_id, const std::string& item_id) const;

 private:
  /// None of them is empty.
  std::vector<std::vector<Entry>> CharacterPacks;
};

}  // namespace Pellmar::CharacterItems
