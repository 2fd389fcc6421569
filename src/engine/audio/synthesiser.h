#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/score.h"

namespace Pellmar::Engine {

constexpr int SampleRate = 44100;
constexpr int AudioChannels = 2;
/// How long the reverb of a score rings after its last note, in seconds.
constexpr float ReverbTail = 0.7F;

/// Left and right in turn, at `SampleRate`.
using Samples = std::vector<std::int16_t>;

/// Plays a score into memory. Safe on any thread; the same score always gives the same samples.
Samples Synthesise(const Score& score);

/// The largest magnitude among samples whose full scale is 1.
float Peak(std::span<const float> samples);
/// The root mean square of the loudest twentieth of a second of stereo samples.
float Loudness(std::span<const float> samples);

float DecibelsToGain(float decibels);

}  // namespace Pellmar::Engine
