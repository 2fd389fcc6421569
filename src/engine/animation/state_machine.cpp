/*
 * Runs the layers of one animator over a shared set of parameters and properties. Starting is
 * lazy: `Step`, `Play` and `Rebind` start a stopped machine, which first puts moved properties
 * back. A step lets the layers follow the parameters, drops the triggers they took, and only then
 * advances them.
 */
#include "engine/animation/state_machine.h"

namespace Pellmar::Engine {
namespace {

const Data& Section(const Data& description, std::string_view name) {
  static const Data None;
  const Data* section = description.Find(name);
  return section != nullptr ? *section : None;
}

}  // namespace

StateMachine::StateMachine(Animator& animator, const Data& description)
    : parameters_(Section(description, "Params"), animator.GetNode()), properties_(animator.GetNode()) {
  // `States` becomes layer 0; the entries of `Layers` follow from 1.
  layers_.emplace_back(Section(description, "States"), animator, parameters_, properties_);
  for (const Data::Entry& layer : Section(description, "Layers").Entries()) {
    layers_.emplace_back(layer.Value, animator, parameters_, properties_);
  }
}

const AnimationLayer* StateMachine::Layer(int index) const {
  return index >= 0 && index < std::ssize(layers_) ? &layers_[static_cast<size_t>(index)] : nullptr;
}

const AnimationState* StateMachine::FindState(std::string_view name) const {
  for (const AnimationLayer& layer : layers_) {
    if (const auto index = layer.IndexOf(name)) return &layer.State(*index);
  }
  return nullptr;
}

void StateMachine::Step(float seconds, Calls calls) {
  StartIfStopped();
  stepped_ = true;
  for (AnimationLayer& layer : layers_) {
    // Checked anew for each layer, so that once `Stop` has cleared the flag midway, the remaining
    // layers are left alone.
    if (started_) layer.FollowParameters();
  }
  // Before any call is made, since a call may set the same trigger again.
  parameters_.DropTaken();
  for (AnimationLayer& layer : layers_) {
    if (started_) layer.Step(seconds, calls);
    // Triggers taken while one layer advances are cleared before the next layer does.
    parameters_.DropTaken();
  }
}

void StateMachine::Play(std::string_view state, float normalized_time) {
  StartIfStopped();
  stepped_ = false;
  for (AnimationLayer& layer : layers_) {
    if (const auto index = layer.IndexOf(state)) layer.Play(*index, normalized_time);
  }
}

void StateMachine::Stop() {
  started_ = stepped_ = false;
  for (AnimationLayer& layer : layers_) layer.Stop();
  parameters_.ResetTriggers();
}

void StateMachine::Rebind() {
  Stop();
  // Has to precede the start, so that the layers start from authored values.
  parameters_.Reset();
  StartIfStopped();
  for (AnimationLayer& layer : layers_) layer.Pose();
}

void StateMachine::StartIfStopped() {
  if (std::exchange(started_, true)) return;
  properties_.Restore();
  for (AnimationLayer& layer : layers_) layer.Start();
}

}  // namespace Pellmar::Engine
