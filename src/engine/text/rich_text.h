#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Pellmar::Engine {

/// Characters with what their tags ask for.
struct RichText {
  struct Look {
    std::optional<Color> Tint;
    float Scale = 1;  ///< Of the text's own size.
  };

  std::u32string Characters;
  std::vector<Look> Looks;  ///< One for each character.

  /// Reads `<color=#RRGGBB>`, `<color=gold>`, `<size=60>`, `<size=150%>`, their closing tags and `<br>`. Anything else
  /// in angle brackets is ordinary text. `size` is the text's own, against which `<size=60>` is measured.
  static RichText Parse(std::string_view text, float size);
  static RichText Plain(std::string_view text);
};

}  // namespace Pellmar::Engine
