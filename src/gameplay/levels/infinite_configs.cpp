/*
 * Takes the endless pack's colours from its own palette by id.
 */
#include "gameplay/levels/infinite_configs.h"

namespace Pellmar {

PELLMAR_REGISTER(InfiniteConfigs)

Color InfiniteConfigs::GetColor(ColorID color_id) const {
  return PaletteColor(ColorsData, color_id);
}

}  // namespace Pellmar
