#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace Pellmar::Engine {

class Animator;
class StateMachine;

/// Hears one state of an animator being entered and left. A state names it by its registered class.
class StateBehaviour : public Object {
  PELLMAR_CLASS(StateBehaviour, Object)

 public:
  virtual void OnStateEnter(Animator& /*animator*/) {}
  /// Also when the animator is disabled or rebound.
  virtual void OnStateExit(Animator& /*animator*/) {}
};

/// Parameters, states and layers that several animators share, with whatever the file extends worked in.
struct AnimatorGraph {
  static constexpr std::string_view Extension = ".anim.yaml";
  static std::shared_ptr<AnimatorGraph> Load(const AssetFile& file);

  Data Description;
};

/// Plays states that move nodes, write fields and call operations; docs/engine/motion.md tells the format.
/// Parameters and `Play` take effect in the frame's animation step, never inside the call. Once disabled, it starts
/// over when enabled again, keeping its bools and integers; on an inactive node `SetTrigger` and `Play` do nothing. A
/// name that the animator lacks is a fault.
class Animator : public Component {
  PELLMAR_CLASS(Animator, Component)

 public:
  static constexpr std::string_view MainField = "Extends";

  /// At 0 the states stand still and call nothing.
  float Speed = 1;
  /// Ignores the time scale.
  bool Unscaled = false;

  Animator();
  ~Animator() override;

  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  /// Stays set until a transition takes it.
  void SetTrigger(const std::string& name);
  void ResetTrigger(std::string_view name);
  void ResetAllTriggers();
  /// Also tells whether a trigger is set.
  bool GetBool(std::string_view name);
  int GetInteger(std::string_view name);
  bool HasParameter(std::string_view name);

  /// Starts the state on whichever layer has it, also when it is already playing.
  void Play(const std::string& state) { PlayAt(state, 0); }
  /// From a fraction of its length; its earlier events are left out.
  void PlayAt(std::string_view state, float normalized_time);
  bool HasState(std::string_view state);
  /// Layer 0 is `States`; `Layers` follow in their order.
  std::string CurrentState(int layer = 0);
  /// The fraction of the current state that has played: it stops at 1, unless the state loops.
  float NormalizedTime(int layer = 0);
  /// In seconds; 0, with no fault, when there is no such state.
  float StateLength(std::string_view state);
  /// Whether some layer's current state has yet to reach its end; a looping state has none, and at speed 0 none moves.
  bool IsPlayingThrough();

  /// Puts parameters, states and everything animated back as authored, inside this call.
  void Rebind();
  /// Steps inside this call, as the frame does.
  void Update(float seconds);

  void OnCheck() override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct AnimatorSystem;

  StateMachine& Machine();
  Data Description() const;

  Asset<AnimatorGraph> Extends;
  Data Params;
  Data States;
  Data Layers;
  /// Bools and integers go back to their authored values when it is disabled.
  bool ResetOnDisable = false;

  /// Shared with a running step, since an event may destroy the animator.
  std::shared_ptr<StateMachine> machine_;
  bool scheduled_ = false;

  PELLMAR_FIELDS(Speed, Unscaled, Extends, Params, States, Layers, ResetOnDisable)
  PELLMAR_OPERATIONS(Play, SetTrigger)
};

}  // namespace Pellmar::Engine
