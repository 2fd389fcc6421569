#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Pellmar::Engine {

/// Where one shader attribute lies in a vertex or an instance.
struct Attribute {
  enum class Type { Float, NormalizedByte };
  int Location;
  int Components;
  std::size_t Offset;
  Type Kind = Type::Float;
};

struct VertexLayout {
  std::size_t Stride = 0;
  std::vector<Attribute> Attributes;
};

/// Indexed triangles on the GPU, optionally instanced. Constructing one needs no GL context; all else does.
class Geometry {
 public:
  explicit Geometry(VertexLayout vertex, VertexLayout instance = {});
  ~Geometry();
  Geometry(const Geometry&) = delete;
  Geometry& operator=(const Geometry&) = delete;

  void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

  /// Draws a range of the indices with the shader in use.
  void Draw(std::size_t first_index, std::size_t index_count) const;
  void Draw() const { Draw(0, index_count_); }
  /// Draws all triangles once for each record of `instances`.
  void DrawInstances(std::span<const std::byte> instances) const;

 private:
  void Create();

  VertexLayout vertex_;
  VertexLayout instance_;
  std::size_t index_count_ = 0;
  unsigned array_ = 0;
  unsigned vertices_ = 0;
  unsigned indices_ = 0;
  unsigned instances_ = 0;
};

/// Covers the viewport with one triangle, for a shader that includes FullScreen.glsl.
void DrawFullScreen();

/// Ends the frame's batches of triangles, which with software GL are filled as they come (see `CountDraw`). Once a
/// frame has been drawn.
void EndBatches();

/// What has been sent to GL since the frame began.
struct DrawStats {
  int DrawCalls = 0;
  int Triangles = 0;

  static DrawStats& Current();
};

}  // namespace Pellmar::Engine
