#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/parameters.h"

namespace Pellmar::Engine {

struct AnimationState {
  struct Transition {
    Condition When;
    size_t To = 0;
  };

  std::string Name;
  Clip Motion;
  /// Leads here from any state: once for a trigger, else whenever this becomes the first state whose condition holds.
  Condition When;
  std::vector<Transition> Transitions;
  std::optional<size_t> Next;
  /// Plays to its end, then gives way to the state that the parameters choose.
  bool GoesBack = false;
  std::vector<std::shared_ptr<StateBehaviour>> Behaviours;
};

/// One set of states, of which one is current. The first is the default.
class AnimationLayer {
 public:
  /// Whether a step calls events and behaviours, or leaves them for a later one.
  enum class Calls { Made, Held };

  AnimationLayer(const Data& states, Animator& animator, ParameterSet& parameters, PropertySet& properties);

  std::optional<size_t> IndexOf(std::string_view name) const;
  const AnimationState& State(size_t index) const { return states_[index]; }
  const AnimationState& Current() const { return states_[current_]; }
  float NormalizedTime() const;

  void Start();
  void Stop();
  void Play(size_t state, float normalized_time);
  /// Takes the transitions that the parameters ask for now.
  void FollowParameters();
  void Step(float seconds, Calls calls);
  void Pose() { states_[current_].Motion.Sample(elapsed_); }

 private:
  enum class Entry { FromStart, Instant };

  size_t Named(const Data& name) const;
  void ReadTransitions(size_t index, const Data& state);
  void AddUndoTracks(const Data& states);

  size_t Chosen(Condition::Values values) const;
  Entry EntryFor(const Condition& condition) const;
  bool HasEnded() const { return elapsed_ >= Current().Motion.Length(); }
  bool TakeTransition();
  bool LeaveEndedState();
  void Enter(size_t state, Entry entry);
  void Settle(size_t state);
  void Begin(size_t state, double time, bool snap);
  bool Advance(float seconds, Calls calls);
  std::optional<double> NextEventTime() const;

  Ref<Animator> animator_;
  ParameterSet* parameters_;
  std::vector<AnimationState> states_;

  size_t current_ = 0;
  size_t chosen_ = 0;
  double elapsed_ = 0;
  /// Counts on through the repeats of a loop.
  size_t next_event_ = 0;
  bool instant_ = false;
  bool finished_ = false;
  bool behaviours_entered_ = false;
  /// Changes with every entry and stop, by which a step notices that a call has taken over.
  unsigned playing_ = 0;
};

}  // namespace Pellmar::Engine
