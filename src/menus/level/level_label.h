#pragma once

#include "gameplay/levels/level_packs_model.h"
#include "localization/tessiv_text.h"

namespace Pellmar {

/// How a global level number reads to the player: "Level 12", or "Round 7" in the endless pack.
struct LevelLabel {
  explicit LevelLabel(int level_number) : Number(level_number) {
    if (level_number <= Gameplay::LevelPacksModel::INFINITE_LEVEL_BASE) return;
    Key = "ROUND_X";
    Number = Gameplay::LevelPacksHelper::InfiniteLevel(level_number);
  }

  void ShowOn(TessivAlphaNumericText& text) const { text.SetTextByKeyInt(Key, Number); }

  const char* Key = "LEVEL_X";
  int Number = 0;
};

}  // namespace Pellmar
