/*
 * Simulates particles in screen pixels, once a frame for each scheduled system. A step measures
 * the node's place, runs the emitter, spawns what is due, moves and touches particles, and only
 * then raises events, since their handlers may change or destroy the system. Emission merely adds
 * to `unborn_`, which the next simulation turns into particles. A particle's `Stage` carries what
 * happened to it from the movement code to the reports, and ended ones are erased last. The
 * renderers read the result through `Place` and `Looks`.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/particles/particle_renderers.h"

namespace Pellmar::Engine {

PELLMAR_REGISTER(ParticleSystem)

struct ParticleStepper {
  static inline std::vector<Ref<ParticleSystem>> Scheduled;

  static void StepAll() {
    // By index, since a notice may enable further systems.
    for (size_t i = 0; i < Scheduled.size(); ++i) {  // NOLINT(modernize-loop-convert)
      // Copied rather than referenced, because a system enabled meanwhile is appended and may move
      // the vector's storage.
      const Ref<ParticleSystem> system = Scheduled[i];
      if (system && system->IsActiveAndEnabled()) Guarded([&] { system->Step(Clock::Delta()); });
    }
    std::erase_if(Scheduled, [](const Ref<ParticleSystem>& system) {
      // Clearing the flag lets `OnEnable` schedule the system again. One disabled and enabled
      // again before this point keeps its single entry.
      if (system && !system->IsActiveAndEnabled()) system->scheduled_ = false;
      return !system || !system->scheduled_;
    });
  }
};

namespace {

constexpr float PrewarmStep = 0.1F;
constexpr int Variants = 1 << 16;

const FrameHook Advance(Phase::Particles, &ParticleStepper::StepAll);
const FrameHook Drop(Phase::Reset, [] { ParticleStepper::Scheduled.clear(); });

Vec2 Along(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Vec2 LeftOf(Vec2 direction) {
  return {-direction.y, direction.x};
}

Vec2 Unit(Vec2 vector) {
  return Normalized(Vec3(vector, 0));
}

/// Takes the whole part off `debt`.
int TakeWhole(float& debt) {
  // A debt of 2.7 gives 2 and leaves 0.7 for later steps, so that low rates still add up to whole
  // particles.
  const float whole = std::floor(debt);
  debt -= whole;
  return static_cast<int>(whole);
}

}  // namespace

float FloatRange::Draw() const {
  return Min == Max ? Min : Lerp(Min, Max, Random::Effects().Value());
}

void Codec<FloatRange>::Read(const Data& data, FloatRange& value, const ReadContext& /*context*/) {
  const auto ends = data.As<Vec2>();
  value = {ends.x, ends.y};
}

Data Codec<FloatRange>::Write(const FloatRange& value) {
  return ToData(Vec2(value.Min, value.Max));
}

// Visits this system, then those on child nodes, parents first. A child node without a system ends
// the descent there.
template <class Visit>
void ParticleSystem::ForBranch(Visit visit) {
  visit(*this);
  for (const auto& child : GetNode().ChildList()) {
    if (const auto system = child->Get<ParticleSystem>()) system->ForBranch(visit);
  }
}

void ParticleSystem::Play() {
  ForBranch([](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::StopEmitting() {
  // Clearing `awaking_` too cancels a start that `OnEnable` has put off to the next step.
  ForBranch([](ParticleSystem& system) { system.emitting_ = system.awaking_ = false; });
}

void ParticleSystem::StopAndClear() {
  StopEmitting();
  ForBranch([](ParticleSystem& system) {
    system.particles_.clear();
    system.unborn_ = 0;
  });
}

void ParticleSystem::Emit(int count) {
  if (GetNode().IsActive()) unborn_ += std::max(count, 0);
}

int ParticleSystem::ParticleCount() const {
  // The unborn count as well, so a system is playing as soon as `Emit` has been called.
  return unborn_ +
         static_cast<int>(std::ranges::count_if(particles_, [](const Particle& p) { return p.Now != Stage::Ended; }));
}

void ParticleSystem::KillReported() {
  for (Particle& particle : particles_) {
    // Outside a report `reported_` is `Ended`, and the call changes nothing.
    if (particle.Now == reported_) particle.Now = Stage::Ended;
  }
}

void ParticleSystem::OnEnable() {
  // Played in the next step, so that whoever shows it can still set the burst.
  awaking_ = PlayOnAwake && !emitting_ && !ParentSystem();
  ChooseRenderer();
  if (!std::exchange(scheduled_, true)) ParticleStepper::Scheduled.emplace_back(this);
}

void ParticleSystem::OnDisable() {
  particles_.clear();
  unborn_ = 0;
  emitting_ = awaking_ = was_playing_ = false;
}

void ParticleSystem::ChooseRenderer() {
  if (Canvas::RootOf(GetNode()) != nullptr) {
    GetNode().GetOrAdd<UIParticleSystem>();
  } else {
    GetNode().GetOrAdd<WorldParticles>();
  }
}

Ref<ParticleSystem> ParticleSystem::ParentSystem() const {
  const Ref<Node> parent = GetNode().Parent();
  return parent ? parent->Get<ParticleSystem>() : nullptr;
}

void ParticleSystem::Restart() {
  if (!GetNode().IsActive() || Trail) return;
  awaking_ = false;
  emitting_ = was_playing_ = true;
  cold_ = Prewarm;
  // Time below 0 is the delay: bursts and flow begin when it reaches 0.
  time_ = -Delay;
  bursts_done_ = 0;
  // Without a delay, a step of no length already releases the first burst.
  RunEmitter(0);
}

void ParticleSystem::Step(float seconds) {
  if (awaking_) Play();
  // `was_playing_` lets a system that was just cleared through once more, so that it still raises
  // `OnStopped`.
  if (!IsPlaying() && !was_playing_ && !Trail) return;
  place_ = ScreenPlace::Of(GetNode());
  // Decorations stay within a list's mask; rewards fly out of it.
  if (const auto graphic = Get<UIParticleSystem>(); graphic && (HasDestination() || Trail)) graphic->Maskable = false;
  float warmed = 0;
  // Runs until the longest-lived particle could have ended: a `Lifetime.Max` of 0.25 takes three
  // steps of 0.1. No events are raised in between.
  while (cold_ && warmed < Lifetime.Max) {
    Simulate(PrewarmStep);
    warmed += PrewarmStep;
  }
  cold_ = false;
  Simulate(seconds);

  // A notice may destroy this system.
  const Ref<ParticleSystem> self = this;
  Report(Stage::Entering, Stage::Inside, OnTriggerEnter);
  if (self) Report(Stage::Leaving, Stage::Left, OnTriggerExit);
  if (self) ReportHits();
  if (!self) return;
  std::erase_if(particles_, [](const Particle& particle) { return particle.Now == Stage::Ended; });
  // Raised only in the step where playing turns to not playing, and last, because nothing here
  // touches the system afterwards.
  if (std::exchange(was_playing_, IsPlaying()) && !IsPlaying()) OnStopped.Raise();
}

void ParticleSystem::Simulate(float seconds) {
  if (emitting_) RunEmitter(seconds);
  if (Trail) EmitTrail(seconds);
  const int born = std::exchange(unborn_, 0);
  for (int i = 0; i < born; ++i) {
    // Each particle gets a random point in its own slice of the fan. Of 4 with a `Heading` of 90
    // and a `Spread` of 360, the first heads between -90 and 0 degrees.
    Spawn(place_.Point, (static_cast<float>(i) + Random::Effects().Value()) / static_cast<float>(born));
  }

  const Ref<ParticleTarget> destination = particles_.empty() ? nullptr : FindDestination();
  for (Particle& particle : particles_) {
    // A `Journey` above 0 marks a particle that has already set out, so one that arrived or lost
    // its target gets no second destination.
    if (particle.Now == Stage::Free && !particle.Destination && particle.Journey == 0)
      particle.Destination = destination;
    Move(particle, seconds);
    Touch(particle);
  }
}

void ParticleSystem::RunEmitter(float seconds) {
  const float before = std::exchange(time_, time_ + seconds);
  // Burst n, counted from 0, is due at n * `Interval`; a long step catches up on several.
  while (bursts_done_ < Repeats && time_ >= static_cast<float>(bursts_done_) * Interval) {
    ++bursts_done_;
    Emit(Count);
  }
  // The part of this step within the emission time. From -0.25 to 0.25 with a `Rate` of 8, only
  // 0.25 seconds count, which makes 2 particles.
  const float flowing = (Loop ? time_ : std::min(time_, Duration)) - std::max(before, 0.0F);
  rate_debt_ += Rate * std::max(flowing, 0.0F);
  Emit(TakeWhole(rate_debt_));

  if (Loop && time_ >= Duration) {
    time_ = 0;
    bursts_done_ = 0;
  }
  emitting_ = Loop || bursts_done_ < Repeats || (Rate > 0 && time_ < Duration);
}

void ParticleSystem::EmitTrail(float seconds) {
  const Ref<ParticleSystem> leader = ParentSystem();
  if (!leader) return;
  for (const Particle& particle : leader->particles_) {
    rate_debt_ += Rate * seconds;
    for (int i = TakeWhole(rate_debt_); i > 0; --i) {
      // A random point on the stretch the leader's particle covered in its last move, so that fast
      // ones leave a line and not clumps.
      Spawn(Lerp(particle.Previous, particle.Position, Random::Effects().Value()), Random::Effects().Value());
    }
  }
}

void ParticleSystem::Spawn(Vec2 origin, float fan) {
  RandomStream& random = Random::Effects();
  const Vec2 heading = Along(Heading + Spread * (fan - 0.5F));
  Particle particle;
  particle.Origin = origin;
  // What is bound for another node keeps its size however its own is squeezed.
  particle.Scale = HasDestination() || Trail ? 1 : PlaceScale();
  particle.Offset = heading * Radius.Draw();
  particle.Offset.x += Area.x * (random.Value() - 0.5F);
  particle.Offset.y += Area.y * (random.Value() - 0.5F);
  // `Offset` stays unscaled, so a later change of `Scale` resizes the whole path and not just the
  // rest of it.
  particle.Position = origin + particle.Offset * particle.Scale;
  particle.Velocity = heading * Speed.Draw();
  particle.Lifetime = Lifetime.Draw();
  particle.Hover = Hover.Draw();
  particle.Flight = Flight.Draw();
  particle.Arc = Arc.Draw();
  particle.Size = Size.Draw();
  particle.Rotation = Rotation.Draw();
  particle.Spin = Spin.Draw();
  particle.Flip = Flip.Draw();
  particle.Variant = random.Range(0, Variants);
  particle.Shade = random.Range(0, Variants);
  particles_.push_back(particle);
}

float ParticleSystem::PlaceScale() const {
  if (place_.OnCanvas) return place_.PixelsPerUnit;
  // With 50 pixels to the unit at the node's depth and a `PixelsPerUnit` of 100, the effect is
  // drawn at half size.
  return PixelsPerUnit > 0 ? place_.PixelsPerUnit / PixelsPerUnit : std::abs(GetNode().WorldScale().x);
}

Ref<ParticleTarget> ParticleSystem::FindDestination() const {
  if (Attractor) return Attractor;
  if (Trigger) return Trigger;
  return Seek.empty() ? nullptr : ParticleTarget::Find(Seek);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
  // Attached particles take the node's current place and scale in every step, and so move along
  // with it.
  if (!Detached && !Trail && !HasDestination() && particle.Journey == 0) {
    particle.Origin = place_.Point;
    particle.Scale = PlaceScale();
  } else if (particle.Journey > 0 && !particle.Destination) {
    // It has arrived, or lost its destination on the way: it drifts on from where it is.
    particle.Origin = particle.Position;
    particle.Offset = Vec2(0);
  }
  particle.Velocity.y -= Gravity * seconds;
  // Exponential decay does not depend on the frame rate: two steps of 0.25 seconds slow a particle
  // as much as one of 0.5.
  particle.Velocity *= std::exp(-Drag * seconds);
  particle.Offset += particle.Velocity * seconds;
  particle.Previous = std::exchange(particle.Position, particle.Origin + particle.Offset * particle.Scale);
  particle.Rotation += particle.Spin * seconds;

  // A particle with a destination does not age, so it cannot expire before it arrives.
  if (particle.Destination) return Home(particle, seconds);
  particle.Age += seconds;
  if (particle.Age >= particle.Lifetime) particle.Now = Stage::Ended;
}

void ParticleSystem::Home(Particle& particle, float seconds) const {
  particle.Journey += seconds;
  const float flown = particle.Journey - particle.Hover;
  const float progress = flown >= particle.Flight ? 1 : Evaluate(Ease::InQuad, flown / particle.Flight);
  const Vec2 way = particle.Destination->ScreenPoint() - particle.Position;
  // Blends from the free path to the target; `Move` computes the free position anew each step, so
  // the pull does not pile up. At a progress of 0.25 it is a quarter of the way along and 0.75 *
  // `Arc` to the side; the bow peaks at one half and is gone at 1.
  particle.Position += way * progress + LeftOf(Unit(way)) * (4 * particle.Arc * progress * (1 - progress));
  if (progress < 1) return;

  if (Trigger) {
    particle.Now = Stage::Entering;
  } else {
    particle.Hit = particle.Destination;
  }
  particle.Destination = nullptr;
}

void ParticleSystem::Touch(Particle& particle) const {
  const auto touches = [&](const ParticleTarget& target) {
    return glm::distance(particle.Position, target.ScreenPoint()) <= target.Radius;
  };
  if (particle.Now == Stage::Inside && Trigger && !touches(*Trigger)) particle.Now = Stage::Leaving;
  if (CollisionLayers.Bits == 0 || particle.Hit || particle.Now != Stage::Free) return;
  // The search goes on after a match, so among several touched targets the last in the list is
  // hit.
  for (const Ref<ParticleTarget>& target : ParticleTarget::All()) {
    if (CollisionLayers.Has(target->GetNode().Layer()) && touches(*target)) particle.Hit = target;
  }
}

void ParticleSystem::Report(Stage from, Stage to, const Event<int>& event) {
  const auto count = static_cast<int>(std::ranges::count(particles_, from, &Particle::Now));
  if (count == 0) return;
  const Ref<ParticleSystem> self = this;
  reported_ = from;
  event.Raise(count);
  if (!self) return;
  reported_ = Stage::Ended;
  for (Particle& particle : particles_) {
    // Particles that the handler ended through `KillReported` no longer match `from`, and stay
    // ended.
    if (particle.Now == from) particle.Now = to;
  }
}

void ParticleSystem::ReportHits() {
  const Ref<ParticleSystem> self = this;
  // Handles one target per round and searches afresh each time, because handlers may clear the
  // particles or destroy the system.
  while (self) {
    const auto first =
        std::ranges::find_if(particles_, [](const Particle& p) { return p.Hit && p.Now != Stage::Ended; });
    if (first == particles_.end()) return;
    const Ref<ParticleTarget> target = first->Hit;
    int count = 0;
    for (Particle& particle : particles_) {
      if (particle.Hit != target || particle.Now == Stage::Ended) continue;
      // Serves as a mark for this round's particles. `Step` has already moved the entering ones on
      // to `Inside`, so the erasure below takes no others.
      particle.Now = Stage::Entering;
      ++count;
    }
    OnCollision.Raise(count);
    if (self && target) Guarded([&] { target->OnParticleCollision(*this, count); });
    if (self) std::erase_if(particles_, [](const Particle& particle) { return particle.Now == Stage::Entering; });
  }
}

std::vector<ParticleLook> ParticleSystem::Looks() const {
  std::vector<ParticleLook> looks;
  looks.reserve(particles_.size());
  for (const Particle& particle : particles_) looks.push_back(LookOf(particle));
  return looks;
}

ParticleLook ParticleSystem::LookOf(const Particle& particle) const {
  const float lived = particle.Age / particle.Lifetime;
  const float progress = particle.Journey > 0 ? Clamp01(particle.Journey / (particle.Hover + particle.Flight)) : lived;
  ParticleLook look;
  // The remainder fits the stored number to any list: variant 5 with 3 sprites takes index 2.
  look.Picture = (Sprites.empty() ? Sprite : Sprites[static_cast<size_t>(particle.Variant) % Sprites.size()]).Get();
  look.FullWidth = Size.Max;
  look.Center = particle.Position;
  look.Tint = Colors.empty() ? Color : Color * Colors[static_cast<size_t>(particle.Shade) % Colors.size()];
  if (!particle.Destination) look.Tint.A *= Clamp01(Fade.Evaluate(lived));

  // A homing particle is pulled off its free path, so its velocity does not show where it is
  // heading; its last displacement does.
  const Vec2 motion = particle.Destination ? particle.Position - particle.Previous : particle.Velocity;
  const Vec2 right = Align && motion != Vec2(0) ? Unit(motion) : Along(particle.Rotation);
  const float half_width = particle.Size * particle.Scale * Grow.Evaluate(progress) / 2;
  const float aspect = look.Picture != nullptr ? look.Picture->Size().y / look.Picture->Size().x : 1;
  // The cosine narrows the sprite as if it turned: at a `Flip` of 1 it is edge-on after 0.25
  // seconds and mirrored after 0.5. `Age` stands still during a journey, so the sum is the time
  // lived.
  look.Right = right * half_width * std::cos(2 * Pi * particle.Flip * (particle.Age + particle.Journey));
  look.Up = LeftOf(right) * half_width * aspect;
  return look;
}

}  // namespace Pellmar::Engine
