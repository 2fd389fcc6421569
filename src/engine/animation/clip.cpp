/*
 * Turns the description of one state into tracks of keys and timed events, then works out each
 * track's value at a given time and writes it to its property. Tracks are read before timing,
 * because the default length comes from them, and keys given as a plain list stay fractions until
 * that length is known. Begin has to come before the samples of each playing, since it clears the
 * start values and last writes of the one before. Events are only stored here, for the owner to
 * call.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace Pellmar::Engine {
namespace {

constexpr float DefaultLength = 0.25F;
constexpr float PopSeconds = 0.3F;
constexpr float UndoSeconds = 0.15F;
constexpr std::array<std::string_view, 10> StateKeys = {"length", "loop", "ease", "events", "end",
                                                        "when",   "from", "to",   "next",   "restore"};

/// Any other capitalised key is a state behaviour.
bool NamesProperty(std::string_view key) {
  // The dot is tested first, so "Box.scale" is a property despite its capital, while a bare "Box"
  // is not.
  if (key.find('.') != std::string_view::npos) return true;
  return !key.empty() && std::isupper(static_cast<unsigned char>(key[0])) == 0 &&
         std::ranges::count(StateKeys, key) == 0;
}

float TimeOf(const Data::Entry& entry) {
  return Data::Scalar(entry.Key).At(entry.Value).AsFloat();
}

}  // namespace

Clip::Clip(const Data& state, Node& root, PropertySet& properties) {
  const auto ease = state.Get<Curve>("ease", Ease::InOutSine);
  for (const auto& [key, value] : state.Entries()) {
    // Null takes back a track of the graph that is extended.
    if (NamesProperty(key) && !value.IsNull()) ReadTrack(key, value, ease, properties);
  }
  ReadTiming(state, root);
}

void Clip::ReadTrack(std::string_view key, const Data& value, const Curve& ease, PropertySet& properties) {
  const bool pops = key == "pop" || key.ends_with(".pop");
  Track track;
  track.Shape = pops ? Ease::OutBack : ease;
  // "Box.pop" keeps the prefix "Box." and binds "Box.scale"; a bare "pop" binds "scale". Binding
  // comes before the keys are read, as the property decides how values are parsed.
  track.Property =
      properties.Bind(pops ? fmt::format("{}scale", key.substr(0, key.rfind("pop"))) : std::string(key), value);
  if (track.Property == nullptr) return;

  // For a vector property, [1, 2] is one value, while [[1, 2], [3, 4]] is two keys, as its first
  // item is no number.
  const bool is_vector = track.Property->IsVector && value.IsList() && value.Size() > 0 && value[0].IsNumber();
  if (pops) {
    // The value is the starting time: a pop of 0.2 holds scale 0 until 0.2 s and reaches 1 at 0.5
    // s.
    track.Keys = {{value.AsFloat(), Vec4(0)}, {value.AsFloat() + PopSeconds, Vec4(1, 1, 1, 0)}};
  } else if (value.IsMap()) {
    ReadKeyMap(track, value);
  } else {
    ReadKeyList(track, value.IsList() && !is_vector ? value : Data::List({value}));
  }
  if (track.Keys.empty()) value.Fail("a track needs at least one value");
  tracks_.push_back(std::move(track));
}

void Clip::ReadKeyList(Track& track, const Data& list) {
  for (const Data& item : list.Items()) {
    // A stepped property takes its strings as values, even one that spells an ease. Elsewhere an
    // ease shapes the whole track and adds no key.
    const auto ease = item.IsString() && !track.Property->Stepped ? ParseEnum<Ease>(item.AsString()) : std::nullopt;
    if (ease) {
      track.Shape = *ease;
    } else {
      track.Keys.push_back({static_cast<float>(track.Keys.size()), track.Property->Parse(item)});
    }
  }
  const auto last = static_cast<float>(track.Keys.size()) - 1;
  const float lone_time = track.Property->Stepped ? 0 : 1;
  // Three keys at 0, 1 and 2 become 0, 0.5 and 1. A lone key would divide by zero, so it goes to
  // the end, or to the start when stepped.
  for (Key& key : track.Keys) key.Time = last > 0 ? key.Time / last : lone_time;
  track.Spread = true;
}

void Clip::ReadKeyMap(Track& track, const Data& map) {
  for (const Data::Entry& entry : map.Entries()) {
    if (entry.Key == "ease") {
      track.Shape = entry.Value.As<Curve>();
    } else {
      track.Keys.push_back({TimeOf(entry), track.Property->Parse(entry.Value)});
    }
  }
  // ValueOf searches by time and needs this order. Of keys with equal times, the one written later
  // wins from that moment on.
  std::ranges::stable_sort(track.Keys, {}, &Key::Time);
}

void Clip::ReadTiming(const Data& state, Node& root) {
  if (const Data* events = state.Find("events")) {
    for (const Data::Entry& entry : events->Entries()) {
      if (!entry.Value.IsNull()) events_.push_back({TimeOf(entry), Operation(entry.Value, root)});
    }
  }
  std::ranges::stable_sort(events_, {}, &Event::Time);

  // Needs the sorted events, and the Spread flags that the loop below clears.
  length_ = state.Get("length", NaturalLength());
  if (!events_.empty() && events_.back().Time > length_)
    state["events"].Fail("an event lies beyond the state's length");
  // Added after the check and at the full length, so the events stay in order without another
  // sort.
  if (const Data* end = state.Find("end"); end != nullptr && !end->IsNull())
    events_.push_back({length_, Operation(*end, root)});
  loops_ = state.Get("loop", false);
  // Sample takes the remainder by the length, which must not be zero.
  if (loops_ && length_ <= 0) state.Fail("a state that loops needs a length");

  for (Track& track : tracks_) {
    if (!std::exchange(track.Spread, false)) continue;
    for (Key& key : track.Keys) key.Time *= length_;
  }
}

float Clip::NaturalLength() const {
  float length = events_.empty() ? 0 : events_.back().Time;
  for (const Track& track : tracks_) {
    if (!track.Spread) length = std::max(length, track.Keys.back().Time);
    // Two or more spread keys ask for the default 0.25 s; a lone one asks for nothing, so a state
    // with only such values has length 0 and applies them at once.
    if (track.Spread && track.Keys.size() > 1) length = std::max(length, DefaultLength);
  }
  return length;
}

void Clip::Undo(const Clip& other) {
  for (const Track& theirs : other.tracks_) {
    // Tracks added by earlier calls count too, so a property that several other states change gets
    // one track here.
    if (std::ranges::count(tracks_, theirs.Property, &Track::Property) > 0) continue;
    Track track;
    track.Property = theirs.Property;
    track.Keys = {{theirs.Property->Stepped ? 0 : std::min(length_, UndoSeconds), theirs.Property->Rest}};
    track.Shape = Ease::OutQuad;
    track.OnlyIfMoved = true;
    tracks_.push_back(std::move(track));
  }
}

void Clip::Begin(bool snap) {
  snap_ = snap;
  for (Track& track : tracks_) {
    track.From.reset();
    track.Written.reset();
  }
}

void Clip::Sample(double elapsed) {
  const auto time = static_cast<float>(loops_ ? std::fmod(elapsed, length_) : std::min<double>(elapsed, length_));
  for (Track& track : tracks_) {
    if (!track.Property->Target || (track.OnlyIfMoved && !track.Property->Moved)) continue;
    const std::optional<Vec4> value = ValueOf(track, time, static_cast<float>(elapsed));
    // Only changes are written, which leaves a property that the clip holds still to the game's code.
    if (value && std::exchange(track.Written, value) != value) track.Property->Write(*value);
  }
}

std::optional<Vec4> Clip::ValueOf(Track& track, float time, float elapsed) const {
  const std::vector<Key>& keys = track.Keys;
  if (keys.size() == 1 && !track.Property->Stepped) {
    // Uses the unwrapped time, so in a loop the value eases over once and then stays. It also
    // returns before the division when the key's time is 0.
    if (snap_ || elapsed >= keys[0].Time) return keys[0].Value;
    // Read once for each playing; reading it at every sample would feed the track's own writes
    // back into it.
    if (!track.From) track.From = track.Property->Get();
    return Lerp(*track.From, keys[0].Value, track.Shape.Evaluate(elapsed / keys[0].Time));
  }
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::Time);
  if (next == keys.begin()) return track.Property->Stepped ? std::nullopt : std::optional(next->Value);
  const Key& last = *std::prev(next);
  if (next == keys.end() || track.Property->Stepped) return last.Value;
  // The search puts `time` at or after `last` and before `next`, so the divisor is above zero.
  // Between keys at 0 and 2 s, 0.5 s gives 0.25.
  return Lerp(last.Value, next->Value, track.Shape.Evaluate((time - last.Time) / (next->Time - last.Time)));
}

}  // namespace Pellmar::Engine
