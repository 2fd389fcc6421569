/*
 * Wraps the setup operations of the tween kinds in static functions grouped by what they animate.
 * Control goes from a shortcut through one launching template to the kind's setup operation, which
 * queues the tween. The queue holds its own pointer, so callers may drop the returned one, or keep
 * it to abort the tween later. The runner is a template parameter, so the same code serves
 * separate queues.
 */
#pragma once

#include "tween/tween_kinds.h"

// Each function starts a new tween on `Runner`'s queue and returns it. glidra.h names them for both copies of the
// module.
namespace CorvaneFramework::Core::Glidra::Tweens {

// The tween must be owned by a `shared_ptr` before its setup runs, because the setup ends in
// `StartTween`, which calls `shared_from_this`.
template <class Runner, class Kind, class Setup, class... Arguments>
std::shared_ptr<Kind> Launch(Setup setup, Arguments&&... arguments) {
  auto tween = std::make_shared<Kind>(Runner::Queue());
  // Setup operations take `Timing` by value, so a caller can reuse one for several launches.
  std::invoke(setup, *tween, std::forward<Arguments>(arguments)...);
  return tween;
}

template <class Runner>
struct AudioShortcuts {
  static auto GlidVolume(Ref<AudioSource> source, float volume, const Timing& timing) {
    return Launch<Runner, AudioTween>(&AudioTween::VolumeTween, source, volume, timing);
  }
};

template <class Runner>
struct CanvasGroupShortcuts {
  static auto GlidAlpha(Ref<CanvasGroup> group, float alpha, const Timing& timing) {
    return Launch<Runner, CanvasGroupTween>(&CanvasGroupTween::AlphaTween, group, alpha, timing);
  }
};

template <class Runner>
struct GraphicShortcuts {
  static auto GlidColor(Ref<Graphic> graphic, Color color, const Timing& timing) {
    return Launch<Runner, GraphicTween>(&GraphicTween::ColorTween, graphic, color, timing);
  }
  // This and `GlidColor` both write the whole colour, so while both run on one graphic the older
  // shows.
  static auto GlidColorAlpha(Ref<Graphic> graphic, float alpha, const Timing& timing) {
    return Launch<Runner, GraphicTween>(&GraphicTween::ColorAlphaTween, graphic, alpha, timing);
  }
};

template <class Runner>
struct ImageShortcuts : GraphicShortcuts<Runner> {
  static auto GlidFill(Ref<Image> image, float fill, const Timing& timing) {
    return Launch<Runner, ImageTween>(&ImageTween::FillAmountTween, image, fill, timing);
  }
};

template <class Runner>
struct TextMeshShortcuts : GraphicShortcuts<Runner> {
  // The text shows `from` before this returns, even with a start delay, and keeps it until the
  // delay ends.
  static auto GlidChangeNumber(Ref<Text> text, int from, int to, const Timing& timing) {
    return Launch<Runner, TextMeshTween>(&TextMeshTween::ChangeNumber, text, from, to, timing);
  }
};

template <class Runner>
struct TextShortcuts : TextMeshShortcuts<Runner> {
  // Sizes move in whole numbers: from 20 to 30, an eased progress of 0.33 writes 23.
  static auto GlidFontSize(Ref<Text> text, int size, const Timing& timing) {
    return Launch<Runner, TextTween>(&TextTween::FontSizeTween, text, size, timing);
  }
};

template <class Runner>
struct RectTransformShortcuts {
  static auto GlidRtMove(Ref<Node> node, Vec2 position, const Timing& timing) {
    return Launch<Runner, RectTransformTween>(&RectTransformTween::PosTween, node, position, timing);
  }
  // `RotTween` is inherited, so the pointer belongs to `TransformTween`; `std::invoke` accepts the
  // derived tween for it.
  static auto GlidRtRotate(Ref<Node> node, Quat rotation, const Timing& timing) {
    return Launch<Runner, RectTransformTween>(&RectTransformTween::RotTween, node, rotation, timing);
  }
  static auto GlidRtSize(Ref<Node> node, Vec2 size, const Timing& timing) {
    return Launch<Runner, RectTransformTween>(&RectTransformTween::SizeTween, node, size, timing);
  }
  static auto GlidRtScale(Ref<Node> node, Vec2 scale, const Timing& timing) {
    return Launch<Runner, RectTransformTween>(&RectTransformTween::ScaleTween, node, scale, timing);
  }
};

template <class Runner>
struct RendererShortcuts {
  // The setup keeps a copy of `material`, so the caller's need not outlive the call.
  static auto GlidMaterialLerp(Ref<MeshRenderer> renderer, const Material& material, const Timing& timing) {
    return Launch<Runner, RendererTween>(&RendererTween::MaterialLerpTween, renderer, material, timing);
  }
};

template <class Runner>
struct SpriteRendererShortcuts {
  static auto GlidSize(Ref<SpriteRenderer> sprite, Vec2 size, const Timing& timing) {
    return Launch<Runner, SpriteRendererTween>(&SpriteRendererTween::SizeTween, sprite, size, timing);
  }
  static auto GlidColor(Ref<SpriteRenderer> sprite, Color color, const Timing& timing) {
    return Launch<Runner, SpriteRendererTween>(&SpriteRendererTween::ColorTween, sprite, color, timing);
  }
  static auto GlidColorAlpha(Ref<SpriteRenderer> sprite, float alpha, const Timing& timing) {
    return Launch<Runner, SpriteRendererTween>(&SpriteRendererTween::ColorAlphaTween, sprite, alpha, timing);
  }
};

template <class Runner>
struct TransformShortcuts {
  static auto GlidMove(Ref<Node> node, Vec3 position, const Timing& timing) {
    return Launch<Runner, TransformTween>(&TransformTween::PosTween, node, position, timing);
  }
  // The turn takes the shorter way: a goal 270 degrees off is reached by 90 degrees in the other
  // direction.
  static auto GlidRotate(Ref<Node> node, Quat rotation, const Timing& timing) {
    return Launch<Runner, TransformTween>(&TransformTween::RotTween, node, rotation, timing);
  }
  // With `BackEaseInOut`, a scale going from 1 to 0 passes through about -0.1 on the way.
  static auto GlidScale(Ref<Node> node, Vec3 scale, const Timing& timing) {
    return Launch<Runner, TransformTween>(&TransformTween::ScaleTween, node, scale, timing);
  }
};

}  // namespace CorvaneFramework::Core::Glidra::Tweens
