#pragma once

#include <cstdint>

namespace Pellmar::Engine::Shape {

/// Counts the changes to the tree that layout reads besides the components' fields: a box resized or made, a child
/// added, removed, moved or made active or inactive, a component added, removed, enabled or disabled.
std::uint64_t Changes();
void NoteChange();

}  // namespace Pellmar::Engine::Shape
