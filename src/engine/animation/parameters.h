#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/describe.h"
#include "engine/core/object.h"

namespace Pellmar::Engine {

class Node;

PELLMAR_ENUM(ParameterKind, Bool, Integer, Trigger)

/// An animator's named values; bools and triggers are 0 or 1.
class ParameterSet {
 public:
  struct Parameter {
    std::string Name;
    ParameterKind Kind = ParameterKind::Bool;
    int Authored = 0;
    int Value = 0;
  };

  /// Reads `{Show: false, State: 0, Hide: trigger}`. Faults name `node`.
  ParameterSet(const Data& description, Ref<Node> node);

  std::optional<size_t> IndexOf(std::string_view name) const;
  const Parameter& operator[](size_t index) const { return parameters_[index]; }
  int Get(std::string_view name) const;
  void Set(std::string_view name, ParameterKind kind, int value);
  void Reset();
  void ResetTriggers();

  /// A taken trigger stays set until `DropTaken`, so that every layer sees it.
  void Take(size_t trigger) { taken_.push_back(trigger); }
  void DropTaken();

 private:
  std::vector<Parameter> parameters_;
  std::vector<size_t> taken_;
  Ref<Node> node_;
};

/// A test of parameters, as in "Show and not Locked or State >= 2". The word `end` holds once the state has played.
class Condition {
 public:
  enum class Values { Current, Authored };

  /// Never holds.
  Condition() = default;
  Condition(const Data& text, const ParameterSet& parameters);

  bool HasTrigger() const { return has_trigger_; }
  bool Holds(const ParameterSet& parameters, bool ended, Values values = Values::Current) const;
  /// Like `Holds`, and takes the triggers that make it hold.
  bool Take(ParameterSet& parameters, bool ended) const;

 private:
  struct Term {
    /// None for `end`.
    std::optional<size_t> Parameter;
    bool (*Compare)(int, int) = nullptr;
    int Operand = 0;
  };
  using Alternative = std::vector<Term>;

  static Term ReadTerm(std::vector<std::string> words, const Data& text, const ParameterSet& parameters);
  const Alternative* FirstHolding(const ParameterSet& parameters, bool ended, Values values) const;

  std::vector<Alternative> alternatives_;
  bool has_trigger_ = false;
};

}  // namespace Pellmar::Engine
