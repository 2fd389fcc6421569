/*
 * Turns written chords and lines of notes into `Chord` and `Note` values. `ReadNotes` cuts a line
 * into words, one for each step of time, and gives a sounding word its start and length.
 * `AddNotes` splits that word into tones, and `ReadTone` finds their pitches, either absolute or
 * counted from the chord under that moment. The words are views into the given text, which must
 * outlive them.
 */
#include "engine/audio/notation.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

namespace Pellmar::Engine {
namespace {

constexpr int Octave = 12;
constexpr int Fifth = 7;
constexpr float SoftGain = 0.5F;
/// Keeps a note that starts exactly on a change of chord from falling under the chord before.
constexpr float TimeSlack = 0.001F;

[[noreturn]] void Refuse(std::string_view text, std::string_view what) {
  throw std::invalid_argument("'" + std::string(text) + "' is not " + std::string(what));
}

// A run of separators counts as one, so no word is empty.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
    const size_t end = text.find_first_of(separators, start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

std::vector<std::string_view> Words(std::string_view text) {
  return Split(text, " \n|");
}

/// Takes a note's letter and accidental off the front of `text`, as semitones above C.
int TakePitchClass(std::string_view& text) {
  // The place in the string is the number of semitones: G is found at 7.
  const size_t letter = text.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(text.front());
  if (letter == std::string_view::npos) Refuse(text, "a note");
  const int accidental = text.substr(1).starts_with('#') ? 1 : text.substr(1).starts_with('b') ? -1 : 0;
  text.remove_prefix(accidental == 0 ? 1 : 2);
  return static_cast<int>(letter) + accidental;
}

int SemitonesUp(int from, int to) {
  // `%` keeps the sign, so 12 is added: from 9 to 0 gives -9, then 3. The result lies between 0
  // and 11.
  return ((to - from) % Octave + Octave) % Octave;
}

/// A digit counts the chord's tones upward from `lowest`; r, f and o are its root, fifth and octave.
int ChordTone(char symbol, const Chord& chord, int lowest) {
  const int root = lowest + SemitonesUp(lowest, chord.Root);
  if (symbol == 'r') return root;
  if (symbol == 'f') return root + Fifth;
  if (symbol == 'o') return root + Octave;
  int pitch = lowest - 1;
  // Climbs a semitone at a time and counts the pitches that belong to the chord. For A minor from
  // 60, tone 1 is 60, tone 2 is 64 and tone 3 is 69, the pitch that r gives too.
  for (int left = symbol - '0'; left > 0;) {
    left -= static_cast<int>(std::ranges::count(chord.Intervals, SemitonesUp(chord.Root, ++pitch)));
  }
  return pitch;
}

float ReadTone(std::string_view text, const Track& track, const Harmony& harmony, float time) {
  // A plain hit is not transposed.
  if (text == "x") return track.Timbre->Pitch;
  if (text.size() != 1 || text.find_first_of("123456789rfo") != 0) {
    return static_cast<float>(ReadPitch(text)) + track.Transpose;
  }
  if (harmony.Chords.empty()) Refuse(text, "a note, since the sound has no chords");
  const auto bar = static_cast<size_t>((time + TimeSlack) / harmony.ChordLength);
  const Chord& chord = harmony.Chords[bar % harmony.Chords.size()];
  return static_cast<float>(ChordTone(text.front(), chord, track.Lowest)) + track.Transpose;
}

void AddNotes(std::string_view word, Note note, const Track& track, const Harmony& harmony, std::vector<Note>& notes) {
  // Each ~ at the end halves the gain of the whole word, so two leave a quarter.
  for (; word.ends_with('~'); word.remove_suffix(1)) note.Gain *= SoftGain;
  for (const std::string_view tone : Split(word, "+")) {
    const size_t glide = tone.find('>');
    note.Pitch = ReadTone(tone.substr(0, glide), track, harmony, note.Start);
    note.EndPitch =
        glide == std::string_view::npos ? note.Pitch : ReadTone(tone.substr(glide + 1), track, harmony, note.Start);
    notes.push_back(note);
    note.Start += track.Strum;
  }
}

}  // namespace

int ReadPitch(std::string_view text) {
  std::string_view rest = text;
  const int pitch_class = TakePitchClass(rest);
  if (rest.size() != 1 || std::isdigit(static_cast<unsigned char>(rest.front())) == 0) Refuse(text, "a note");
  // C4 gives (4 + 1) * 12 + 0 = 60, and Bb2 gives (2 + 1) * 12 + 10 = 46.
  return (rest.front() - '0' + 1) * Octave + pitch_class;
}

std::vector<Chord> ReadChords(std::string_view text) {
  static const std::map<std::string_view, std::vector<int>> Kinds = {
      {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},      {"6", {0, 4, 7, 9}},
      {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
  };
  std::vector<Chord> chords;
  for (const std::string_view word : Words(text)) {
    std::string_view rest = word;
    const int root = TakePitchClass(rest);
    const auto kind = Kinds.find(rest);
    if (kind == Kinds.end()) Refuse(word, "a chord");
    chords.push_back({root, kind->second});
  }
  return chords;
}

std::vector<Note> ReadNotes(const Track& track, const Harmony& harmony) {
  const std::vector<std::string_view> words = Words(track.Line);
  if (words.empty()) Refuse(track.Line, "a line of notes");
  // The slack saves a last step that rounding would lose: 2 seconds in steps of 0.25 come to
  // 8.004, hence 8.
  const size_t steps =
      track.End > track.Start ? static_cast<size_t>((track.End - track.Start + TimeSlack) / track.Step) : words.size();
  const auto word_at = [&](size_t step) { return words[step % words.size()]; };

  std::vector<Note> notes;
  for (size_t step = 0; step < steps; ++step) {
    if (word_at(step) == "." || word_at(step) == "-") continue;
    // "C4 - - ." is one note of three steps. A hold may run on into the line's next repeat, but
    // not past the last step.
    size_t held = 1;
    while (step + held < steps && word_at(step + held) == "-") ++held;
    // With a swing of 0.2 and steps of 0.5 seconds, step 3 starts 1.6 seconds into the track
    // instead of 1.5. The note's length stays the same.
    const float late = step % 2 == 1 ? track.Swing : 0;
    const Note note{.Timbre = track.Timbre,
                    .Start = track.Start + (static_cast<float>(step) + late) * track.Step,
                    .Length = static_cast<float>(held) * track.Step,
                    .Gain = track.Gain,
                    .Pan = track.Pan};
    AddNotes(word_at(step), note, track, harmony, notes);
  }
  return notes;
}

}  // namespace Pellmar::Engine
