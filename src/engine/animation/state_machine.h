#pragma once

#include <vector>

#include "engine/animation/layer.h"

namespace Pellmar::Engine {

/// An animator's description bound to its nodes, and where it stands.
class StateMachine {
 public:
  using Calls = AnimationLayer::Calls;

  /// Throws `DataError` for a name that does not bind.
  StateMachine(Animator& animator, const Data& description);
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  ParameterSet& Parameters() { return parameters_; }
  /// Both are null when there is none.
  const AnimationLayer* Layer(int index) const;
  const AnimationState* FindState(std::string_view name) const;
  void CheckValues() const { properties_.CheckValues(); }

  bool HasStepped() const { return stepped_; }
  void Step(float seconds, Calls calls);
  void Play(std::string_view state, float normalized_time);
  /// The next step starts over.
  void Stop();
  void Rebind();

 private:
  void StartIfStopped();

  ParameterSet parameters_;
  PropertySet properties_;
  std::vector<AnimationLayer> layers_;
  bool started_ = false;
  bool stepped_ = false;
};

}  // namespace Pellmar::Engine
