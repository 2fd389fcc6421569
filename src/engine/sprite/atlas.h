#pragma once

#include <chrono>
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
  /// Of the atlas that wrote it.
  int Generation = 0;

  Rect Uv() const { return Rect::Between(UvMin, UvMax); }
};

/// The textures that sprites and glyphs share, so that a canvas is drawn in few calls.
///
/// When it has grown too large, the atlas is emptied: it starts anew, and lends its old pages to the pictures drawn
/// from them, which are painted anew a few a frame. A lent page that a frame did not draw from is taken back, to hold
/// new pictures or to be let go, so that a screen's pictures do not all paint in one frame, nor the old pages and a
/// new set of them add up.
namespace Atlas {

/// A large picture gets a texture of its own.
SpriteRegion Add(const Bitmap& picture);
/// The picture inside a one-pixel copy of its edges, as the atlas keeps it; any thread may frame one.
Bitmap Framed(const Bitmap& picture);
/// Adds a picture that `Framed` gave, taking over its pixels.
SpriteRegion AddFramed(Bitmap framed);

/// What a region that the atlas gave shows this frame.
enum class Standing {
  Current,  ///< Its picture, for good.
  Lent,     ///< Its picture, on a page of an emptied atlas: paint it anew when `MayRenew` lets.
  Gone,     ///< Nothing that can be drawn: paint it anew now.
};
/// Counts a lent page as drawn from this frame. A texture of one large picture is kept rather than lent, and the
/// region becomes current.
Standing Check(SpriteRegion& region);
/// Whether a lent picture of this size may start to be painted anew this frame, on another thread; counted when it may.
bool MayRenew(int width, int height);
/// Whether this thread may spend more of this frame painting lent pictures anew; what it spends is counted by a
/// `RenewingHere` around the painting.
bool MayRenewHere();
class RenewingHere {
 public:
  RenewingHere() = default;
  ~RenewingHere();
  RenewingHere(const RenewingHere&) = delete;
  RenewingHere& operator=(const RenewingHere&) = delete;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Changes, between frames, when the atlas has grown too large and was emptied.
int Generation();
/// Whether pages of an emptied atlas are still lent.
bool Lends();
/// The bytes of every page and texture that the atlas holds, lent and spare ones too.
std::size_t HeldBytes();
/// Lets go of every page now, as if nothing had been added yet. Only while nothing is being drawn.
void Empty();

}  // namespace Atlas
}  // namespace Pellmar::Engine
