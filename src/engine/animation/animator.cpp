/*
 * Steps each enabled animator once a frame and passes its public calls on to a state machine,
 * built on first use from the node's own description worked into the graph it extends. OnEnable
 * puts the animator on a shared list, which one hook steps in the animation phase, another
 * searches for animators still without a pose, and a third clears at reset. A disabled animator
 * stays listed until the next animation step has finished its pass.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <vector>

#include "engine/animation/state_machine.h"
#include "engine/core/frame.h"

namespace Pellmar::Engine {

PELLMAR_REGISTER(StateBehaviour)
PELLMAR_REGISTER(Animator)
PELLMAR_ASSET_KIND(AnimatorGraph)

struct AnimatorSystem {
  static inline std::vector<Ref<Animator>> Scheduled;

  static void Advance() {
    // By index: an animator that an event enables takes its first step in the same frame.
    for (size_t i = 0; i < Scheduled.size(); ++i) {  // NOLINT(modernize-loop-convert)
      // Fetched anew by index, because a call made by an earlier animator may enable another and
      // so move the vector's storage.
      Animator* animator = Scheduled[i].Get();
      if (animator == nullptr || !animator->IsActiveAndEnabled()) continue;
      animator->Update(animator->Unscaled ? Clock::UnscaledDelta() : Clock::Delta());
    }
    // Removal waits until the pass is over, as it would shift the indexes. Clearing scheduled_
    // lets a later OnEnable add the animator again; one disabled and enabled again between two
    // passes keeps its single entry.
    std::erase_if(Scheduled, [](const Ref<Animator>& animator) {
      if (animator && !animator->IsActiveAndEnabled()) animator->scheduled_ = false;
      return !animator || !animator->scheduled_;
    });
  }

  /// One that was enabled after the animation step would be drawn for a frame without its first pose.
  static void PoseLatecomers() {
    for (size_t i = 0; i < Scheduled.size(); ++i) {  // NOLINT(modernize-loop-convert)
      Animator* animator = Scheduled[i].Get();
      if (animator == nullptr || !animator->IsActiveAndEnabled()) continue;
      // Zero seconds with calls held writes the opening pose only; events and behaviours wait for
      // the next animation step.
      if (StateMachine& machine = animator->Machine(); !machine.HasStepped())
        machine.Step(0, StateMachine::Calls::Held);
    }
  }
};

namespace {

const FrameHook Advance(Phase::Animation, &AnimatorSystem::Advance);
const FrameHook Pose(Phase::Destruction, &AnimatorSystem::PoseLatecomers);
const FrameHook Drop(Phase::Reset, [] { AnimatorSystem::Scheduled.clear(); });

}  // namespace

std::shared_ptr<AnimatorGraph> AnimatorGraph::Load(const AssetFile& file) {
  const Data own = file.Yaml();
  own.ExpectKeys({"Extends", "Params", "States", "Layers"});
  auto graph = std::make_shared<AnimatorGraph>();
  // The base went through Load as well, so its description already has its own base in it, and one
  // merge is enough however long the chain.
  const auto base = own.Get<Asset<AnimatorGraph>>("Extends", {});
  graph->Description = base ? base->Description : Data::Map();
  graph->Description.Merge(own);
  return graph;
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetBool(std::string_view name, bool value) {
  Machine().Parameters().Set(name, ParameterKind::Bool, value ? 1 : 0);
}

void Animator::SetInteger(std::string_view name, int value) {
  Machine().Parameters().Set(name, ParameterKind::Integer, value);
}

void Animator::SetTrigger(const std::string& name) {
  Machine().Parameters().Set(name, ParameterKind::Trigger, GetNode().IsActive() ? 1 : 0);
}

void Animator::ResetTrigger(std::string_view name) {
  Machine().Parameters().Set(name, ParameterKind::Trigger, 0);
}

void Animator::ResetAllTriggers() {
  Machine().Parameters().ResetTriggers();
}

bool Animator::GetBool(std::string_view name) {
  return GetInteger(name) != 0;
}

int Animator::GetInteger(std::string_view name) {
  return Machine().Parameters().Get(name);
}

bool Animator::HasParameter(std::string_view name) {
  return Machine().Parameters().IndexOf(name).has_value();
}

void Animator::PlayAt(std::string_view state, float normalized_time) {
  // The name is checked before the node's state, so an unknown one is a fault on an inactive node
  // too.
  if (!HasState(state)) return Fault("The animator of {} has no state \"{}\"", GetNode().Path(), state);
  if (GetNode().IsActive()) Machine().Play(state, normalized_time);
}

bool Animator::HasState(std::string_view state) {
  return Machine().FindState(state) != nullptr;
}

std::string Animator::CurrentState(int layer) {
  const AnimationLayer* found = Machine().Layer(layer);
  return found != nullptr ? found->Current().Name : "";
}

float Animator::NormalizedTime(int layer) {
  const AnimationLayer* found = Machine().Layer(layer);
  return found != nullptr ? found->NormalizedTime() : 0;
}

float Animator::StateLength(std::string_view state) {
  const AnimationState* found = Machine().FindState(state);
  return found != nullptr ? found->Motion.Length() : 0;
}

bool Animator::IsPlayingThrough() {
  if (Speed == 0 || !IsActiveAndEnabled()) return false;
  for (int index = 0; const AnimationLayer* layer = Machine().Layer(index); ++index) {
    if (!layer->Current().Motion.Loops() && layer->NormalizedTime() < 1) return true;
  }
  return false;
}

void Animator::Rebind() {
  Machine().Rebind();
}

void Animator::Update(float seconds) {
  // Called only to fill machine_, so that the copy taken next is not null.
  Machine();
  const std::shared_ptr<StateMachine> machine = machine_;
  Guarded([&] { machine->Step(seconds * Speed, Speed > 0 ? StateMachine::Calls::Made : StateMachine::Calls::Held); });
}

void Animator::OnCheck() {
  StateMachine(*this, Description()).CheckValues();
}

// The resting values are read here, before the game's code has moved anything.
void Animator::OnCreate() {
  Machine();
}

void Animator::OnEnable() {
  if (!std::exchange(scheduled_, true)) AnimatorSystem::Scheduled.emplace_back(this);
}

void Animator::OnDisable() {
  // Stops before the reset, so that behaviours hearing the exit still find the bools and integers
  // they played under.
  Machine().Stop();
  if (ResetOnDisable) Machine().Parameters().Reset();
}

StateMachine& Animator::Machine() {
  // When the description cannot be read, an empty machine takes its place: callers still get a
  // reference, and the failed reading is not tried again.
  if (!machine_ && !Guarded([this] { machine_ = std::make_shared<StateMachine>(*this, Description()); })) {
    machine_ = std::make_shared<StateMachine>(*this, Data::Map());
  }
  return *machine_;
}

Data Animator::Description() const {
  Data own = Data::Map();
  // A part that the node leaves out is not set at all, so no null is merged over the graph's part.
  if (!Params.IsNull()) own.Set("Params", Params);
  if (!States.IsNull()) own.Set("States", States);
  if (!Layers.IsNull()) own.Set("Layers", Layers);
  if (!Extends) return own;
  Data description = Extends->Description;
  description.Merge(own);
  return description;
}

}  // namespace Pellmar::Engine
