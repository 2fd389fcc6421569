/*
 * Builds a sound's score from a recipe in YAML. The recipe is laid over the sounds it is like, its
 * settings become the harmony and the defaults of its tracks, and each remaining key is loaded as
 * an instrument whose notes join the score. The recipe's tempo, bar, length, step and track times
 * are turned into seconds on the way, one unit being 60 / tempo seconds.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <array>

#include "engine/audio/notation.h"
#include "engine/audio/synthesiser.h"

namespace Pellmar::Engine {
namespace {

// In units, not seconds: at tempo 120 a unit is 0.5 s, so this step lasts 0.03 s.
constexpr float DefaultStep = 0.06F;
constexpr float DefaultBar = 4;
constexpr int DeepestLikeness = 8;
/// Every other key of a recipe names an instrument.
constexpr std::array<std::string_view, 10> Settings = {"like",  "level", "reverb", "loop", "length",
                                                       "tempo", "bar",   "chords", "step", "transpose"};

/// Runs a reader of the notation, and gives what it refuses the place of `data`.
template <class Reader>
auto ReadAt(const Data& data, Reader reader) {
  // Only `std::invalid_argument` is given a place; other exceptions pass through unchanged.
  try {
    return reader();
  } catch (const std::invalid_argument& error) {
    data.Fail(error.what());
  }
}

// The fallback is tested too, so a default of 0 fails just like a written one.
float Positive(const Data& map, std::string_view key, float fallback) {
  const float value = map.Get(key, fallback);
  if (value <= 0) map.Fail(fmt::format("{} must be above 0", key));
  return value;
}

int PitchOf(const Data& map, std::string_view key) {
  return ReadAt(map, [&] { return ReadPitch(map.Get<std::string>(key, "C4")); });
}

std::vector<Instrument::Layer> ReadLayers(const Data* list) {
  std::vector<Instrument::Layer> layers;
  if (list == nullptr) return layers;
  for (const Data& entry : list->Items()) {
    auto values = entry.As<std::vector<float>>();
    if (values.size() > 4 || std::ranges::any_of(values, [](float value) { return value <= 0; })) {
      entry.Fail("expected up to four numbers above 0");
    }
    // Missing numbers become 1: `[2, 0.5]` is read as 2, 0.5, 1, 1.
    values.resize(4, 1);
    layers.push_back({values[0], values[1], values[2], values[3]});
  }
  return layers;
}

Instrument::Wobble ReadWobble(const Data* pair) {
  return pair != nullptr ? Instrument::Wobble{(*pair)[0].AsFloat(), (*pair)[1].AsFloat()} : Instrument::Wobble{};
}

struct InstrumentAsset : Instrument {
  static constexpr std::string_view Extension = ".instrument.yaml";

  static std::shared_ptr<InstrumentAsset> Load(const AssetFile& file) {
    const Data data = file.Yaml();
    data.ExpectKeys({"partials", "noise", "attack", "decay", "release", "bend", "vibrato", "tremolo", "pitch"});
    auto read = std::make_shared<InstrumentAsset>();
    read->Partials = ReadLayers(data.Find("partials"));
    read->Noise = ReadLayers(data.Find("noise"));
    read->Attack = Positive(data, "attack", read->Attack);
    read->Decay = data.Get("decay", 0.0F);
    read->Release = data.Get("release", 0.0F);
    // Either may be left at 0, but not both.
    if (read->Decay <= 0 && read->Release <= 0) data.Fail("an instrument needs a decay or a release");
    if (const Data* bend = data.Find("bend")) {
      read->Bend = (*bend)[0].AsFloat();
      // Keeps the time above 0 even when 0 or less is written.
      read->BendTime = std::max((*bend)[1].AsFloat(), 0.001F);
    }
    read->Vibrato = ReadWobble(data.Find("vibrato"));
    read->Tremolo = ReadWobble(data.Find("tremolo"));
    read->Pitch = static_cast<float>(PitchOf(data, "pitch"));
    return read;
  }
};

/// The recipe laid over the one that it is like.
Data Expand(const Data& recipe, const std::string& folder, int depth = 0) {
  const Data* like = recipe.Find("like");
  if (like == nullptr) return recipe;
  const AssetFile* model = Assets::Find(folder + like->AsString(), AudioClip::Extension);
  if (model == nullptr) like->Fail(fmt::format("there is no sound {}", like->AsString()));
  // Depth stands in for finding a circle: eight `like` links in a row pass, and a ninth fails even
  // if no sound repeats.
  if (depth == DeepestLikeness) like->Fail("these sounds are like each other in a circle");
  Data expanded = Expand(model->Yaml(), folder, depth + 1);
  // The recipe's own keys are set last and win. A recipe that sets only `like` and `tempo` keeps
  // the model's tracks and plays them at the new tempo.
  for (const auto& [key, value] : recipe.Entries()) expanded.Set(key, value);
  return expanded;
}

/// `shared` holds what the recipe sets for all its tracks; `unit` is the seconds in one unit of its times.
Track ReadTrack(const Data& data, Track shared, float unit) {
  Track track = std::move(shared);
  // A bare string is just the notes, with everything else taken from the shared defaults.
  if (!data.IsMap()) {
    track.Line = data.AsString();
    return track;
  }
  data.ExpectKeys({"notes", "at", "until", "step", "swing", "strum", "gain", "pan", "from"});
  track.Line = data["notes"].AsString();
  track.Start = std::max(data.Get("at", 0.0F), 0.0F) * unit;
  // The shared defaults are in seconds already, so they are divided by `unit` to serve as
  // fallbacks and multiplied back. At tempo 120 a shared step of 0.03 s becomes 0.06 units, then
  // 0.03 s again.
  track.End = data.Get("until", track.End / unit) * unit;
  track.Step = Positive(data, "step", track.Step / unit) * unit;
  track.Swing = data.Get("swing", 0.0F);
  track.Strum = data.Get("strum", 0.0F);
  track.Gain = data.Get("gain", 1.0F);
  track.Pan = data.Get("pan", 0.0F);
  track.Lowest = PitchOf(data, "from");
  return track;
}

float EndOfLastNote(const std::vector<Note>& notes) {
  float end = 0;
  // The note that starts last need not end last: one from 1 s lasting 3 s ends at 4 s, after one
  // from 3 s lasting 0.5 s.
  for (const Note& note : notes) end = std::max(end, note.Start + note.Timbre->Duration(note.Length));
  return end;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const AssetFile& file) {
  // Leaves the path without the file's name, the prefix under which `like` and `Instruments/` are
  // looked up.
  return FromRecipe(file.Yaml(), file.Path.substr(0, file.Path.size() - file.Name().size()));
}

std::shared_ptr<AudioClip> AudioClip::FromRecipe(const Data& written, const std::string& folder) {
  const Data recipe = Expand(written, folder);
  const float unit = 60 / Positive(recipe, "tempo", 60);
  const Harmony harmony{.Chords = ReadAt(recipe, [&] { return ReadChords(recipe.Get<std::string>("chords", "")); }),
                        .ChordLength = Positive(recipe, "bar", DefaultBar) * unit};
  Score score;
  score.Level = recipe.Get("level", score.Level);
  score.Reverb = recipe.Get("reverb", 0.0F);
  score.Loops = recipe.Get("loop", false);
  // A loop's length must be known before the tracks are read, since it is their default end. It
  // falls back to the length of the harmony.
  if (score.Loops) score.Length = Positive(recipe, "length", harmony.Length() / unit) * unit;

  Track shared;
  shared.End = score.Length;
  shared.Step = Positive(recipe, "step", DefaultStep) * unit;
  shared.Transpose = recipe.Get("transpose", 0.0F);
  for (const Data::Entry& entry : recipe.Entries()) {
    // A misspelt setting is not skipped here, so it is looked up as an instrument and fails under
    // that name.
    if (std::ranges::find(Settings, entry.Key) != Settings.end()) continue;
    shared.Timbre = Assets::TryLoad<InstrumentAsset>(folder + "Instruments/" + entry.Key);
    if (!shared.Timbre) entry.Value.Fail(fmt::format("there is no instrument {}", entry.Key));
    // `shared` is passed by value, so what one track sets for itself does not reach the next.
    const auto notes = ReadAt(entry.Value, [&] { return ReadNotes(ReadTrack(entry.Value, shared, unit), harmony); });
    score.Notes.insert(score.Notes.end(), notes.begin(), notes.end());
  }
  if (score.Notes.empty()) recipe.Fail("the sound has no notes");
  // Without a loop the length follows from the notes, so it can only be set after all of them are
  // read. Reverb adds its tail so that it can fade out.
  if (!score.Loops) score.Length = EndOfLastNote(score.Notes) + (score.Reverb > 0 ? ReverbTail : 0);
  return std::make_shared<AudioClip>(std::move(score));
}

PELLMAR_ASSET_KIND(InstrumentAsset)
PELLMAR_ASSET_KIND(AudioClip)

}  // namespace Pellmar::Engine
