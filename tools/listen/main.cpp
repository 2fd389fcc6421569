// Writes a sound recipe to a WAV file, to be listened to while it is being written.

#include <chrono>
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synthesiser.h"

using namespace Pellmar::Engine;

namespace {

// Writes a 44-byte header followed by the samples. Sizes come first in the format, so the byte
// count is worked out before anything is written.
void WriteWav(const Samples& samples, std::ofstream& file) {
  // Copies the value's own bytes, so its type sets the field width and the host must be
  // little-endian, as WAV is.
  const auto put = [&file](auto value) { file.write(reinterpret_cast<const char*>(&value), sizeof value); };
  const auto bytes = static_cast<std::uint32_t>(std::span(samples).size_bytes());
  constexpr std::uint16_t FrameBytes = AudioChannels * sizeof(std::int16_t);
  file << "RIFF";
  // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header, then
  // the samples.
  put(bytes + 36);
  file << "WAVEfmt ";
  put(std::uint32_t{16});
  put(std::uint16_t{1});
  put(std::uint16_t{AudioChannels});
  put(std::uint32_t{SampleRate});
  put(std::uint32_t{SampleRate * FrameBytes});
  put(FrameBytes);
  put(std::uint16_t{16});
  file << "data";
  put(bytes);
  file.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: pellmar-listen Audio/NAME FILE.wav\n");
    return 2;
  }
  Faults::SetAlwaysShown(true);
  Assets::SetRoots({Assets::DefaultRoot()});
  const auto clip = Assets::Load<AudioClip>(argv[1]);
  if (!clip) return 1;

  // Started after loading, so the time covers synthesis alone.
  const auto start = std::chrono::steady_clock::now();
  const Samples samples = Synthesise(clip->GetScore());
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  fmt::print("{}: {:.2f} s, made in {:.0f} ms\n", argv[1], clip->Length(), spent.count());

  std::ofstream file(argv[2], std::ios::binary);
  WriteWav(samples, file);
  // Stream errors stick, so this one test also catches a failed open or an earlier failed write.
  return file.flush() ? 0 : 1;
}
