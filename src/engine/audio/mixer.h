#pragma once

#include <memory>
#include <vector>

#include "engine/audio/voice.h"

/// The three buses that every sound goes through. Until an output is opened nothing is heard or synthesised, and
/// everything else works the same. Fades follow unscaled time.
namespace Pellmar::Engine::Mixer {

/// A bus at this many decibels is silent; 0 is its full volume.
inline constexpr float Silence = -80;

float Volume(AudioBus bus);
/// Both take the place of a fade that is running on that bus.
void SetVolume(AudioBus bus, float decibels);
void FadeVolume(AudioBus bus, float decibels, float seconds);

/// The playback rate of the one-shots that start from now on.
float Pitch();
void SetPitch(float pitch);

/// The mixer moves the voice on until it ends or is stopped.
std::shared_ptr<Voice> Start(Voice voice);
/// Those that are playing, oldest first.
std::vector<std::shared_ptr<const Voice>> Voices();

/// For the window's host. Returns at once; sound begins when the device has opened, if there is one.
void OpenDevice();
/// For tests: plays into memory instead, and gives the next stereo samples of the mix on request.
void OpenLoopback();
std::vector<float> Render(float seconds);

}  // namespace Pellmar::Engine::Mixer
