/*
 * Keeps the frame's times in one shared record that changes only between frames. The frame loop
 * calls Advance once, then TakePhysicsStep until it returns false; after that PhysicsBlend is
 * below 1.
 */
#include "engine/core/clock.h"

#include <algorithm>

namespace Pellmar::Engine::Clock {
namespace {

struct {
  float Delta = 0;
  float UnscaledDelta = 0;
  float Scale = 1;
  double Time = 0;
  double UnscaledTime = 0;
  double RealTime = 0;
  double PhysicsOwed = 0;
  std::int64_t Frames = 0;
} now;

}  // namespace

float Delta() {
  return now.Delta;
}
double Time() {
  return now.Time;
}
float UnscaledDelta() {
  return now.UnscaledDelta;
}
double UnscaledTime() {
  return now.UnscaledTime;
}
double RealTime() {
  return now.RealTime;
}
std::int64_t FrameCount() {
  return now.Frames;
}
float TimeScale() {
  return now.Scale;
}
void SetTimeScale(float scale) {
  now.Scale = std::max(scale, 0.0F);
}
float PhysicsBlend() {
  return static_cast<float>(now.PhysicsOwed / PhysicsDelta);
}

// With a scale of 0.5, a frame of 0.4 s counts as 0.25 unscaled and 0.125 scaled, while RealTime
// gains the full 0.4. From nothing owed, that is six physics steps of 0.02 and 0.005 left over, a
// blend of 0.25.
void Advance(double real_seconds) {
  const double unscaled = std::min(real_seconds, double{MaxDelta});
  const double scaled = unscaled * now.Scale;
  now.UnscaledDelta = static_cast<float>(unscaled);
  now.Delta = static_cast<float>(scaled);
  now.RealTime += real_seconds;
  now.UnscaledTime += unscaled;
  now.Time += scaled;
  now.PhysicsOwed += scaled;
  ++now.Frames;
}

bool TakePhysicsStep() {
  if (now.PhysicsOwed < PhysicsDelta) return false;
  now.PhysicsOwed -= PhysicsDelta;
  return true;
}

void RestartPhysicsSteps() {
  now.PhysicsOwed = 0;
}

void Reset() {
  now = {};
}

}  // namespace Pellmar::Engine::Clock
