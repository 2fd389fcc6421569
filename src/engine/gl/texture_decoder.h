#pragma once

#include <memory>
#include <string_view>

#include "engine/gl/texture.h"

namespace Pellmar::Engine {

/// A PNG or JPEG file's picture, stretched to the given size, with its top in row 0. Null when the bytes are neither.
std::shared_ptr<Texture> DecodeTexture(std::string_view file_bytes, int width, int height);

}  // namespace Pellmar::Engine
