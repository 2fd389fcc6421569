/*
 * Plays voices through OpenAL, on a sound device or into memory. `Add` queues a voice as a channel
 * without a source. `Update` then starts a source once `BufferOf` has the clip's samples, and from
 * there on follows the voice's volume and stop flag. Each clip is synthesised on a thread of its
 * own and its buffer kept until the output goes, while the OpenAL calls act on the context that
 * `Context::Create` made current.
 */
#include "engine/audio/audio_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace Pellmar::Engine {
namespace {

/// An effect whose clip takes longer than this to make is dropped: it would no longer belong to what is on screen.
constexpr float LatestStart = 0.4F;
/// A stopped voice is first turned down, which OpenAL does smoothly, and let go after this long.
constexpr float StopTime = 0.08F;

template <class Function>
Function Extension(const char* name) {
  return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

}  // namespace

// Owns the device and its context. Members are destroyed in reverse order, so the context goes
// before the device it was made on.
struct AudioOutput::Context {
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> Device{nullptr, alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> Handle{nullptr, alcDestroyContext};
  bool Loopback = false;

  static std::unique_ptr<Context> Create(ALCdevice* device, std::vector<ALCint> attributes) {
    if (device == nullptr) return nullptr;
    auto context = std::make_unique<Context>();
    // Taken over at once, so that the device is closed again if no context can be made.
    context->Device.reset(device);
    // The limiter keeps any pile-up of sounds from clipping.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    // The 0 just added ends the list for OpenAL, so callers pass their pairs without an end mark.
    context->Handle.reset(alcCreateContext(device, attributes.data()));
    if (!context->Handle) return nullptr;
    alcMakeContextCurrent(context->Handle.get());
    return context;
  }
};

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
  auto context = Context::Create(alcOpenDevice(nullptr), {});
  return context ? std::unique_ptr<AudioOutput>(new AudioOutput(std::move(context))) : nullptr;
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
  auto context = Context::Create(
      Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT")(nullptr),
      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, SampleRate});
  if (!context) return nullptr;
  context->Loopback = true;
  return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(context)));
}

AudioOutput::AudioOutput(std::unique_ptr<Context> context) : context_(std::move(context)) {}

AudioOutput::~AudioOutput() {
  // Sources go first, since OpenAL refuses to delete a buffer that a source still uses. The
  // context must be current for both, and is let go before `context_` destroys it. A synthesis
  // still running is waited for, as futures from `std::async` block when destroyed.
  for (const Channel& channel : channels_) {
    if (channel.Source != 0) alDeleteSources(1, &channel.Source);
  }
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
}

// A channel that has already started does not count as a copy, so the same effect added later is
// heard over it.
void AudioOutput::Add(const std::shared_ptr<const Voice>& voice) {
  // Copies of one effect that start together would only add up to a blast.
  const bool doubled = !voice->Loop && std::ranges::any_of(channels_, [&](const Channel& channel) {
    return channel.Source == 0 && channel.Played->Clip == voice->Clip && !channel.Played->Stopped;
  });
  if (!doubled) channels_.push_back({.Played = voice, .From = voice->Time});
}

void AudioOutput::Update(float seconds, float (*gain_of)(AudioBus)) {
  std::vector<Channel> kept;
  for (Channel& channel : channels_) {
    const float gain = channel.Played->Volume * gain_of(channel.Played->Bus);
    const bool needed = channel.Source == 0 ? TryStart(channel, seconds, gain) : Follow(channel, seconds, gain);
    if (needed) kept.push_back(std::move(channel));
  }
  channels_ = std::move(kept);
}

std::vector<float> AudioOutput::Render(size_t frames) {
  std::vector<float> samples(frames * AudioChannels);
  if (context_->Loopback) {
    Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT")(context_->Device.get(), samples.data(),
                                                              static_cast<ALCsizei>(frames));
  }
  return samples;
}

unsigned AudioOutput::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
  if (const auto found = buffers_.find(clip); found != buffers_.end()) return found->second;

  auto [job, is_new] = jobs_.try_emplace(clip);
  if (is_new) job->second = std::async(std::launch::async, [clip] { return Synthesise(clip->GetScore()); });
  // A loopback has no real time to keep up with, and its result must not depend on the machine's speed.
  if (!context_->Loopback && job->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return 0;

  // `get` empties the future, so the job is erased and later calls find the buffer instead. For a
  // loopback this line waits until the synthesis is done.
  const Samples samples = job->second.get();
  jobs_.erase(job);
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
               SampleRate);
  return buffers_[clip] = buffer;
}

bool AudioOutput::TryStart(Channel& channel, float seconds, float gain) {
  const Voice& voice = *channel.Played;
  if (voice.Stopped) return false;
  const ALuint buffer = BufferOf(voice.Clip);
  if (buffer == 0) {
    // With updates of 0.25 seconds, an effect is kept at the first and dropped at the second, at
    // 0.5. A loop waits as long as it takes.
    channel.Waited += seconds;
    return voice.Loop || channel.Waited < LatestStart;
  }

  alGenSources(1, &channel.Source);
  if (channel.Source == 0) return false;
  alSourcei(channel.Source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(channel.Source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alSourcei(channel.Source, AL_LOOPING, voice.Loop ? AL_TRUE : AL_FALSE);
  alSourcef(channel.Source, AL_SEC_OFFSET, channel.From);
  alSourcef(channel.Source, AL_PITCH, voice.Pitch);
  alSourcef(channel.Source, AL_GAIN, gain);
  alSourcePlay(channel.Source);
  return true;
}

bool AudioOutput::Follow(Channel& channel, float seconds, float gain) {
  ALint state = AL_STOPPED;
  alGetSourcei(channel.Source, AL_SOURCE_STATE, &state);
  // The silence is counted after this check, so even a long frame leaves time to turn the source
  // down. With updates of 0.05 seconds, a stopped voice has 0.1 silent seconds after the second
  // and is let go at the third.
  if (state == AL_STOPPED || channel.Silent >= StopTime) {
    alDeleteSources(1, &channel.Source);
    return false;
  }
  if (channel.Played->Stopped) channel.Silent += seconds;
  alSourcef(channel.Source, AL_GAIN, channel.Played->Stopped ? 0 : gain);
  return true;
}

}  // namespace Pellmar::Engine
