/*
 * Keeps the voices and the level of each bus, and passes them to an `AudioOutput` when there is
 * one. The voices' times advance here by the frame clock, not by what the output has played, so
 * they move on even without a device. It all lives in one `State`, which the update hook moves on
 * and the reset hook replaces.
 */
#include "engine/audio/mixer.h"

#include <array>
#include <future>
#include <optional>

#include "engine/audio/audio_output.h"
#include "engine/audio/fade.h"
#include "engine/core/app.h"
#include "engine/core/clock.h"
#include "engine/core/frame.h"

namespace Pellmar::Engine::Mixer {
namespace {

struct Bus {
  float Decibels = 0;
  std::optional<AudioFade> Fade;
};

struct State {
  std::array<Bus, 3> Buses;
  float Pitch = 1;
  std::vector<std::shared_ptr<Voice>> Voices;
  std::future<std::unique_ptr<AudioOutput>> Opening;
  std::unique_ptr<AudioOutput> Output;
};

State& Current() {
  static State state;
  return state;
}

Bus& BusOf(AudioBus bus) {
  return Current().Buses.at(static_cast<size_t>(bus));
}

// At -80 decibels the formula would still give 0.0001, so silence is made an exact 0.
float GainOf(AudioBus bus) {
  return App::IsInBackground() || Volume(bus) <= Silence ? 0 : DecibelsToGain(Volume(bus));
}

void Attach(std::unique_ptr<AudioOutput> output) {
  State& state = Current();
  state.Output = std::move(output);
  if (!state.Output) return Log::Info("There is no sound device; playing silently.");
  // Voices that started while the device was still opening are handed over here.
  for (const auto& voice : state.Voices) state.Output->Add(voice);
}

void Update() {
  State& state = Current();
  const float delta = Clock::UnscaledDelta();
  for (Bus& bus : state.Buses) {
    if (!bus.Fade) continue;
    bus.Decibels = bus.Fade->Advance(delta);
    if (bus.Fade->IsOver()) bus.Fade.reset();
  }

  if (state.Opening.valid() && state.Opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    Attach(state.Opening.get());
  }
  if (state.Output) state.Output->Update(delta, &GainOf);

  for (const auto& voice : state.Voices) {
    voice->Time += delta * voice->Pitch;
    // In a clip of 2 seconds, a time of 2.1 becomes 0.1.
    if (voice->Loop) voice->Time = std::fmod(voice->Time, voice->Clip->Length());
  }
  std::erase_if(state.Voices, [](const auto& voice) { return !voice->IsPlaying(); });
}

const FrameHook UpdateHook(Phase::Audio, &Update);
const FrameHook ResetHook(Phase::Reset, [] { Current() = {}; });

}  // namespace

float Volume(AudioBus bus) {
  return BusOf(bus).Decibels;
}

void SetVolume(AudioBus bus, float decibels) {
  BusOf(bus) = {decibels, std::nullopt};
}

void FadeVolume(AudioBus bus, float decibels, float seconds) {
  if (seconds <= 0) return SetVolume(bus, decibels);
  // Starts from the level reached so far, so that replacing a running fade makes no jump.
  BusOf(bus).Fade = AudioFade{.From = Volume(bus), .To = decibels, .Seconds = seconds};
}

float Pitch() {
  return Current().Pitch;
}

void SetPitch(float pitch) {
  // At a rate of 0 a voice's time would stand still.
  Current().Pitch = std::clamp(pitch, 0.01F, 10.0F);
}

std::shared_ptr<Voice> Start(Voice voice) {
  State& state = Current();
  auto started = state.Voices.emplace_back(std::make_shared<Voice>(std::move(voice)));
  if (state.Output) state.Output->Add(started);
  return started;
}

std::vector<std::shared_ptr<const Voice>> Voices() {
  std::vector<std::shared_ptr<const Voice>> playing;
  for (const auto& voice : Current().Voices) {
    if (voice->IsPlaying()) playing.push_back(voice);
  }
  return playing;
}

void OpenDevice() {
  Current().Opening = std::async(std::launch::async, &AudioOutput::OpenDevice);
}

void OpenLoopback() {
  // The old output must go first: its destructor clears OpenAL's current context, which would take
  // it away from the new output.
  Current().Output.reset();
  Attach(AudioOutput::OpenLoopback());
}

std::vector<float> Render(float seconds) {
  const auto& output = Current().Output;
  return output ? output->Render(static_cast<size_t>(std::lround(seconds * SampleRate))) : std::vector<float>();
}

}  // namespace Pellmar::Engine::Mixer
