#pragma once

namespace Pellmar::Engine::Scenes {

/// Reads every template over some frames, so that a later `LoadInBackground` finds them read and takes fewer frames.
void ReadAhead();

}  // namespace Pellmar::Engine::Scenes
