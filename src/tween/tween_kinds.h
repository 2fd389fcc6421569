#pragma once

#include <functional>

#include "tween/base_tween.h"

namespace Pellmar::Engine {
class AudioSource;
class CanvasGroup;
class Graphic;
class Image;
class MeshRenderer;
class SpriteRenderer;
class Text;
struct Material;
}  // namespace Pellmar::Engine

// Each setup operation reads its start value at once, not when the delay ends, and starts the tween. Poses and sizes
// follow the back curves past their ends; all other values stop there.
namespace CorvaneFramework::Core::Glidra::Tweens {

/// A tween whose setup operation says how its property is written.
class PropertyTween : public BaseTween {
 public:
  using BaseTween::BaseTween;
  void UpdateTween(float t) override { write_(t); }

 protected:
  void Start(Owner target, Timing timing, std::function<void(float)> write);

 private:
  std::function<void(float)> write_;
};

class AudioTween : public PropertyTween {
 public:
  using PropertyTween::PropertyTween;
  void VolumeTween(Ref<AudioSource> source, float volume, Timing timing);
};

class CanvasGroupTween : public PropertyTween {
 public:
  using PropertyTween::PropertyTween;
  void AlphaTween(Ref<CanvasGroup> group, float alpha, Timing timing);
};

/// The colour of an image or a text.
class GraphicTween : public PropertyTween {
 public:
  using PropertyTween::PropertyTween;
  void ColorTween(Ref<Graphic> graphic, Color color, Timing timing);
  void ColorAlphaTween(Ref<Graphic> graphic, float alpha, Timing timing);
};

class ImageTween : public GraphicTween {
 public:
  using GraphicTween::GraphicTween;
  void FillAmountTween(Ref<Image> image, float fill, Timing timing);
};

class TextMeshTween : public GraphicTween {
 public:
  using GraphicTween::GraphicTween;
  /// Shows `from` at once.
  void ChangeNumber(Ref<Text> text, int from, int to, Timing timing);
};

class TextTween : public TextMeshTween {
 public:
  using TextMeshTween::TextMeshTween;
  /// For a text that shrinks to fit, this is its largest size.
  void FontSizeTween(Ref<Text> text, int size, Timing timing);
};

/// The local pose.
class TransformTween : public PropertyTween {
 public:
  using PropertyTween::PropertyTween;
  void PosTween(Ref<Node> node, Vec3 position, Timing timing);
  void RotTween(Ref<Node> node, Quat rotation, Timing timing);
  void ScaleTween(Ref<Node> node, Vec3 scale, Timing timing);
};

class RectTransformTween : public TransformTween {
 public:
  using TransformTween::TransformTween;
  void PosTween(Ref<Node> node, Vec2 anchored_position, Timing timing);
  /// Leaves z as it is.
  void ScaleTween(Ref<Node> node, Vec2 scale, Timing timing);
  void SizeTween(Ref<Node> node, Vec2 size_delta, Timing timing);
};

class RendererTween : public PropertyTween {
 public:
  using PropertyTween::PropertyTween;
  void MaterialLerpTween(Ref<MeshRenderer> renderer, const Material& material, Timing timing);
};

class SpriteRendererTween : public PropertyTween {
 public:
  using PropertyTween::PropertyTween;
  void ColorTween(Ref<SpriteRenderer> sprite, Color color, Timing timing);
  void ColorAlphaTween(Ref<SpriteRenderer> sprite, float alpha, Timing timing);
  void SizeTween(Ref<SpriteRenderer> sprite, Vec2 size, Timing timing);
};

}  // namespace CorvaneFramework::Core::Glidra::Tweens
