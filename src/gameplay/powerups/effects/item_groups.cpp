/*
 * Counts equal ids into groups and sorts these by size, so b, a, a gives a 2, then b 1.
 */
#include "gameplay/powerups/effects/item_groups.h"

#include <algorithm>
#include <functional>

namespace Pellmar::Gameplay {

std::vector<IdCount> LargestGroupsFirst(const std::vector<std::string>& ids) {
  std::vector<IdCount> groups;
  for (const std::string& id : ids) {
    const auto group = std::ranges::find(groups, id, &IdCount::ID);
    // A new group starts at 0, so its first id makes it 1.
    ++(group != groups.end() ? *group : groups.emplace_back(IdCount{.ID = id})).Count;
  }
  std::ranges::stable_sort(groups, std::greater(), &IdCount::Count);
  return groups;
}

}  // namespace Pellmar::Gameplay
