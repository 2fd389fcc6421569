#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/particles/particle_target.h"
#include "engine/particles/screen_place.h"
#include "engine/sprite/sprite.h"
#include "engine/tween/curve.h"

namespace Pellmar::Engine {

/// A value drawn anew for each particle. In data: a number, or `[min, max]`.
struct FloatRange {
  FloatRange(float value = 0) : Min(value), Max(value) {}
  FloatRange(float min, float max) : Min(min), Max(max) {}

  float Draw() const;

  float Min;
  float Max;
};

PELLMAR_DECLARE_CODEC(FloatRange);

/// How a particle looks in this frame, in screen space.
struct ParticleLook {
  const Sprite* Picture = nullptr;
  /// The width that the picture should be sharp at.
  float FullWidth = 0;
  Vec2 Center{0};
  /// From the centre to the middle of the right and of the top edge.
  Vec2 Right{0};
  Vec2 Up{0};
  Color Tint;
};

/// Emits sprites that move in the plane of the screen, in logical pixels, whether the node is on a canvas or in the
/// world; so they can fly from any node to any other. docs/engine/motion.md tells the fields.
/// The systems on its child nodes play and stop with it. Disabling it clears its particles.
class ParticleSystem : public Component {
  PELLMAR_CLASS(ParticleSystem, Component)

 public:
  bool PlayOnAwake = true;
  float Delay = 0;
  /// The burst: `Count` particles, `Repeats` times, `Interval` seconds apart.
  int Count = 0;
  int Repeats = 1;
  float Interval = 0;
  /// Particles a second, for `Duration` seconds.
  float Rate = 0;
  float Duration = 1;
  /// Starts over after every `Duration`.
  bool Loop = false;
  /// Starts as if it had been playing for a while.
  bool Prewarm = false;
  /// Emits its `Rate` from each particle of the parent node's system.
  bool Trail = false;

  /// Particles start this far from the node, along their heading, and anywhere in an `Area` around it.
  FloatRange Radius;
  Vec2 Area{0};
  /// Degrees from the right, anticlockwise; a burst is fanned out evenly over `Spread`.
  float Heading = 90;
  float Spread = 360;
  FloatRange Speed;
  float Gravity = 0;
  /// How quickly speed is lost: in 1 / `Drag` seconds, two thirds of it.
  float Drag = 0;
  FloatRange Lifetime = 0.6F;
  /// Particles stay behind when the node moves.
  bool Detached = false;
  /// In the world, when above 0: the pixels that stand for one unit, so that the effect follows perspective.
  float PixelsPerUnit = 0;

  Asset<Engine::Sprite> Sprite;
  /// Each particle takes one of these instead, when there are any.
  std::vector<Asset<Engine::Sprite>> Sprites;
  Engine::Color Color;
  std::vector<Engine::Color> Colors;
  /// The width; `Grow` multiplies it, and `Fade` the opacity, over a particle's life.
  FloatRange Size = 40;
  Curve Grow = Curve::Constant(1);
  Curve Fade = Curve::Through({1, 1, 1, 0});
  FloatRange Rotation;
  /// Degrees a second.
  FloatRange Spin;
  /// Turns a second about the sprite's upright axis, as of a coin or confetti.
  FloatRange Flip;
  /// Points the sprite's right along the motion.
  bool Align = false;
  bool Additive = false;
  /// In the world: its place among the drawables, and whether meshes may cover it.
  int Order = 50;
  bool BehindMeshes = false;

  /// Particles fly to the first of these three that is set: they scatter for `Hover` seconds, then arrive for certain
  /// after `Flight` more, never fading. With a `Trigger` they enter it there; without, they hit the target and end.
  Ref<ParticleTarget> Attractor;
  Ref<ParticleTarget> Trigger;
  std::string Seek;
  FloatRange Hover{0.25F, 0.45F};
  FloatRange Flight = 0.5F;
  /// How far the flight bows to one side.
  FloatRange Arc{-120, 120};
  /// Particles also end on any target of these layers that they touch.
  LayerMask CollisionLayers{0};

  /// Each with the number of particles, at most once a frame for one target, while those still count as alive.
  Event<int> OnTriggerEnter;
  Event<int> OnTriggerExit;
  Event<int> OnCollision;
  /// Emission is over and the last particle has ended.
  Event<> OnStopped;

  /// Emits from the beginning again; live particles go on. Does nothing on an inactive node.
  void Play();
  void StopEmitting();
  void StopAndClear();
  /// They appear in the frame's particle step.
  void Emit(int count);
  bool IsPlaying() const { return emitting_ || ParticleCount() > 0; }
  int ParticleCount() const;
  /// For the handlers of `OnTriggerEnter` and `OnTriggerExit`: ends the particles that were just reported.
  void KillReported();

  const ScreenPlace& Place() const { return place_; }
  bool HasDestination() const { return Attractor || Trigger || !Seek.empty(); }
  std::vector<ParticleLook> Looks() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { ChooseRenderer(); }

 private:
  friend struct ParticleStepper;

  enum class Stage { Free, Entering, Inside, Leaving, Left, Ended };
  struct Particle {
    Stage Now = Stage::Free;
    /// Its free flight: `Offset` from `Origin`, in pixels at scale 1.
    Vec2 Origin{0};
    Vec2 Offset{0};
    Vec2 Velocity{0};
    float Scale = 1;
    Vec2 Position{0};
    Vec2 Previous{0};
    float Age = 0;
    float Lifetime = 1;

    Ref<ParticleTarget> Destination;
    float Journey = 0;
    float Hover = 0;
    float Flight = 0;
    float Arc = 0;
    Ref<ParticleTarget> Hit;

    float Size = 0;
    float Rotation = 0;
    float Spin = 0;
    float Flip = 0;
    int Variant = 0;
    int Shade = 0;
  };

  void ChooseRenderer();
  Ref<ParticleSystem> ParentSystem() const;
  template <class Visit>
  void ForBranch(Visit visit);
  void Restart();

  void Step(float seconds);
  void Simulate(float seconds);
  void RunEmitter(float seconds);
  void EmitTrail(float seconds);
  void Spawn(Vec2 origin, float fan);
  float PlaceScale() const;
  Ref<ParticleTarget> FindDestination() const;
  void Move(Particle& particle, float seconds) const;
  void Home(Particle& particle, float seconds) const;
  void Touch(Particle& particle) const;
  void Report(Stage from, Stage to, const Event<int>& event);
  void ReportHits();
  ParticleLook LookOf(const Particle& particle) const;

  std::vector<Particle> particles_;
  ScreenPlace place_;
  int unborn_ = 0;
  float time_ = 0;
  int bursts_done_ = 0;
  float rate_debt_ = 0;
  bool emitting_ = false;
  bool was_playing_ = false;
  bool awaking_ = false;
  bool cold_ = false;
  bool scheduled_ = false;
  Stage reported_ = Stage::Ended;

  PELLMAR_FIELDS(PlayOnAwake, Delay, Count, Repeats, Interval, Rate, Duration, Loop, Prewarm, Trail, Radius, Area,
                 Heading, Spread, Speed, Gravity, Drag, Lifetime, Detached, PixelsPerUnit, Sprite, Sprites, Color,
                 Colors, Size, Grow, Fade, Rotation, Spin, Flip, Align, Additive, Order, BehindMeshes, Attractor,
                 Trigger, Seek, Hover, Flight, Arc, CollisionLayers)
  PELLMAR_OPERATIONS(Play, StopEmitting, StopAndClear, Emit)
};

}  // namespace Pellmar::Engine
