#pragma once

#include <string_view>

namespace CorvaneGames::Utils::Editor {

/// The folder of downloadable content that is not released yet.
inline constexpr std::string_view DevFolderPrefix = "/Development";

}  // namespace CorvaneGames::Utils::Editor
