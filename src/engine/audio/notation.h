#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/score.h"

// The written form of notes and chords; see docs/engine/audio.md. Whatever cannot be read throws
// std::invalid_argument.
namespace Pellmar::Engine {

/// "C4", "F#5", "Bb2".
int ReadPitch(std::string_view text);

struct Chord {
  int Root = 0;                ///< Semitones above C.
  std::vector<int> Intervals;  ///< Semitones above the root, the root included.
};

/// "C Am F G7", with optional bar lines.
std::vector<Chord> ReadChords(std::string_view text);

/// The chords under a piece of music, each lasting `ChordLength` seconds.
struct Harmony {
  std::vector<Chord> Chords;
  float ChordLength = 0;

  float Length() const { return static_cast<float>(Chords.size()) * ChordLength; }
};

/// One instrument's line of notes. Times are seconds.
struct Track {
  std::shared_ptr<const Instrument> Timbre;
  std::string Line;
  float Start = 0;
  float End = 0;  ///< When above `Start`, the line repeats up to this time.
  float Step = 0;
  float Swing = 0;  ///< The share of a step by which every second one is late.
  float Strum = 0;  ///< The gap between the notes of a chord.
  float Transpose = 0;
  float Gain = 1;
  float Pan = 0;
  int Lowest = 60;  ///< Where the chord tones are counted from.
};

std::vector<Note> ReadNotes(const Track& track, const Harmony& harmony);

}  // namespace Pellmar::Engine
