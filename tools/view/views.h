#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

/// The scenes that pellmar-view builds.
namespace Pellmar::View {

/// Builds a scene or another template, with a camera and a canvas where it brings none.
void ShowTemplate(const std::string& path, Engine::Color background);
/// Calls an operation, as a template would name it, on the template that is shown.
void Call(const std::string& operation);

/// Labelled contact sheets. A model shows the side that a camera above sees, turned by `turn`.
void ShowModels(const std::vector<std::string>& paths, Engine::Vec3 turn, Engine::Color background);
void ShowSprites(const std::vector<std::string>& paths, Engine::Color background);

}  // namespace Pellmar::View
