#pragma once

#include <memory>
#include <vector>

namespace Pellmar::Engine {

/// A timbre: sine overtones and bands of noise under one envelope. Times are seconds.
struct Instrument {
  /// One overtone or band of noise. `Ratio` multiplies the note's frequency and `Life` the instrument's decay.
  struct Layer {
    float Ratio = 1;
    float Gain = 1;
    float Life = 1;
    float Sharpness = 1;  ///< Noise only: the higher, the narrower the band.
  };
  struct Wobble {
    float Rate = 0;  ///< Cycles a second.
    float Depth = 0;
  };

  std::vector<Layer> Partials;
  std::vector<Layer> Noise;
  float Attack = 0.003F;
  float Decay = 0;    ///< Time to die away by 60 dB; 0 sustains.
  float Release = 0;  ///< Fade after the note's end; 0 lets the note ring for its whole decay.
  float Bend = 0;     ///< Semitones off pitch at the start, settling over `BendTime`.
  float BendTime = 0.05F;
  Wobble Vibrato;    ///< Depth in semitones.
  Wobble Tremolo;    ///< Depth from 0 to 1.
  float Pitch = 60;  ///< What a plain hit plays.

  /// How long a note held for `length` can be heard.
  float Duration(float length) const { return Release > 0 ? length + Release : Decay; }
};

/// Pitches are in semitones, with middle C at 60. A note glides from `Pitch` to `EndPitch` while it is held.
struct Note {
  std::shared_ptr<const Instrument> Timbre;
  float Start = 0;
  float Length = 0;
  float Pitch = 60;
  float EndPitch = 60;
  float Gain = 1;
  float Pan = 0;  ///< -1 is left, 1 right.
};

/// Everything the synthesiser needs to make one sound or piece of music.
struct Score {
  std::vector<Note> Notes;
  float Length = 0;   ///< Seconds, echoes included.
  float Level = -18;  ///< Loudness of the loudest moment, in decibels below full scale.
  float Reverb = 0;
  bool Loops = false;  ///< What rings past the end is heard over the start, so that the seam is silent.
};

}  // namespace Pellmar::Engine
