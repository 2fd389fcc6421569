#pragma once

#include <cstdint>

/// The frame's clocks, in seconds. They stand still during a frame.
namespace Pellmar::Engine::Clock {

inline constexpr float PhysicsDelta = 1.0F / 50;
/// A longer frame counts as this long for game and unscaled time.
inline constexpr float MaxDelta = 0.25F;

/// Game time, which follows `TimeScale`.
float Delta();
double Time();
float UnscaledDelta();
double UnscaledTime();
/// Never scaled or capped.
double RealTime();
std::int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);
/// How far game time is past the last physics step, from 0 to 1.
float PhysicsBlend();

/// For the frame loop: begins a frame, and takes one due physics step off the account.
void Advance(double real_seconds);
bool TakePhysicsStep();
/// The next physics step comes a whole step from now, so that what follows plays the same whatever the frames before.
void RestartPhysicsSteps();
void Reset();

}  // namespace Pellmar::Engine::Clock
