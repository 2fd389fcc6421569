// What can be heard: the volume of each channel and the sounds that play on them.
#include "audio/sound_data.h"
#include "drive/driver.h"
#include "engine/audio/mixer.h"

namespace Pellmar::Drive {
namespace {

/// The catalogue entry that a clip belongs to; empty for a clip that none names.
std::string NameOf(const std::shared_ptr<const AudioClip>& clip) {
  for (const char* catalogue : {"Audio/Music", "Audio/SFX", "Audio/Ambience"}) {
    if (!Assets::Exists<CorvaneGames::Sound::SoundData>(catalogue)) continue;
    for (const auto& sound : Assets::Load<CorvaneGames::Sound::SoundData>(catalogue)->Sounds) {
      if (sound.Clip && sound.Clip.Shared() == clip) return sound.Name;
    }
  }
  return "";
}

const Command Audio("audio", [](Driver& /*driver*/, Arguments& /*arguments*/, Data& answer) {
  Data buses = Data::Map();
  for (const AudioBus bus : EnumValues<AudioBus>()) buses.Set(EnumName(bus), Mixer::Volume(bus));
  Data playing = Data::List();
  for (const auto& voice : Mixer::Voices()) {
    playing.Push(Data::Map({{"name", NameOf(voice->Clip)},
                            {"bus", EnumName(voice->Bus)},
                            {"volume", voice->Volume},
                            {"time", voice->Time}}));
  }
  answer.Set("buses", buses);
  answer.Set("playing", playing);
});

}  // namespace
}  // namespace Pellmar::Drive
