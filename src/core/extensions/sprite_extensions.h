#pragma once

#include <memory>

#include "core/namespaces.h"
#include "engine/gl/texture.h"
#include "engine/sprite/sprite.h"

// Stored name: the spelling must stay.
namespace Pellmar::SpriteExtenstions {

/// A sprite over the whole texture, one logical pixel to a texel, centred as every sprite is; none for no texture.
std::shared_ptr<Engine::Sprite> ToSprite(const std::shared_ptr<const Engine::Texture>& texture);
/// The sprite's picture at its own size in logical pixels, as a texture of its own.
std::shared_ptr<Engine::Texture> ConvertSpriteToTexture(const Engine::Sprite& sprite);

}  // namespace Pellmar::SpriteExtenstions
