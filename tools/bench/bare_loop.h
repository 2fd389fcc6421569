#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/gl/render_target.h"
#include "engine/physics/physics.h"

namespace Pellmar::Engine {
class Model;
}

namespace Pellmar::Bench {

/// What the bare loops are told of the scene.
struct Heap {
  struct Item {
    const Engine::Model* Shape;
    Engine::Mat4 Pose;
  };

  std::vector<Item> Items;
  std::vector<Engine::Bounds> Walls;
  Engine::Vec3 Gravity;
  Engine::Mat4 ViewProjection;

  static Heap OfScene();
  /// The same items, walls and gravity, the items dropped plainly: as they are turned, in a grid that spans the floor
  /// between the walls, far enough apart that none overlaps another, layer on layer from the floor up.
  Heap PlainDrop() const;
};

/// The heap as hulls in a Bullet world of default settings.
class BarePhysics {
 public:
  explicit BarePhysics(const Heap& heap);
  ~BarePhysics();
  void Step();
  /// Follows the game's gravity, which a level eases from its drop's to its own.
  void SetGravity(Engine::Vec3 gravity);
  Engine::Physics::Pairs MovingPairs() const;

 private:
  struct World;
  std::unique_ptr<World> world_;
};

/// The heap in plain GL: instanced, with a shadow map and a floor, and no interface. It draws into a multisampled
/// target of the kind the game's frame uses, which it then resolves, since the game's edges are anti-aliased: with
/// software GL the samples double the processor time of drawing the heap.
class BareDrawing {
 public:
  BareDrawing(const Heap& heap, int width, int height);
  /// Takes the items' present poses and returns when GL has finished.
  void Draw(const Heap& heap);
  int Triangles() const { return triangles_; }

 private:
  struct Mesh {
    const Engine::Model* Shape;
    unsigned Array;
    unsigned Poses;
    int Indices;
    int Instances = 0;
  };

  void DrawMeshes() const;

  int triangles_ = 0;
  std::vector<Mesh> meshes_;
  Mesh floor_{};
  unsigned shadow_program_;
  unsigned lit_program_;
  unsigned shadow_texture_ = 0;
  unsigned shadow_target_ = 0;
  Engine::RenderTarget samples_{Engine::RenderTarget::Kind::Multisampled};
  Engine::RenderTarget picture_{Engine::RenderTarget::Kind::Plain};
};

}  // namespace Pellmar::Bench
