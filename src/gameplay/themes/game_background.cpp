/*
 * Shows a pack's picture with its shadow and light, chosen from the config by pack id and theme
 * index. Initialize puts them on screen, while Prepare makes the same choice early and only gets
 * the sprites ready. For a random shadow both must reach the same sprite from the same seed, so
 * ShadowOf and ComingShadowOf have to change together. PlaneScaleToScreen separately keeps a model
 * fitted to a rectangle.
 */
#include "gameplay/themes/game_background.h"

#include "config/config_controller.h"
#include "core/coroutine_manager.h"
#include "core/extensions/list_extensions.h"
#include "core/extensions/mesh_extensions.h"
#include "engine/canvas/image.h"
#include "engine/render/mesh_renderer.h"

namespace Pellmar {

PELLMAR_REGISTER(BackgroundReferencesConfig)
PELLMAR_REGISTER(GameBackground)
PELLMAR_REGISTER(BackgroundShadow)
PELLMAR_REGISTER(PlaneScaleToScreen)

namespace {

Asset<Sprite> ShadowOf(const BackgroundData& data, int seed) {
  // A fixed shadow ignores the seed.
  if (!data.IsRandomShadow) return data.BackgroundShaddow;
  const auto shadows = Asset<Sprite>::InFolder(GameBackground::BACKGROUND_SHADOW_PATH);
  return shadows.empty() ? nullptr : ListExtensions::RandomItem(shadows, -1, -1, seed);
}

/// The shadow that `ShadowOf` will give, from a generator of its own seeded alike.
Asset<Sprite> ComingShadowOf(const BackgroundData& data, int seed) {
  if (!data.IsRandomShadow) return data.BackgroundShaddow;
  const auto shadows = Asset<Sprite>::InFolder(GameBackground::BACKGROUND_SHADOW_PATH);
  // With ClockSeed the pick cannot be known ahead, so none is given.
  if (shadows.empty() || seed == ClockSeed) return nullptr;
  RandomStream random(seed);
  // The upper bound is exclusive: 4 shadows give an index from 0 to 3. This has to stay the
  // stream's first draw to match the later pick.
  return shadows[random.Range(0, static_cast<int>(shadows.size()))];
}

}  // namespace

const BackgroundData* BackgroundReferencesConfig::GetBackgroundData(const std::string& pack_id, int theme_index) const {
  const auto pack = std::ranges::find(PackBackgrounds, pack_id, &PackBackgroundData::PackID);
  if (pack == PackBackgrounds.end()) {
    Engine::Log::Error("No Pack with id: {}", pack_id);
    return nullptr;
  }
  // With 3 themes, index 2 gives the last one, while 3 or -1 logs an error and falls back to the
  // first. A pack without themes gives null.
  if (theme_index >= 0 && theme_index < std::ssize(pack->Themes)) return &pack->Themes[theme_index];
  Engine::Log::Error("No Theme with id: {}", theme_index);
  return pack->Themes.empty() ? nullptr : &pack->Themes.front();
}

void GameBackground::Initialize(const std::string& pack_id, int seed, int theme) {
  // Set before loading, because the warnings below name it. BackgroundController also reads it to
  // learn which pack's floor to prepare.
  CurrentBackground = pack_id;
  const BackgroundData* data = Config<BackgroundReferencesConfig>().GetBackgroundData(pack_id, theme);
  // The data may be null here; both loaders check for that themselves.
  LoadBackground(data);
  LoadBackgroundShadow(data, seed);
}

void GameBackground::LoadBackground(const BackgroundData* data) {
  if (!BackgroundMesh) return Log::Info("BackgroundMesh not found");
  // Without a texture the mesh keeps the picture it had.
  if (data == nullptr || !data->HasTexture())
    return Log::Warning("Background Texture not found at {}", CurrentBackground);
  BackgroundMesh->Material.MainTexture = data->Background;
}

void GameBackground::LoadBackgroundShadow(const BackgroundData* data, int seed) {
  // The light is switched before the shadow image is checked, so a background without a shadow
  // image still gets its light right.
  if (BackgroundLightImage) BackgroundLightImage->SetActive(data != nullptr && data->HasLight);
  if (!BackgroundShadowImage) return;
  const bool has_shadow = data != nullptr && data->HasShadow();
  BackgroundShadowImage->SetActive(has_shadow);
  const Asset<Sprite> shadow = has_shadow ? ShadowOf(*data, seed) : nullptr;
  if (!shadow) return Log::Warning("BackgroundShadow Texture not found at {}", CurrentBackground);
  BackgroundShadowImage->Sprite = shadow;
}

// Changes neither CurrentBackground nor what is on screen. It helps only if the later Initialize
// gets the same pack, seed and theme, since another seed may pick another random shadow.
void GameBackground::Prepare(const std::string& pack_id, int seed, int theme) {
  const BackgroundData* data = Config<BackgroundReferencesConfig>().GetBackgroundData(pack_id, theme);
  if (data == nullptr) return;
  if (data->HasTexture()) data->Background->Prepare();
  if (BackgroundShadowImage && data->HasShadow()) BackgroundShadowImage->Prepare(ComingShadowOf(*data, seed));
}

void PlaneScaleToScreen::OnEnable() {
  FitAtEndOfFrame();
  // Fits again on every resize, as the rectangle may change with the screen.
  Listen(Screen::OnResized(), &Self::FitAtEndOfFrame);
}

void PlaneScaleToScreen::FitAtEndOfFrame() {
  // Waiting for the end of the frame lets the fit measure the rectangle after this frame's other
  // changes to it. ScaleToRect is dereferenced without a check, so it must be set.
  DelayedCallsManager::WaitForEndOfFrame([this] { MeshExtensions::ScaleToFitRect(GetNode(), *ScaleToRect, 1, false); },
                                         this);
}

}  // namespace Pellmar
