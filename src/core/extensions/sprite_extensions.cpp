/*
 * Wraps a texture in a sprite that paints itself on demand, and paints a sprite into a new
 * texture.
 */
#include "core/extensions/sprite_extensions.h"

#include <cmath>

namespace Pellmar::SpriteExtenstions {

using Engine::Bitmap;
using Engine::Texture;

std::shared_ptr<Engine::Sprite> ToSprite(const std::shared_ptr<const Texture>& texture) {
  if (!texture) return nullptr;
  // Holds the shared pointer by value, so the texture lives as long as the painter does.
  const auto painter = [texture](int width, int height) {
    Bitmap full(texture->Width(), texture->Height());
    std::ranges::copy(texture->Pixels(), full.Pixels.begin());
    // The picture is never enlarged: for a 100 x 50 texture, a request for 200 x 20 is cut to 100
    // x 20.
    if (width >= full.Width && height >= full.Height) return full;
    return full.Shrunk(std::min(width, full.Width), std::min(height, full.Height));
  };
  return std::make_shared<Engine::Sprite>("Texture", Vec2(texture->Width(), texture->Height()), Engine::SpriteBorder{},
                                          painter);
}

std::shared_ptr<Texture> ConvertSpriteToTexture(const Engine::Sprite& sprite) {
  const Bitmap picture =
      sprite.Paint(static_cast<int>(std::lround(sprite.Size().x)), static_cast<int>(std::lround(sprite.Size().y)));
  auto texture = std::make_shared<Texture>(picture.Width, picture.Height);
  texture->Write(0, 0, picture.Width, picture.Height, picture.Pixels.data());
  return texture;
}

}  // namespace Pellmar::SpriteExtenstions
