#pragma once

#include <string>
#include <vector>

#include "config/abstract_config.h"
#include "engine/sprite/sprite.h"

namespace Pellmar::Engine {
class Image;
class MeshRenderer;
}  // namespace Pellmar::Engine

namespace Pellmar {

struct BackgroundData {
  Asset<Sprite> Background;
  /// Any of the folder "BackgroundShadows", instead of the one named here.
  bool IsRandomShadow = false;
  // Stored name: the spelling must stay.
  Asset<Sprite> BackgroundShaddow;
  bool HasLight = false;

  bool HasTexture() const { return static_cast<bool>(Background); }
  bool HasShadow() const { return BackgroundShaddow || IsRandomShadow; }

  PELLMAR_FIELDS(Background, IsRandomShadow, BackgroundShaddow, HasLight)
};

struct PackBackgroundData {
  std::string PackID;
  /// By background theme index.
  std::vector<BackgroundData> Themes;

  PELLMAR_FIELDS(PackID, Themes)
};

struct BackgroundReferencesConfig : AbstractConfig {
  PELLMAR_CLASS(BackgroundReferencesConfig, AbstractConfig)

  std::vector<PackBackgroundData> PackBackgrounds;

  /// Null for an unknown pack; its first record for an unknown index.
  const BackgroundData* GetBackgroundData(const std::string& pack_id, int theme_index) const;

  PELLMAR_FIELDS(PackBackgrounds)
};

/// A picture behind everything else, with the shadow and the light that fall on it.
class GameBackground : public Component {
  PELLMAR_CLASS(GameBackground, Component)

 public:
  static constexpr std::string_view BACKGROUND_PATH = "Backgrounds";
  static constexpr std::string_view BACKGROUND_SHADOW_PATH = "BackgroundShadows";

  Ref<MeshRenderer> BackgroundMesh;
  /// Either may be left out.
  Ref<Image> BackgroundShadowImage;
  Ref<Image> BackgroundLightImage;
  /// The pack that it shows.
  std::string CurrentBackground;

  void Initialize(const std::string& pack_id, int seed, int theme);
  void LoadBackground(const BackgroundData* data);
  /// A random shadow reseeds the shared generator.
  void LoadBackgroundShadow(const BackgroundData* data, int seed);
  /// Starts painting, on other threads, the picture and the shadow that `Initialize` would show, leaving the shared
  /// generator alone.
  void Prepare(const std::string& pack_id, int seed, int theme);

  PELLMAR_FIELDS(BackgroundMesh, BackgroundShadowImage, BackgroundLightImage)
};

/// Marks a background's shadow image.
class BackgroundShadow : public Component {
  PELLMAR_CLASS(BackgroundShadow, Component)
};

/// Scales its model until it covers a rectangle at the same depth.
class PlaneScaleToScreen : public Component {
  PELLMAR_CLASS(PlaneScaleToScreen, Component)

 private:
  void OnEnable() override;
  void FitAtEndOfFrame();

  Ref<Node> ScaleToRect;

  PELLMAR_FIELDS(ScaleToRect)
};

}  // namespace Pellmar
