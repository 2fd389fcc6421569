/*
 * Thin wrappers over SDL and the system's list of network interfaces. Rumbling and keeping awake
 * do nothing unless the SDL subsystem they need is already running.
 */
#include "engine/device/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace Pellmar::Engine::Device {

void WatchControllers() {
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The strengths are not clamped, so they must lie within 0 to 1.
void Rumble(float heavy, float light, float seconds) {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_IsGameController(index) == SDL_FALSE) continue;
    // A controller opened here stays open, so the next call finds it by its instance ID.
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    if (controller == nullptr) controller = SDL_GameControllerOpen(index);
    SDL_GameControllerRumble(controller, static_cast<Uint16>(heavy * UINT16_MAX),
                             static_cast<Uint16>(light * UINT16_MAX), static_cast<Uint32>(seconds * 1000));
  }
}

// A call made before video starts is dropped, not remembered.
void SetKeepAwake(bool keep) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (keep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

// Tells only that an interface is running, not that anything can be reached through it.
bool IsOnline() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
  for (const ifaddrs* link = list.get(); link != nullptr; link = link->ifa_next) {
    if ((link->ifa_flags & IFF_RUNNING) != 0 && (link->ifa_flags & IFF_LOOPBACK) == 0) return true;
  }
  return false;
}

void OpenUrl(const std::string& url) {
  SDL_OpenURL(url.c_str());
}

}  // namespace Pellmar::Engine::Device
