/*
 * Turns a haptic preset into a short series of controller rumbles. Play looks the preset up in a
 * fixed table and starts a routine that sends its pulses in turn. A new pattern first stops the
 * routine still running, so two series never interleave.
 */
#include "platform/haptics_service.h"

#include <map>
#include <vector>

#include "engine/core/routine.h"
#include "engine/device/device.h"

namespace Pellmar::Platform {
namespace {

struct Pulse {
  float Heavy = 0;
  float Light = 0;
  float Seconds = 0;
};

// Seconds of rest after a pulse, which keeps neighbours distinct: the second pulse of Success
// starts 0.05 + 0.05 = 0.1 seconds after the first.
constexpr float PulseGap = 0.05F;

class RumbleHaptics final : public HapticsService {
 public:
  void Play(HapticPreset preset) override {
    using enum HapticPreset;
    static const std::map<HapticPreset, std::vector<Pulse>> Patterns = {
        {Selection, {{0, 0.3F, 0.03F}}},
        {Success, {{0.1F, 0.3F, 0.05F}, {0.6F, 0.8F, 0.12F}}},
        {Warning, {{0.6F, 0.6F, 0.1F}, {0.3F, 0.3F, 0.06F}}},
        {Failure, {{0.5F, 0.4F, 0.07F}, {0.5F, 0.4F, 0.07F}, {0.9F, 0.5F, 0.16F}}},
        {LightImpact, {{0.1F, 0.35F, 0.04F}}},
        {MediumImpact, {{0.45F, 0.5F, 0.08F}}},
        {HeavyImpact, {{1, 0.7F, 0.16F}}},
        {RigidImpact, {{0.3F, 1, 0.04F}}},
        {SoftImpact, {{0.2F, 0, 0.12F}}},
    };
    const auto pattern = Patterns.find(preset);
    // None has no pattern, and leaves a running series alone.
    if (pattern == Patterns.end()) return;
    playing_.Stop();
    playing_ = Engine::Routines::Start(PlayPulses(pattern->second), this);
  }

 private:
  // Takes a copy, which the routine keeps across its waits.
  static Engine::Routine PlayPulses(std::vector<Pulse> pulses) {
    for (const Pulse& pulse : pulses) {
      Engine::Device::Rumble(pulse.Heavy, pulse.Light, pulse.Seconds);
      co_await Engine::RealSeconds(pulse.Seconds + PulseGap);
    }
  }

  Engine::RoutineHandle playing_;
};

}  // namespace

std::unique_ptr<HapticsService> HapticsService::CreateLocal() {
  return std::make_unique<RumbleHaptics>();
}

}  // namespace Pellmar::Platform
