#pragma once

#include <string>
#include <vector>

namespace Pellmar::Gameplay {

inline constexpr int TripleSize = 3;

struct IdCount {
  std::string ID;
  int Count = 0;
};

/// How often each id occurs; ids that occur equally often stay in the order of their first appearance.
std::vector<IdCount> LargestGroupsFirst(const std::vector<std::string>& ids);

}  // namespace Pellmar::Gameplay
