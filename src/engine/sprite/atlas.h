#pragma once

#include <cstddef>

#include "engine/core/math.h"

namespace Pellmar::Engine {

class Texture;
struct Bitmap;

/// Where a picture's premultiplied pixels are. Ask `Atlas::Check` whether it still holds them before drawing it.
struct SpriteRegion {
  Texture* Page = nullptr;
  Vec2 UvMin{0, 0};  ///< Of the picture's bottom left corner.
  Vec2 UvMax{1, 1};  ///< Of its top right corner.
  /// The atlas's shelf that holds it, or -1 for a texture of its own, and what that held when it was written.
  int Shelf = -1;
  int Stamp = 0;

  Rect Uv() const { return Rect::Between(UvMin, UvMax); }
};

/// The textures that sprites and glyphs share, so that a canvas is drawn in few calls.
///
/// When it has grown too large, the atlas is emptied shelf by shelf: a shelf that the last frame drew nothing from
/// takes new pictures, and a page left with none is let go, as is a large picture not drawn. A picture still drawn
/// stays where it is, so that an emptying paints nothing that the screen already shows.
namespace Atlas {

/// A large picture gets a texture of its own.
SpriteRegion Add(const Bitmap& picture);
/// The picture inside a one-pixel copy of its edges, as the atlas keeps it; any thread may frame one.
Bitmap Framed(const Bitmap& picture);
/// Adds a picture that `Framed` gave, taking over its pixels. A held one stays through emptyings until a frame draws
/// from where it is, for a picture put in ahead of the screen that shows it.
SpriteRegion AddFramed(Bitmap framed, bool held = false);
/// Whether the region still holds its picture; if so, counts it as drawn this frame.
bool Check(const SpriteRegion& region);
/// Changes, between frames, when the atlas has grown too large and was emptied.
int Generation();
/// The bytes of every page and texture that the atlas holds, spare ones too.
std::size_t HeldBytes();
/// Lets go of every page now, as if nothing had been added yet. Only while nothing is being drawn.
void Empty();

}  // namespace Atlas
}  // namespace Pellmar::Engine
