#pragma once

#include "tween/tween_shortcuts.h"

namespace CorvaneFramework::Core::Glidra {

/// The component that advances one copy of the module's tweens. They outlive it, and wait while there is none.
template <class Copy>
class Runner : public Component {
  PELLMAR_CLASS(Runner, Component)

 public:
  /// Creates the runner unless there is one.
  static void Init() {
    if (instance) return;
    const Ref<Node> node = Node::Create("Glidra");
    Scenes::KeepAcrossLoads(*node);
    instance = node->Add<Copy>();
  }
  static void Add(std::shared_ptr<BaseTween> tween) { Copy::Queue().Add(std::move(tween)); }
  static void Remove(std::shared_ptr<BaseTween> tween) { Copy::Queue().Remove(std::move(tween)); }

 protected:
  void OnUpdate() override { Copy::Queue().Advance(); }

 private:
  Runner() = default;
  friend Copy;

  static inline Ref<Copy> instance;
};

/// Comes into being with the first tween.
class Glidra : public Runner<Glidra>, public GlidraUtils {
  PELLMAR_CLASS(Glidra, Runner<Glidra>)

 public:
  static TweenQueue& Queue();
};

/// A scene may carry it; it does nothing.
class GlidraTimes : public Component {
  PELLMAR_CLASS(GlidraTimes, Component)
};

namespace Extensions {
using AudioExtension = Tweens::AudioShortcuts<Glidra>;
using CanvasGroupExtension = Tweens::CanvasGroupShortcuts<Glidra>;
using ImageExtension = Tweens::ImageShortcuts<Glidra>;
using RectTransformExtension = Tweens::RectTransformShortcuts<Glidra>;
using RendererExtension = Tweens::RendererShortcuts<Glidra>;
using SpriteRendererExtension = Tweens::SpriteRendererShortcuts<Glidra>;
using TextExtension = Tweens::TextShortcuts<Glidra>;
using TextMeshExtension = Tweens::TextMeshShortcuts<Glidra>;
using TransformExtension = Tweens::TransformShortcuts<Glidra>;
}  // namespace Extensions
}  // namespace CorvaneFramework::Core::Glidra

// The utility library's copy: its tweens wait for `Init`, and it has no canvas groups or fills.
namespace Nubkit::Glidra {

namespace Shared = CorvaneFramework::Core::Glidra;
using Shared::EaseType;
using Shared::Timing;

class Glidra : public Shared::Runner<Glidra> {
  PELLMAR_CLASS(Glidra, Shared::Runner<Glidra>)

 public:
  static Shared::TweenQueue& Queue();
};

struct GlidraData {
  static constexpr float ULTRA_SHORT_ANIM_TIME = Shared::GlidraUtils::UltraShortAnimTime;
  static constexpr float SHORT_ANIM_TIME = Shared::GlidraUtils::ShortAnimTime;
  static constexpr float MID_ANIM_TIME = Shared::GlidraUtils::MidAnimTime;
  static constexpr float LONG_ANIM_TIME = Shared::GlidraUtils::LongAnimTime;
  static constexpr float LERP_SPEED = 16;
};

using Equations = Shared::GlidraUtils;
using TextMeshUiTween = Shared::Tweens::TextMeshTween;
using AudioExtension = Shared::Tweens::AudioShortcuts<Glidra>;
using ImageExtension = Shared::Tweens::GraphicShortcuts<Glidra>;
using RectTransformExtension = Shared::Tweens::RectTransformShortcuts<Glidra>;
using RendererExtension = Shared::Tweens::RendererShortcuts<Glidra>;
using SpriteRendererExtension = Shared::Tweens::SpriteRendererShortcuts<Glidra>;
using TextExtension = Shared::Tweens::TextShortcuts<Glidra>;
using TextMeshUiExtension = Shared::Tweens::TextMeshShortcuts<Glidra>;
using TransformExtension = Shared::Tweens::TransformShortcuts<Glidra>;

}  // namespace Nubkit::Glidra
