#pragma once

#include <string>

/// The machine's odds and ends.
namespace Pellmar::Engine::Device {

/// For the window's host: looks for game controllers from now on.
void WatchControllers();
/// Runs the heavy and the light motor of every game controller, each from 0 to 1.
void Rumble(float heavy, float light, float seconds);

/// Keeps the screen from going to sleep, or leaves that to the system again.
void SetKeepAwake(bool keep);
/// Some network other than the machine's own is up.
bool IsOnline();
/// Hands an address to whichever program the system opens it with.
void OpenUrl(const std::string& url);

}  // namespace Pellmar::Engine::Device
