#pragma once

#include <string>
#include <vector>

#include "config/abstract_config.h"
#include "engine/sprite/sprite.h"
#include "types/color_data.h"

namespace Pellmar {

/// The look of the endless pack, which has no neighbour to lend it one.
struct InfiniteConfigs : AbstractConfig {
  PELLMAR_CLASS(InfiniteConfigs, AbstractConfig)

  std::string DescriptionKey;
  std::string StartKey;
  std::string EndKey;
  int IntroLevel = 1;
  std::vector<ColorData> ColorsData;
  Asset<Sprite> Avatar;

  /// White for an id with no entry.
  Color GetColor(ColorID color_id) const;

  PELLMAR_FIELDS(DescriptionKey, StartKey, EndKey, IntroLevel, ColorsData, Avatar)
};

}  // namespace Pellmar
