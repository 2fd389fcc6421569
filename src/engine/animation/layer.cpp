/*
 * Plays one set of states, one at a time, and decides which comes next. The constructor builds the
 * clips, links the states by index, and then adds tracks that restore what sibling states change.
 * Parameters, an ended state and a direct Play all change state through Begin, which stops the
 * current one before it resets the clock. Step advances that clock, calls the events that fall
 * due, poses, and hands leftover time to the state that follows.
 */
#include "engine/animation/layer.h"

#include <algorithm>
#include <cctype>

namespace Pellmar::Engine {
namespace {

/// Bounds a ring of states that have no length.
constexpr int MaxStatesPerStep = 16;

std::vector<std::shared_ptr<StateBehaviour>> ReadBehaviours(const Data& state, Node& root) {
  std::vector<std::shared_ptr<StateBehaviour>> behaviours;
  for (const auto& [key, fields] : state.Entries()) {
    if (key.find('.') != std::string::npos || std::isupper(static_cast<unsigned char>(key[0])) == 0) continue;
    // The key serves as the class name: an entry `Glow` with a field `Size: 2` becomes one object
    // of type Glow holding Size 2.
    Data object = Data::Map({{"type", Data(key).At(fields)}}).At(fields);
    for (const auto& [name, value] : fields.Entries()) object.Set(name, value);
    ReadData(object, behaviours.emplace_back(), {.Origin = &root});
  }
  return behaviours;
}

/// Null when absent, or taken back from the graph that is extended.
const Data* Given(const Data& state, std::string_view key) {
  const Data* value = state.Find(key);
  return value != nullptr && !value->IsNull() ? value : nullptr;
}

}  // namespace

AnimationLayer::AnimationLayer(const Data& states, Animator& animator, ParameterSet& parameters,
                               PropertySet& properties)
    : animator_(animator), parameters_(&parameters) {
  // A layer whose first state waits for a condition rests in an empty one.
  if (states.Size() == 0 || states.Entries().front().Value.Find("when") != nullptr) states_.emplace_back();
  for (const auto& [name, description] : states.Entries()) {
    AnimationState& state = states_.emplace_back();
    state.Name = name;
    state.Motion = Clip(description, animator.GetNode(), properties);
    state.Behaviours = ReadBehaviours(description, animator.GetNode());
  }
  // A second pass, because a transition may name a state listed further down. The undo tracks come
  // last, since they need the tracks of all the clips.
  for (const auto& [name, description] : states.Entries()) ReadTransitions(*IndexOf(name), description);
  AddUndoTracks(states);
}

size_t AnimationLayer::Named(const Data& name) const {
  const auto index = IndexOf(name.AsString());
  if (!index) name.Fail(fmt::format("the layer has no state \"{}\"", name.AsString()));
  return *index;
}

void AnimationLayer::ReadTransitions(size_t index, const Data& description) {
  AnimationState& state = states_[index];
  if (const Data* from = Given(description, "from")) {
    const Data sources = from->IsList() ? *from : Data::List({*from});
    const Condition when(description["when"], *parameters_);
    // The transition is stored with each source: a state with `from: [A, B]` adds one to A and one
    // to B, and its own When stays unset.
    for (const Data& source : sources.Items()) states_[Named(source)].Transitions.push_back({when, index});
  } else if (const Data* when = description.Find("when")) {
    state.When = Condition(*when, *parameters_);
  }
  if (const Data* to = Given(description, "to")) {
    for (const auto& [name, when] : to->Entries())
      state.Transitions.push_back({{when, *parameters_}, Named(Data(name).At(when))});
  }
  if (const Data* next = Given(description, "next")) {
    // "back" is a reserved word here, so `next` cannot lead to a state of that name.
    state.GoesBack = next->AsString() == "back";
    if (!state.GoesBack) state.Next = Named(*next);
  }
}

void AnimationLayer::AddUndoTracks(const Data& states) {
  for (AnimationState& state : states_) {
    const Data* description = states.Find(state.Name);
    // By default the first state restores, and so do those that parameters choose without a
    // trigger; `restore` overrides this. The added empty state has no description, but as the
    // first state it passes before the null would be followed.
    const bool is_alternative =
        &state == &states_.front() ||
        (description->Find("when") != nullptr && Given(*description, "from") == nullptr && !state.When.HasTrigger());
    if (!(description != nullptr ? description->Get("restore", is_alternative) : is_alternative)) continue;
    for (const AnimationState& other : states_) {
      if (&other != &state) state.Motion.Undo(other.Motion);
    }
  }
}

std::optional<size_t> AnimationLayer::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(states_, name, &AnimationState::Name);
  if (found == states_.end()) return std::nullopt;
  return static_cast<size_t>(found - states_.begin());
}

float AnimationLayer::NormalizedTime() const {
  const Clip& motion = Current().Motion;
  // Also covers a length of 0, which counts as ended at once, so the division is not reached. A
  // loop counts on: halfway through its third round it gives 2.5.
  if (!motion.Loops() && HasEnded()) return 1;
  return static_cast<float>(elapsed_ / motion.Length());
}

void AnimationLayer::Start() {
  chosen_ = Chosen(Condition::Values::Authored);
  // A first state that goes back plays even when another is chosen; chosen_ remembers that choice
  // for when it ends. Otherwise the chosen state is shown at its end, without playing its way
  // there.
  if (chosen_ == 0 || states_.front().GoesBack) return Enter(0, Entry::FromStart);
  Settle(chosen_);
}

void AnimationLayer::Stop() {
  ++playing_;
  // The flag is cleared before the calls, so an exit is heard once for each enter, and not at all
  // when the state never made its calls.
  if (!std::exchange(behaviours_entered_, false) || !animator_) return;
  for (const auto& behaviour : Current().Behaviours) Guarded([&] { behaviour->OnStateExit(*animator_); });
}

void AnimationLayer::Play(size_t state, float normalized_time) {
  Begin(state, states_[state].Motion.Length() * Clamp01(normalized_time), false);
}

void AnimationLayer::Step(float seconds, Calls calls) {
  for (int i = 0; i < MaxStatesPerStep; ++i) {
    // Worked out before Advance moves the clock. With length 0.5, 0.4 elapsed and a step of 0.25,
    // the next state gets 0.15.
    const double spare = std::clamp<double>(elapsed_ + seconds - Current().Motion.Length(), 0, seconds);
    if (!Advance(seconds, calls) || calls == Calls::Held || !HasEnded() || !LeaveEndedState()) return;
    seconds = static_cast<float>(spare);
  }
}

size_t AnimationLayer::Chosen(Condition::Values values) const {
  const auto found = std::ranges::find_if(states_, [&](const AnimationState& state) {
    // States with a trigger are left to FollowParameters, which takes them once. Of the rest the
    // first in order wins, and with none the default does.
    return !state.When.HasTrigger() && state.When.Holds(*parameters_, false, values);
  });
  return found == states_.end() ? 0 : static_cast<size_t>(found - states_.begin());
}

AnimationLayer::Entry AnimationLayer::EntryFor(const Condition& condition) const {
  const auto instant = parameters_->IndexOf("Instant");
  return instant && (*parameters_)[*instant].Value != 0 && !condition.HasTrigger() ? Entry::Instant : Entry::FromStart;
}

void AnimationLayer::FollowParameters() {
  const size_t chosen = Chosen(Condition::Values::Current);
  // Compares with the last choice, not the current state, so a state entered by trigger or Play
  // goes on until the choice itself changes. One that goes back holds the change off until it has
  // finished.
  const bool just_chosen = chosen != chosen_ && (!Current().GoesBack || finished_);
  if (just_chosen) {
    chosen_ = chosen;
    Enter(chosen, EntryFor(states_[chosen].When));
  }
  for (size_t i = 0; i < states_.size(); ++i) {
    if (!states_[i].When.HasTrigger() || !states_[i].When.Take(*parameters_, finished_)) continue;
    // A state that the parameters chose in this same step still leaves its look behind.
    if (just_chosen) Settle(chosen);
    return Enter(i, Entry::FromStart);
  }
  TakeTransition();
}

bool AnimationLayer::TakeTransition() {
  const auto& transitions = Current().Transitions;
  // The search stops at the first transition taken, so conditions after it are not asked to take
  // their triggers.
  const auto taken =
      std::ranges::find_if(transitions, [this](const auto& t) { return t.When.Take(*parameters_, finished_); });
  if (taken != transitions.end()) Enter(taken->To, EntryFor(taken->When));
  return taken != transitions.end();
}

bool AnimationLayer::LeaveEndedState() {
  // A loop gets here too after its first round. It keeps playing, but conditions are now told that
  // it has finished.
  finished_ = true;
  if (TakeTransition()) return true;
  if (Current().Next) {
    Enter(*Current().Next, instant_ ? Entry::Instant : Entry::FromStart);
    return true;
  }
  if (!Current().GoesBack) return false;

  const size_t chosen = Chosen(Condition::Values::Current);
  // A choice that changed meanwhile is entered as usual; an unchanged one is only settled, so its
  // animation does not play again. Either way the step ends here.
  if (std::exchange(chosen_, chosen) != chosen) {
    Enter(chosen, EntryFor(states_[chosen].When));
  } else if (chosen != current_) {
    Settle(chosen);
  }
  return false;
}

void AnimationLayer::Enter(size_t state, Entry entry) {
  const Clip& motion = states_[state].Motion;
  const bool instant = entry == Entry::Instant;
  // Starts at the full length, so earlier events are skipped while `end`, which lies exactly
  // there, is still called. A loop has no end to jump to and starts at 0.
  Begin(state, instant && !motion.Loops() ? motion.Length() : 0, instant);
}

void AnimationLayer::Settle(size_t state) {
  for (int i = 0; i < MaxStatesPerStep; ++i) {
    // Each state along the `next` chain is posed, so that what it changes remains under the states
    // after it.
    Enter(state, Entry::Instant);
    Pose();
    if (!Current().Next) break;
    state = *Current().Next;
  }
  // Unlike a plain instant entry, settling leaves out the `end` event as well.
  if (!Current().Motion.Loops()) next_event_ = Current().Motion.Events().size();
}

void AnimationLayer::Begin(size_t state, double time, bool snap) {
  // Has to run while current_ still names the old state, whose behaviours hear the exit.
  Stop();
  current_ = state;
  elapsed_ = time;
  instant_ = snap;
  finished_ = false;
  Clip& motion = states_[state].Motion;
  motion.Begin(snap);
  // The events are sorted, so the count is also the index of the next one. Starting at 1 s with
  // events at 0.4, 1 and 1.5 gives 1, and the event at 1 is still called.
  next_event_ = static_cast<size_t>(
      std::ranges::count_if(motion.Events(), [time](const auto& event) { return event.Time < time; }));
}

/// Returns false when a call has stopped the layer or changed its state.
bool AnimationLayer::Advance(float seconds, Calls calls) {
  const Clip& motion = Current().Motion;
  if (finished_ && !motion.Loops()) return true;
  const unsigned playing = playing_;
  const double until = elapsed_ + seconds;

  // Held steps leave the flag alone, so entering is announced by the first step that makes calls.
  if (calls == Calls::Made && !std::exchange(behaviours_entered_, true)) {
    for (const auto& behaviour : Current().Behaviours) Guarded([&] { behaviour->OnStateEnter(*animator_); });
  }
  // One long step may call an event several times: in a loop of 1 s with an event at 0.25, going
  // from 0.9 to 2.4 calls it at 1.25 and 2.25.
  for (auto time = NextEventTime(); calls == Calls::Made && playing == playing_ && time && *time <= until;
       time = NextEventTime()) {
    const Clip::Event& event = motion.Events()[next_event_++ % motion.Events().size()];
    // The call sees the fields as they are at its own moment.
    elapsed_ = *time;
    Pose();
    event.Call();
  }
  // After a takeover elapsed_ belongs to another playing and must not be overwritten.
  if (playing != playing_) return false;
  elapsed_ = until;
  Pose();
  return playing == playing_;
}

std::optional<double> AnimationLayer::NextEventTime() const {
  const Clip& motion = Current().Motion;
  const size_t count = motion.Events().size();
  if (count == 0 || (!motion.Loops() && next_event_ >= count)) return std::nullopt;
  const size_t repeats = next_event_ / count;
  // With length 2, events at 0.5 and 1.5 and next_event_ at 5, two rounds are over and the second
  // event is due, at 4 + 1.5 = 5.5.
  return static_cast<double>(repeats) * motion.Length() + motion.Events()[next_event_ % count].Time;
}

}  // namespace Pellmar::Engine
