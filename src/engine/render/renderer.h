#pragma once

#include <filesystem>

#include "engine/gl/geometry.h"

namespace Pellmar::Engine {

/// Draws the scene as it stands into the open `Display`.
namespace Renderer {

/// Draws every enabled camera and answers what that took. `Display::Present` then shows it.
DrawStats Draw();
/// Waits until GL has done all it was given, for timing.
void Finish();
/// Has the next frame first set up, and resolve once, the target that frames with models are drawn into, after drawing
/// into it with the models' programs. Software GL builds what resolving needs on first use, some 100 ms, and the code
/// of each program and state at its first draw, some 20 ms, which would stall the first such frame: ask for it while a
/// still picture shows.
void PrepareMultisampling();
/// Writes the frame last drawn, without bars. Throws when it cannot write.
void SavePng(const std::filesystem::path& file);

}  // namespace Renderer

}  // namespace Pellmar::Engine
