/*
 * Passes a component's switches, destruction and routines on to `Tree`, its node and `Routines`;
 * the only state changed here is the enabled flag.
 */
#include "engine/core/component.h"

#include "engine/core/tree.h"

namespace Pellmar::Engine {

PELLMAR_REGISTER(Component)

void Codec<Detail::EnabledFlag>::Read(const Data& data, Detail::EnabledFlag& value, const ReadContext& /*context*/) {
  // Goes through `SetEnabled`, so that a flag read from data refreshes the tree as a call does.
  value.Of->SetEnabled(data.AsBool());
}

Data Codec<Detail::EnabledFlag>::Write(const Detail::EnabledFlag& value) {
  return value.Value;
}

void Component::SetEnabled(bool enabled) {
  Enabled.Value = enabled;
  // `RefreshEnabled` is given the component alone, so the flag must be stored first.
  Tree::RefreshEnabled(*this);
}

void Component::DestroyComponent() {
  Tree::DestroyLater(*this);
}

void Component::DestroyComponentNow() {
  Tree::Destroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!node_->IsActive()) {
    Log::Warning("{} cannot start a routine on the inactive node \"{}\"", ClassName(), node_->Path());
    return {};
  }
  return Routines::Start(std::move(routine), this, node_->WhileActive());
}

RoutineHandle Component::After(float seconds, Action action) {
  return StartRoutine(Routines::After(Seconds(seconds), std::move(action)));
}

}  // namespace Pellmar::Engine
