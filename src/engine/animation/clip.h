#pragma once

#include <optional>
#include <vector>

#include "engine/animation/property.h"
#include "engine/tween/curve.h"

namespace Pellmar::Engine {

/// The timeline of one state, bound to its nodes: tracks of keys, and events.
class Clip {
 public:
  struct Event {
    float Time = 0;
    Operation Call;
  };

  Clip() = default;
  /// Reads the state's `length`, `loop`, `ease`, `events` and `end`, and every key that names a property.
  Clip(const Data& state, Node& root, PropertySet& properties);

  float Length() const { return length_; }
  bool Loops() const { return loops_; }
  /// In order of time.
  const std::vector<Event>& Events() const { return events_; }
  /// Also eases whatever `other` changes, and this does not, back to its authored value.
  void Undo(const Clip& other);

  /// Starts a playing. With `snap`, tracks that lead from the present value to another jump there.
  void Begin(bool snap);
  void Sample(double elapsed);

 private:
  struct Key {
    float Time = 0;
    Vec4 Value{0};
  };
  struct Track {
    AnimatedProperty* Property = nullptr;
    std::vector<Key> Keys;
    Curve Shape;
    /// The keys' times are still fractions of the length.
    bool Spread = false;
    bool OnlyIfMoved = false;
    std::optional<Vec4> From;
    std::optional<Vec4> Written;
  };

  void ReadTrack(std::string_view key, const Data& value, const Curve& ease, PropertySet& properties);
  static void ReadKeyList(Track& track, const Data& list);
  static void ReadKeyMap(Track& track, const Data& map);
  void ReadTiming(const Data& state, Node& root);
  float NaturalLength() const;
  std::optional<Vec4> ValueOf(Track& track, float time, float elapsed) const;

  float length_ = 0;
  bool loops_ = false;
  bool snap_ = false;
  std::vector<Track> tracks_;
  std::vector<Event> events_;
};

}  // namespace Pellmar::Engine
