/*
 * Keeps an animator's parameters as plain ints and tests conditions against them. A condition is
 * parsed once into alternatives joined by `or`, each a list of terms joined by `and`, with names
 * already resolved to indices. Those indices stay valid because the list of parameters does not
 * change after construction. Triggers are spent in two steps: `Condition::Take` only notes their
 * indices in the set, and `DropTaken` zeroes them later.
 */
#include "engine/animation/parameters.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/node.h"

namespace Pellmar::Engine {
namespace {

using Comparison = bool (*)(int, int);

// Null for an unknown sign, which `ReadTerm` uses to refuse the term.
Comparison ComparisonNamed(std::string_view sign) {
  if (sign == "==") return [](int a, int b) { return a == b; };
  if (sign == "!=") return [](int a, int b) { return a != b; };
  if (sign == "<") return [](int a, int b) { return a < b; };
  if (sign == "<=") return [](int a, int b) { return a <= b; };
  if (sign == ">") return [](int a, int b) { return a > b; };
  if (sign == ">=") return [](int a, int b) { return a >= b; };
  return nullptr;
}

ParameterSet::Parameter ReadParameter(const std::string& name, const Data& value) {
  if (value.IsBool()) return {name, ParameterKind::Bool, value.AsBool() ? 1 : 0};
  if (value.IsNumber()) return {name, ParameterKind::Integer, value.AsInt()};
  if (!value.IsString() || value.AsString() != "trigger")
    value.Fail("a parameter is true, false, an integer or `trigger`");
  // Authored stays 0, so `Reset` also clears a trigger.
  return {name, ParameterKind::Trigger};
}

}  // namespace

ParameterSet::ParameterSet(const Data& description, Ref<Node> node) : node_(node) {
  for (const auto& [name, value] : description.Entries()) parameters_.push_back(ReadParameter(name, value));
  // `ReadParameter` fills in only the authored values; this copies them to the current ones.
  Reset();
}

std::optional<size_t> ParameterSet::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(parameters_, name, &Parameter::Name);
  if (found == parameters_.end()) return std::nullopt;
  return static_cast<size_t>(found - parameters_.begin());
}

int ParameterSet::Get(std::string_view name) const {
  if (const auto index = IndexOf(name)) return parameters_[*index].Value;
  Fault("The animator of {} has no parameter \"{}\"", node_->Path(), name);
  return 0;
}

void ParameterSet::Set(std::string_view name, ParameterKind kind, int value) {
  const auto index = IndexOf(name);
  // A parameter of another kind counts as missing: setting an Integer as a Bool stores nothing.
  if (!index || parameters_[*index].Kind != kind) {
    return Fault("The animator of {} has no {} parameter \"{}\"", node_->Path(), kind, name);
  }
  parameters_[*index].Value = value;
}

void ParameterSet::Reset() {
  for (Parameter& parameter : parameters_) parameter.Value = parameter.Authored;
}

void ParameterSet::ResetTriggers() {
  for (Parameter& parameter : parameters_) {
    if (parameter.Kind == ParameterKind::Trigger) parameter.Value = 0;
  }
}

void ParameterSet::DropTaken() {
  // The same trigger may be listed twice when two conditions took it; zeroing it again does no
  // harm.
  for (const size_t trigger : taken_) parameters_[trigger].Value = 0;
  taken_.clear();
}

Condition::Condition(const Data& text, const ParameterSet& parameters) : alternatives_(1) {
  if (!text.IsString()) text.Fail("expected a condition such as `Show`, `not Show` or `State == 2`");
  // The added `and` closes the last term, since a term is read only when a joining word follows
  // it. "Show or State >= 2" gives two alternatives, `Show != 0` and `State >= 2`.
  std::istringstream stream(text.AsString() + " and");
  std::vector<std::string> words;
  for (std::string word; stream >> word;) {
    if (word != "and" && word != "or") {
      words.push_back(word);
      continue;
    }
    // Emptying `words` here starts the next term. With nothing before the joining word, as in an
    // empty text or after a trailing `or`, `ReadTerm` gets no words and fails, so no alternative
    // stays empty; an empty one would hold at all times.
    const Term term = ReadTerm(std::exchange(words, {}), text, parameters);
    has_trigger_ |= term.Parameter && parameters[*term.Parameter].Kind == ParameterKind::Trigger;
    alternatives_.back().push_back(term);
    if (word == "or") alternatives_.emplace_back();
  }
}

Condition::Term Condition::ReadTerm(std::vector<std::string> words, const Data& text, const ParameterSet& parameters) {
  // The short forms become comparisons with 0: `Show` is `Show != 0` and `not Show` is `Show ==
  // 0`. An Integer named alone therefore holds for negative values too.
  if (words.size() == 1) words = {words[0], "!=", "0"};
  if (words.size() == 2 && words[0] == "not") words = {words[1], "==", "0"};
  if (words.size() != 3 || ComparisonNamed(words[1]) == nullptr) {
    text.Fail("expected `Name`, `not Name` or `Name == 2` (with spaces), joined by `and` and `or`");
  }
  const Term term{parameters.IndexOf(words[0]), ComparisonNamed(words[1]), Data::Scalar(words[2]).At(text).AsInt()};
  // `end` is looked up like any other name first, so a parameter called `end` hides the built-in
  // word.
  if (!term.Parameter && words[0] != "end") text.Fail(fmt::format("there is no parameter \"{}\"", words[0]));
  return term;
}

bool Condition::Holds(const ParameterSet& parameters, bool ended, Values values) const {
  return FirstHolding(parameters, ended, values) != nullptr;
}

bool Condition::Take(ParameterSet& parameters, bool ended) const {
  const Alternative* holding = FirstHolding(parameters, ended, Values::Current);
  if (holding == nullptr) return false;
  // Only the first alternative that holds pays. With "Show or Hide" and both triggers set, Show is
  // taken and Hide stays set.
  for (const Term& term : *holding) {
    if (term.Parameter && parameters[*term.Parameter].Kind == ParameterKind::Trigger) parameters.Take(*term.Parameter);
  }
  return true;
}

const Condition::Alternative* Condition::FirstHolding(const ParameterSet& parameters, bool ended, Values values) const {
  const auto holds = [&](const Term& term) {
    // `end` counts as 1 or 0, so `not end` works as well.
    if (!term.Parameter) return term.Compare(ended ? 1 : 0, term.Operand);
    const ParameterSet::Parameter& parameter = parameters[*term.Parameter];
    return term.Compare(values == Values::Current ? parameter.Value : parameter.Authored, term.Operand);
  };
  const auto found =
      std::ranges::find_if(alternatives_, [&](const Alternative& terms) { return std::ranges::all_of(terms, holds); });
  // Points into `alternatives_`, so it lasts only as long as the condition is left unchanged.
  // Without alternatives the result is null.
  return found != alternatives_.end() ? &*found : nullptr;
}

}  // namespace Pellmar::Engine
