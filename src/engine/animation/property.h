#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace Pellmar::Engine {

/// Something of a node that clips change. Every value is carried as up to four numbers.
struct AnimatedProperty {
  Ref<Node> Target;
  std::string Name;
  std::function<Vec4(const Data&)> Parse;
  std::function<Vec4()> Get;
  std::function<void(Vec4)> Set;
  /// Throws for a value that `Parse` took on trust.
  std::function<void()> Check;
  /// Jumps from key to key.
  bool Stepped = false;
  /// A list of numbers is one value, not a list of keys.
  bool IsVector = false;
  /// As authored.
  Vec4 Rest{0};
  bool Moved = false;

  void Write(Vec4 value);
};

/// The properties that one animator's clips name, each bound once.
class PropertySet {
 public:
  explicit PropertySet(Node& root) : root_(root) {}

  /// Binds `scale`, `Path.scale`, `Component.Field` or `Path.Component.Field`. A missing node throws at `where`, or
  /// gives null when its path is in parentheses.
  AnimatedProperty* Bind(std::string_view key, const Data& where);
  /// Puts back what has been moved.
  void Restore();
  void CheckValues() const;

 private:
  Ref<Node> root_;
  std::deque<AnimatedProperty> properties_;
};

}  // namespace Pellmar::Engine
