/*
 * Computes the samples of a score, from notes to 16-bit stereo. `MixNotes` has `PlayNote` render
 * each different note once in mono, and adds it to the mix at its start, gain and pan; `AddReverb`
 * then lays echoes over the whole. What rings past the end is folded back or cut off with a fade.
 * Scaling to the wanted loudness comes last, so the notes' gains matter in relation to one
 * another.
 */
#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <tuple>

namespace Pellmar::Engine {
namespace {

using Wave = std::vector<float>;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Inaudible = 1e-4F;
constexpr float HighestFrequency = 15000;
/// Leaves room for several sounds at once before the output's limiter has to act.
constexpr float PeakCeiling = 0.5F;
/// Every note and sound ends in a fade at least this long, so that nothing clicks.
constexpr float ShortestFade = 0.008F;
/// Pitch and envelope move slowly, and are worked out once for this many samples.
constexpr size_t Block = 16;

size_t Frames(float seconds) {
  return static_cast<size_t>(std::lround(static_cast<double>(seconds) * SampleRate));
}

float SmoothStep(float t) {
  t = std::clamp(t, 0.0F, 1.0F);
  return t * t * (3 - 2 * t);
}

float Frequency(const Note& note, float time) {
  const Instrument& timbre = *note.Timbre;
  const float glided = std::lerp(note.Pitch, note.EndPitch, std::min(time / note.Length, 1.0F));
  const float bend = timbre.Bend * std::exp(-3 * time / timbre.BendTime);
  const float vibrato = timbre.Vibrato.Depth * std::sin(2 * Pi * timbre.Vibrato.Rate * time);
  // Pitch 69 is the A of 440 Hz, and 12 semitones less halve it: 57 gives 220. After `BendTime`
  // the bend has shrunk to about 5 percent.
  return 440 * std::exp2((glided + bend + vibrato - 69) / 12);
}

float Envelope(const Note& note, float time) {
  const Instrument& timbre = *note.Timbre;
  const float left = timbre.Duration(note.Length) - time;
  const float tremolo = 1 - timbre.Tremolo.Depth * (0.5F - 0.5F * std::cos(2 * Pi * timbre.Tremolo.Rate * time));
  return SmoothStep(time / timbre.Attack) * SmoothStep(left / std::max(timbre.Release, ShortestFade)) * tremolo;
}

/// What a layer's gain is multiplied by at each sample.
float DecayFactor(const Instrument& timbre, const Instrument::Layer& layer) {
  // 0.001 is 60 dB down, which the factors multiply up to over the samples of the layer's decay.
  return timbre.Decay > 0 ? std::pow(0.001F, 1 / (timbre.Decay * layer.Life * SampleRate)) : 1;
}

void AddPartial(const Instrument::Layer& layer, float decay, const Wave& frequencies, Wave& wave) {
  // The sine comes from turning the point (`cosine`, `sine`) a little for each sample, which
  // spares a call to `std::sin`. The point carries over between blocks, so a change of frequency
  // makes no jump.
  float gain = layer.Gain;
  float sine = 0;
  float cosine = 1;
  float* out = wave.data();
  for (size_t block = 0; block < frequencies.size() && gain > Inaudible; ++block) {
    const float frequency = frequencies[block] * layer.Ratio;
    // A partial that is too high is muted but keeps turning and decaying, so a glide can bring it
    // back in step.
    const float audible = frequency < HighestFrequency ? 1 : 0;
    const float turn_sine = std::sin(2 * Pi * frequency / SampleRate);
    const float turn_cosine = std::cos(2 * Pi * frequency / SampleRate);
    for (size_t i = 0; i < Block; ++i) {
      *out++ += sine * gain * audible;
      const float next = sine * turn_cosine + cosine * turn_sine;
      cosine = cosine * turn_cosine - sine * turn_sine;
      sine = next;
      gain *= decay;
    }
  }
}

/// White noise through a state-variable band-pass filter, equally loud wherever the band lies.
void AddNoise(const Instrument::Layer& layer, float decay, const Wave& frequencies, Wave& wave) {
  std::minstd_rand white(static_cast<unsigned>(frequencies.front() * layer.Ratio));
  float gain = layer.Gain;
  float band_state = 0;
  float low_state = 0;
  float* out = wave.data();
  for (size_t block = 0; block < frequencies.size() && gain > Inaudible; ++block) {
    const float g = std::tan(Pi * std::min(frequencies[block] * layer.Ratio, HighestFrequency) / SampleRate);
    const float feedback = 1 / (1 + g * (g + 1 / layer.Sharpness));
    // More power passes the higher `g` is and the sharper the band, and its square root evens that
    // out.
    const float evenness = 1 / std::sqrt(g * layer.Sharpness);
    for (size_t i = 0; i < Block; ++i) {
      const float input = static_cast<float>(white()) * (2.0F / static_cast<float>(std::minstd_rand::max())) - 1;
      const float band = feedback * (band_state + g * (input - low_state));
      band_state = 2 * band - band_state;
      low_state += 2 * g * band;
      *out++ += band * evenness * gain;
      gain *= decay;
    }
  }
}

Wave PlayNote(const Note& note) {
  const Instrument& timbre = *note.Timbre;
  const auto time_of = [](size_t block) { return static_cast<float>(block * Block) / SampleRate; };
  // One block more than fits whole, so that the tail is covered and the wave is not empty, which
  // `MixNotes` relies on. 40 frames take 3 blocks, or 48 samples.
  Wave frequencies(Frames(timbre.Duration(note.Length)) / Block + 1);
  for (size_t block = 0; block < frequencies.size(); ++block) frequencies[block] = Frequency(note, time_of(block));

  Wave wave(frequencies.size() * Block);
  for (const auto& layer : timbre.Partials) AddPartial(layer, DecayFactor(timbre, layer), frequencies, wave);
  for (const auto& layer : timbre.Noise) AddNoise(layer, DecayFactor(timbre, layer), frequencies, wave);

  float from = 0;
  float* out = wave.data();
  for (size_t block = 0; block < frequencies.size(); ++block) {
    const float to = Envelope(note, time_of(block + 1));
    for (size_t i = 0; i < Block; ++i) *out++ *= from + (to - from) * static_cast<float>(i) / Block;
    from = to;
  }
  return wave;
}

Wave MixNotes(const std::vector<Note>& notes, float seconds) {
  // Music repeats a few dozen different notes hundreds of times.
  std::map<std::tuple<const Instrument*, float, float, float>, Wave> played;
  Wave mix(Frames(seconds) * AudioChannels);
  for (const Note& note : notes) {
    // Gain, pan and start are not part of the key, as they are applied while mixing.
    Wave& wave = played[{note.Timbre.get(), note.Pitch, note.EndPitch, note.Length}];
    if (wave.empty()) wave = PlayNote(note);

    // Keeps the power equal across the width: in the middle both sides get 0.707, and at -1 the
    // left gets 1 and the right 0.
    const float left = note.Gain * std::cos((note.Pan + 1) * Pi / 4);
    const float right = note.Gain * std::sin((note.Pan + 1) * Pi / 4);
    const size_t start = Frames(note.Start) * AudioChannels;
    mix.resize(std::max(mix.size(), start + wave.size() * AudioChannels));
    // Taken after `resize`, which may move the samples.
    float* out = mix.data() + start;
    for (const float sample : wave) {
      *out++ += sample * left;
      *out++ += sample * right;
    }
  }
  return mix;
}

/// A small bright room: four echoes that feed one another and lose their treble as they go.
void AddReverb(Wave& mix, float amount) {
  constexpr std::array<size_t, 4> Delays = {1031, 1399, 1723, 2131};
  // Mixing four echoes with plus and minus signs doubles the signal's size, so a round keeps 0.76
  // of it. From 0.5 up, low echoes would not die away.
  constexpr float Feedback = 0.38F;
  constexpr float Brightness = 0.5F;
  // Must be longer than the longest delay, and a power of two, so that `frame - Delays[i]` lands
  // right even after wrapping below 0. Frame 0 less 1031 reads slot 3065, which is still zero.
  constexpr size_t Ring = 4096;

  mix.resize(mix.size() + Frames(ReverbTail) * AudioChannels);
  std::vector<std::array<float, 4>> lines(Ring);
  std::array<float, 4> echo{};
  for (size_t frame = 0; frame < mix.size() / AudioChannels; ++frame) {
    for (size_t i = 0; i < echo.size(); ++i) echo[i] += Brightness * (lines[(frame - Delays[i]) % Ring][i] - echo[i]);
    const auto [a, b, c, d] = echo;
    float& left = mix[frame * AudioChannels];
    float& right = mix[frame * AudioChannels + 1];
    // The tiny offset keeps a dying echo away from denormal numbers, which are slow.
    const float input = (left + right) / 2 + 1e-12F;
    lines[frame % Ring] = {input + Feedback * (a + b + c + d), input + Feedback * (a - b + c - d),
                           input + Feedback * (a + b - c - d), input + Feedback * (a - b - c + d)};
    left += amount * (a - c) / 2;
    right += amount * (b - d) / 2;
  }
}

void WrapAround(Wave& mix, size_t size) {
  // With a size of 10, sample 23 is added to sample 3, so a tail longer than the piece goes round
  // more than once.
  for (size_t i = size; i < mix.size(); ++i) mix[i % size] += mix[i];
  mix.resize(size);
}

void FadeOutAt(Wave& mix, size_t size) {
  mix.resize(size);
  const size_t fade = std::min(size, Frames(ShortestFade) * AudioChannels);
  for (size_t i = 0; i < fade; ++i) mix[size - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

Samples Synthesise(const Score& score) {
  const size_t size = std::max<size_t>(Frames(score.Length), 1) * AudioChannels;
  Wave mix = MixNotes(score.Notes, score.Loops ? score.Length : 0);
  if (score.Reverb > 0) AddReverb(mix, score.Reverb);
  if (score.Loops) {
    WrapAround(mix, size);
  } else {
    FadeOutAt(mix, size);
  }

  const float peak = Peak(mix);
  if (peak < Inaudible) return Samples(size);
  // The lower of two gains wins. At -20 decibels, a loudness of 0.2 asks for 0.5 and a peak of 0.8
  // allows 0.625, so 0.5 is used. The ceiling also keeps the cast within 16 bits.
  const float gain = std::min(DecibelsToGain(score.Level) / Loudness(mix), PeakCeiling / peak) * INT16_MAX;
  Samples samples(size);
  std::ranges::transform(mix, samples.begin(), [gain](float value) { return static_cast<std::int16_t>(value * gain); });
  return samples;
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Loudness(std::span<const float> samples) {
  // A twentieth of a second. The window slides by adding the newest square and taking off the
  // oldest. A shorter sound is still divided by the whole window, so it counts as quieter.
  constexpr size_t Window = SampleRate * AudioChannels / 20;
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= Window) energy -= samples[i - Window] * samples[i - Window];
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / Window));
}

float DecibelsToGain(float decibels) {
  return std::pow(10.0F, decibels / 20);
}

}  // namespace Pellmar::Engine
