#include "gameplay/levels/infinite_configs.h"

namespace Pellmar {

PELLMAR_REGISTER(InfiniteConfigs)

Color InfiniteConfigs::GetColor(ColorID color_id) const {
  const auto entry = std::ranges::find(ColorsData, color_id, &ColorData::ColorID);
  if (entry != ColorsData.end()) return entry->Color;
  Engine::Log::Error("<InfiniteConfigs> No colour {}", color_id);
  return {};
}

}  // namespace Pellmar
