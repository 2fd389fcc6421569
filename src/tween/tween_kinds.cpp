/*
 * Gives each kind of tween the function that writes its property. A setup operation captures a
 * start value and a goal in a function of progress and passes it to the shared start, which stores
 * it and queues the tween. On later passes the eased progress reaches that function, which blends
 * the two values and writes the result.
 */
#include "tween/tween_kinds.h"

#include "engine/audio/audio_source.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"

namespace CorvaneFramework::Core::Glidra::Tweens {
namespace {

/// The writer of a field that does not overshoot. The runner calls it only while the field's owner lives.
template <class T>
std::function<void(float)> Toward(T& field, T to) {
  // The field is captured by reference, so it must keep its address while the tween runs. At t >=
  // 1 the goal itself is written, free of rounding from the blend; below 0 the start value holds.
  return [&field, from = field, to](float t) { field = t >= 1 ? to : Lerp(from, to, Clamp01(t)); };
}

int NumberBetween(float from, int to, float t) {
  // From 10 to 20, a progress of 0.26 gives 12.6, which rounds to 13.
  return RoundToInt(Lerp(from, static_cast<float>(to), Clamp01(t)));
}

}  // namespace

void PropertyTween::Start(Owner target, Timing timing, std::function<void(float)> write) {
  target_ = target;
  // `OnTweenComplete` can be called directly, without the check in `Advance`, so the writer tests
  // the target itself.
  write_ = [target, write = std::move(write)](float t) {
    if (target.IsAlive()) write(t);
  };
  StartTween(std::move(timing));
}

void AudioTween::VolumeTween(Ref<AudioSource> source, float volume, Timing timing) {
  Start(source, std::move(timing), Toward(source->Volume, volume));
}

void CanvasGroupTween::AlphaTween(Ref<CanvasGroup> group, float alpha, Timing timing) {
  Start(group, std::move(timing), Toward(group->Alpha, alpha));
}

void GraphicTween::ColorTween(Ref<Graphic> graphic, Color color, Timing timing) {
  Start(graphic, std::move(timing), Toward(graphic->Color, color));
}

void GraphicTween::ColorAlphaTween(Ref<Graphic> graphic, float alpha, Timing timing) {
  // The goal is the present colour with another alpha. Each update writes the whole colour, so a
  // change made elsewhere during the tween is overwritten.
  ColorTween(graphic, graphic->Color.WithAlpha(alpha), std::move(timing));
}

void ImageTween::FillAmountTween(Ref<Image> image, float fill, Timing timing) {
  Start(image, std::move(timing), Toward(image->FillAmount, fill));
}

void TextMeshTween::ChangeNumber(Ref<Text> text, int from, int to, Timing timing) {
  text->SetNumber(from);
  Start(text, std::move(timing), [=](float t) { text->SetNumber(NumberBetween(static_cast<float>(from), to, t)); });
}

void TextTween::FontSizeTween(Ref<Text> text, int size, Timing timing) {
  Start(text, std::move(timing),
        [=, from = text->FontSize()](float t) { text->Size = static_cast<float>(NumberBetween(from, size, t)); });
}

void TransformTween::PosTween(Ref<Node> node, Vec3 position, Timing timing) {
  Start(node, std::move(timing),
        [=, from = node->LocalPosition()](float t) { node->SetLocalPosition(Lerp(from, position, t)); });
}

void TransformTween::RotTween(Ref<Node> node, Quat rotation, Timing timing) {
  const Quat from = node->LocalRotation();
  // A quaternion and its negative are the same rotation; picking the sign with a non-negative dot
  // product takes the shorter way round.
  const Quat to = glm::dot(from, rotation) < 0 ? -rotation : rotation;
  // Halfway between quaternions whose dot product is 0, the plain blend has a length of about
  // 0.71, so it is brought back to unit length.
  Start(node, std::move(timing), [=](float t) { node->SetLocalRotation(glm::normalize(from * (1 - t) + to * t)); });
}

void TransformTween::ScaleTween(Ref<Node> node, Vec3 scale, Timing timing) {
  Start(node, std::move(timing),
        [=, from = node->LocalScale()](float t) { node->SetLocalScale(Lerp(from, scale, t)); });
}

void RectTransformTween::PosTween(Ref<Node> node, Vec2 anchored_position, Timing timing) {
  const Vec2 from = node->Box().AnchoredPosition();
  Start(node, std::move(timing), [=](float t) { node->Box().SetAnchoredPosition(Lerp(from, anchored_position, t)); });
}

void RectTransformTween::ScaleTween(Ref<Node> node, Vec2 scale, Timing timing) {
  // Qualified because this class's own `ScaleTween` hides the base one.
  TransformTween::ScaleTween(node, {scale, node->LocalScale().z}, std::move(timing));
}

void RectTransformTween::SizeTween(Ref<Node> node, Vec2 size_delta, Timing timing) {
  const Vec2 from = node->Box().SizeDelta();
  Start(node, std::move(timing), [=](float t) { node->Box().SetSizeDelta(Lerp(from, size_delta, t)); });
}

void RendererTween::MaterialLerpTween(Ref<MeshRenderer> renderer, const Material& material, Timing timing) {
  Start(renderer, std::move(timing),
        [=, from = renderer->Material](float t) { renderer->Material.Lerp(from, material, t); });
}

void SpriteRendererTween::ColorTween(Ref<SpriteRenderer> sprite, Color color, Timing timing) {
  Start(sprite, std::move(timing), Toward(sprite->Color, color));
}

void SpriteRendererTween::ColorAlphaTween(Ref<SpriteRenderer> sprite, float alpha, Timing timing) {
  ColorTween(sprite, sprite->Color.WithAlpha(alpha), std::move(timing));
}

void SpriteRendererTween::SizeTween(Ref<SpriteRenderer> sprite, Vec2 size, Timing timing) {
  // On an axis going from 2 to 4, an eased progress of 1.1 writes 4.2.
  Start(sprite, std::move(timing), [=, from = sprite->DrawnSize()](float t) { sprite->Size = Lerp(from, size, t); });
}

}  // namespace CorvaneFramework::Core::Glidra::Tweens
