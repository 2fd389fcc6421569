/*
 * Drapes a flat figure over a canvas by casting its vertices along one direction. Target gathers
 * the canvas triangles that may be hit; Drape lands each vertex on them, then splits triangles at
 * edges that the canvas pokes through. Splitting stops at a depth and at an edge length, so a last
 * step lifts the finished decal along its normals to make up for remaining sag. Target points into
 * the canvas, which must stay unchanged until the projection is done.
 */
#include "engine/model/decal.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace Pellmar::Engine::Modelling {
namespace {

/// How far a decal floats above what it covers.
constexpr float Lift = 0.008F;
constexpr float ShortestSplit = 0.16F;

/// The triangles that face a figure and lie in its shadow.
class Target {
 public:
  Target(const Surface& figure, Vec3 direction, std::span<const Surface> canvas) : direction_(direction) {
    // A nearly vertical direction takes Right as its helper, since its cross product with Up would
    // be close to zero and could not be normalised reliably.
    const Vec3 right =
        glm::normalize(glm::cross(direction, std::abs(direction.y) < 0.9F ? Direction::Up : Direction::Right));
    const Vec3 up = glm::cross(direction, right);
    const auto flat = [&](const Surface::Vertex& v) {
      return Vec2(glm::dot(v.Position, right), glm::dot(v.Position, up));
    };
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const auto& vertex : figure.Vertices) {
      min = glm::min(min, flat(vertex));
      max = glm::max(max, flat(vertex));
    }
    for (const Surface& surface : canvas) {
      for (const auto& triangle : surface.Triangles) {
        const Face face{&surface.Vertices[triangle[0]], &surface.Vertices[triangle[1]], &surface.Vertices[triangle[2]]};
        const Vec2 a = flat(*face.A), b = flat(*face.B), c = flat(*face.C);
        // Compares bounding boxes across the direction; Land makes the exact test. A figure from 0
        // to 1 and a triangle from 0.8 to 3 overlap by 0.2, while a triangle from 1.5 gives -0.5
        // and is dropped.
        const Vec2 overlap = glm::min(max, glm::max(a, glm::max(b, c))) - glm::max(min, glm::min(a, glm::min(b, c)));
        if (overlap.x >= 0 && overlap.y >= 0) faces_.push_back(face);
      }
    }
  }

  /// The vertex moved onto the nearest triangle, with that one's normal.
  std::optional<Surface::Vertex> Land(const Surface::Vertex& vertex) const {
    constexpr float Slack = 1e-4F;
    std::optional<Surface::Vertex> landed;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& [a, b, c] : faces_) {
      const Vec3 ab = b->Position - a->Position;
      const Vec3 ac = c->Position - a->Position;
      const Vec3 across = glm::cross(direction_, ac);
      const float facing = glm::dot(ab, across);
      // Drops triangles that face away from the cast, and edge-on ones, for which the divisions
      // below would be by zero.
      if (facing <= 0) continue;
      const Vec3 offset = vertex.Position - a->Position;
      const Vec3 along = glm::cross(offset, ab);
      const float u = glm::dot(offset, across) / facing;
      const float v = glm::dot(direction_, along) / facing;
      const float distance = glm::dot(ac, along) / facing;
      // The distance is signed and the smallest wins, even below zero. Sag needs that, because a
      // point on a chord beneath the canvas has to move back against the direction.
      if (u < -Slack || v < -Slack || u + v > 1 + Slack || distance >= nearest) continue;
      nearest = distance;
      landed = vertex;
      landed->Position += direction_ * distance;
      landed->Normal = glm::normalize((1 - u - v) * a->Normal + u * b->Normal + v * c->Normal);
    }
    return landed;
  }

 private:
  struct Face {
    const Surface::Vertex* A;
    const Surface::Vertex* B;
    const Surface::Vertex* C;
  };

  Vec3 direction_;
  std::vector<Face> faces_;
};

class Drape {
 public:
  Drape(const Target& target, float tolerance) : target_(target), tolerance_(tolerance) {}

  Surface Run(const Surface& figure) {
    std::vector<std::optional<uint32_t>> landed;
    for (const auto& vertex : figure.Vertices) {
      const auto hit = target_.Land(vertex);
      landed.push_back(hit ? std::optional(result_.Add(*hit)) : std::nullopt);
    }
    for (const auto& [a, b, c] : figure.Triangles) {
      // A triangle with a corner that missed is dropped whole, not clipped.
      if (landed[a] && landed[b] && landed[c]) Cover({*landed[a], *landed[b], *landed[c]}, 0);
    }
    Raise();
    return std::move(result_);
  }

 private:
  /// How far the canvas stands out over a point of the decal.
  float Sag(Vec3 point) const {
    // Positive where the canvas stands above the point along its normal, negative where it dips
    // below.
    const auto hit = target_.Land({point, {}, {}});
    return hit ? glm::dot(hit->Position - point, hit->Normal) : 0;
  }

  Vec3 At(uint32_t index) const { return result_.Vertices[index].Position; }

  /// The vertex in the middle of an edge that sags too much; the triangles on both sides get the same one.
  std::optional<uint32_t> Middle(uint32_t a, uint32_t b) {
    // The key ignores the edge's direction, so (3, 7) and (7, 3) share one entry. An empty entry
    // records that the edge stays whole.
    const auto [entry, is_new] = middles_.try_emplace(std::minmax(a, b));
    if (!is_new || glm::distance(At(a), At(b)) < ShortestSplit) return entry->second;
    Surface::Vertex middle = result_.Vertices[a];
    middle.Position = (At(a) + At(b)) / 2.0F;
    // A sag above the tolerance implies a hit, as a miss gives 0, so the second Land from the same
    // point has a value.
    if (Sag(middle.Position) > tolerance_) entry->second = result_.Add(*target_.Land(middle));
    return entry->second;
  }

  void Cover(Surface::Triangle triangle, int depth) {
    constexpr int DeepestSplit = 6;
    const auto length = [&](size_t i) { return glm::distance(At(triangle[i]), At(triangle[(i + 1) % 3])); };
    std::array<size_t, 3> edges{0, 1, 2};
    // Trying the longest edge first keeps slivers rare. With six levels of halving, one triangle
    // becomes 64 at most.
    std::ranges::stable_sort(edges, std::greater(), length);
    for (const size_t i : edges) {
      const uint32_t a = triangle[i], b = triangle[(i + 1) % 3], c = triangle[(i + 2) % 3];
      const auto middle = depth < DeepestSplit ? Middle(a, b) : std::nullopt;
      if (!middle) continue;
      Cover({a, *middle, c}, depth + 1);
      Cover({*middle, b, c}, depth + 1);
      return;
    }
    result_.AddTriangle(triangle[0], triangle[1], triangle[2]);
  }

  /// Lifts the whole decal by its worst sag, so that nothing shows through it.
  void Raise() {
    float sag = 0;
    for (const auto& [a, b, c] : result_.Triangles) {
      // Samples are doubled here and halved below: the edge middles, and the centre as a third of
      // the corners' sum.
      for (const Vec3& sample : {At(a) + At(b), At(b) + At(c), At(c) + At(a), (At(a) + At(b) + At(c)) * (2.0F / 3)}) {
        sag = std::max(sag, Sag(sample / 2.0F));
      }
    }
    // The cap stops one bad spot from lifting the whole decal far: at a tolerance of 0.02, a sag
    // of 0.05 gives 0.008 + 0.04.
    for (auto& vertex : result_.Vertices) vertex.Position += vertex.Normal * (Lift + std::min(sag, 2 * tolerance_));
  }

  const Target& target_;
  float tolerance_;
  Surface result_;
  std::map<std::pair<uint32_t, uint32_t>, std::optional<uint32_t>> middles_;
};

}  // namespace

Surface ProjectDecal(const Surface& figure, Vec3 direction, std::span<const Surface> canvas, float tolerance) {
  const Target target(figure, direction, canvas);
  return Drape(target, tolerance).Run(figure);
}

}  // namespace Pellmar::Engine::Modelling
