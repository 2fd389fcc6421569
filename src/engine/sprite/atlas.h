#pragma once

#include "engine/core/math.h"

namespace Pellmar::Engine {

class Texture;
struct Bitmap;

/// Where a picture's premultiplied pixels are. Good until `Atlas::Generation()` changes.
struct SpriteRegion {
  Texture* Page = nullptr;
  Vec2 UvMin{0, 0};  ///< Of the picture's bottom left corner.
  Vec2 UvMax{1, 1};  ///< Of its top right corner.

  Rect Uv() const { return Rect::Between(UvMin, UvMax); }
};

/// The textures that sprites and glyphs share, so that a canvas is drawn in few calls.
namespace Atlas {

/// A large picture gets a texture of its own.
SpriteRegion Add(const Bitmap& picture);
/// The picture inside a one-pixel copy of its edges, as the atlas keeps it; any thread may frame one.
Bitmap Framed(const Bitmap& picture);
/// Adds a picture that `Framed` gave, taking over its pixels.
SpriteRegion AddFramed(Bitmap framed);
/// Changes, between frames, when the atlas has grown too large and was emptied.
int Generation();
/// Lets go of every page now, as if nothing had been added yet. Only while nothing is being drawn.
void Empty();

}  // namespace Atlas
}  // namespace Pellmar::Engine
