#pragma once

#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/synthesiser.h"
#include "engine/audio/voice.h"

namespace Pellmar::Engine {

/// Makes voices heard, through OpenAL. It only reads them, so the game is the same without it. One at a time.
class AudioOutput {
 public:
  /// Null when the machine has no sound device.
  static std::unique_ptr<AudioOutput> OpenDevice();
  /// An output that plays into memory, as far as `Render` asks.
  static std::unique_ptr<AudioOutput> OpenLoopback();

  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput();

  /// The voice is heard from the first update after its clip has been synthesised.
  void Add(const std::shared_ptr<const Voice>& voice);
  void Update(float seconds, float (*gain_of)(AudioBus));
  /// The next stereo frames of a loopback output.
  std::vector<float> Render(size_t frames);

 private:
  struct Context;
  struct Channel {
    std::shared_ptr<const Voice> Played;
    float From = 0;
    unsigned Source = 0;  ///< 0 until the clip is ready.
    float Waited = 0;
    float Silent = 0;
  };

  explicit AudioOutput(std::unique_ptr<Context> context);

  /// 0 while the clip is being synthesised, on a thread of its own.
  unsigned BufferOf(const std::shared_ptr<const AudioClip>& clip);
  /// These two answer whether the channel is still needed.
  bool TryStart(Channel& channel, float seconds, float gain);
  static bool Follow(Channel& channel, float seconds, float gain);

  std::unique_ptr<Context> context_;
  std::vector<Channel> channels_;
  std::map<std::shared_ptr<const AudioClip>, unsigned> buffers_;
  std::map<std::shared_ptr<const AudioClip>, std::future<Samples>> jobs_;
};

}  // namespace Pellmar::Engine
