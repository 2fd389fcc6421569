#pragma once

#include "engine/core/math.h"

namespace Pellmar::Engine {

class Canvas;

/// Starts painting, side by side on other threads, the pictures that `PaintCanvas` will want and the atlas lacks, so
/// that a screen's first frame does not paint them one after another. Answers the largest screen box that an opaque
/// image of an overlay canvas fills, uncut by masks and unsquashed by pressed buttons; empty when there is none.
Rect PrepareCanvas(const Canvas& canvas);
/// Draws a canvas's branch with one upload. Masks cut the quads on the CPU, so a new draw call begins only where the
/// texture changes, or where a sprite mask or greying begins or ends.
void PaintCanvas(const Canvas& canvas, const Mat4& world_to_clip);

}  // namespace Pellmar::Engine
