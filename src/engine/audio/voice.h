#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace Pellmar::Engine {

PELLMAR_ENUM(AudioBus, Ambience, Music, Effects)

/// One playing of a clip. It moves on with the engine's clock, whether or not anything can be heard.
struct Voice {
  std::shared_ptr<const AudioClip> Clip;
  AudioBus Bus = AudioBus::Effects;
  float Volume = 1;
  float Pitch = 1;
  bool Loop = false;
  float Time = 0;        ///< Seconds into the clip.
  bool Stopped = false;  ///< Cut short, as opposed to played to its end.

  bool IsPlaying() const { return !Stopped && (Loop || Time < Clip->Length()); }
};

}  // namespace Pellmar::Engine
