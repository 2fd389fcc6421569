/*
 * Makes a `Texture` from a compressed picture by way of SDL surfaces: decode, stretch,
 * premultiply, reorder the channels, copy. Each surface has an owner, so an early null return
 * frees what was made so far.
 */
#include "engine/gl/texture_decoder.h"

#include <SDL_image.h>

namespace Pellmar::Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface Own(SDL_Surface* surface) {
  return {surface, &SDL_FreeSurface};
}

Surface Decode(std::string_view bytes) {
  const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
  if (!stream) return Own(nullptr);
  // Whatever is not a PNG goes to the JPEG loader, which returns null for other data.
  const Surface decoded =
      Own(IMG_isPNG(stream.get()) != 0 ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
  // The linear stretch wants 32-bit surfaces of one format on both sides.
  return Own(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
}

}  // namespace

std::shared_ptr<Texture> DecodeTexture(std::string_view file_bytes, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  const Surface picture = Decode(file_bytes);
  const Surface sized = Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!picture || !sized || SDL_SoftStretchLinear(picture.get(), nullptr, sized.get(), nullptr) != 0) return nullptr;

  // The library premultiplies only in this pixel format.
  SDL_PremultiplyAlpha(width, height, SDL_PIXELFORMAT_ARGB8888, sized->pixels, sized->pitch, SDL_PIXELFORMAT_ARGB8888,
                       sized->pixels, sized->pitch);
  // RGBA32 means bytes in the order R, G, B, A on any machine, as `Texture` takes them.
  const Surface rgba = Own(SDL_ConvertSurfaceFormat(sized.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return nullptr;
  auto texture = std::make_shared<Texture>(width, height);
  texture->Write(0, 0, width, height, static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch);
  return texture;
}

}  // namespace Pellmar::Engine
