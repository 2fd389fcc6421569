/*
 * Matches part of a name, case included: "Level" gives `LevelBegin`, the first listed type whose
 * name contains it.
 */
#include "ui/popups/pop_up_type.h"

namespace CorvaneGames::UI::PopUps {

PELLMAR_EXTERN_ENUM_NAMES(PopUpType)

PopUpType PopUpUtils::ToPopUpType(std::string_view value) {
  for (const PopUpType type : EnumValues<PopUpType>()) {
    if (type != PopUpType::None && EnumName(type).find(value) != std::string::npos) return type;
  }
  return PopUpType::None;
}

}  // namespace CorvaneGames::UI::PopUps
