#include "engine/gl/geometry.h"

#include <array>
#include <utility>

#include "engine/gl/display.h"
#include "engine/gl/gl.h"

namespace Pellmar::Engine {
namespace {

/// GL takes offsets into a buffer in the guise of pointers.
const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

GLuint CreateAttributeBuffer(const VertexLayout& layout, GLuint divisor) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  for (const Attribute& attribute : layout.Attributes) {
    const bool bytes = attribute.Kind == Attribute::Type::NormalizedByte;
    glEnableVertexAttribArray(attribute.Location);
    glVertexAttribPointer(attribute.Location, attribute.Components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                          static_cast<GLsizei>(layout.Stride), BufferOffset(attribute.Offset));
    glVertexAttribDivisor(attribute.Location, divisor);
  }
  return buffer;
}

void Fill(GLenum target, GLuint buffer, std::span<const std::byte> data) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(data.size()), data.data(), GL_DYNAMIC_DRAW);
}

/// Software GL sorts triangles into tiles on this thread and fills the tiles on its others, and holds all that it has
/// sorted until it is filled: some 400 bytes a triangle, which came to over 20 MB in a crowded frame, as sorting runs
/// ahead of filling. So every so many triangles it is told to begin filling, after what it was told to begin before
/// has been filled: no more than two batches are held.
constexpr int TrianglesPerBatch = 10000;

struct Batches {
  const Display* Owner = nullptr;
  int Triangles = 0;
  /// Passed once the batch before has been filled.
  GLsync Previous = nullptr;
};

Batches& TheBatches() {
  static Batches batches;
  return batches;
}

void CountDraw(std::size_t indices) {
  const auto triangles = static_cast<int>(indices / 3);
  ++DrawStats::Current().DrawCalls;
  DrawStats::Current().Triangles += triangles;
  Batches& batches = TheBatches();
  if (batches.Owner != Display::Current()) batches = {.Owner = Display::Current()};
  batches.Triangles += triangles;
  if (batches.Triangles < TrianglesPerBatch) return;
  batches.Triangles = 0;
  if (!IsSoftwareGl()) return;
  if (batches.Previous != nullptr) {
    glClientWaitSync(batches.Previous, 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(batches.Previous);
  }
  batches.Previous = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
}

}  // namespace

void EndBatches() {
  Batches& batches = TheBatches();
  if (batches.Previous != nullptr && batches.Owner == Display::Current()) glDeleteSync(batches.Previous);
  batches = {.Owner = Display::Current()};
}

DrawStats& DrawStats::Current() {
  static DrawStats stats;
  return stats;
}

Geometry::Geometry(VertexLayout vertex, VertexLayout instance)
    : vertex_(std::move(vertex)), instance_(std::move(instance)) {}

Geometry::~Geometry() {
  if (array_ == 0 || !Display::Current()) return;
  const std::array buffers{vertices_, indices_, instances_};
  glDeleteBuffers(buffers.size(), buffers.data());
  glDeleteVertexArrays(1, &array_);
}

void Geometry::Create() {
  glGenVertexArrays(1, &array_);
  glBindVertexArray(array_);
  glGenBuffers(1, &indices_);
  vertices_ = CreateAttributeBuffer(vertex_, 0);
  if (instance_.Stride != 0) instances_ = CreateAttributeBuffer(instance_, 1);
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
  if (array_ == 0) Create();
  glBindVertexArray(array_);
  Fill(GL_ARRAY_BUFFER, vertices_, vertices);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, std::as_bytes(indices));
  index_count_ = indices.size();
}

void Geometry::Draw(std::size_t first_index, std::size_t index_count) const {
  if (index_count == 0) return;
  glBindVertexArray(array_);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(index_count), GL_UNSIGNED_INT,
                 BufferOffset(first_index * sizeof(std::uint32_t)));
  CountDraw(index_count);
}

void Geometry::DrawInstances(std::span<const std::byte> instances) const {
  if (index_count_ == 0 || instances.empty()) return;
  const std::size_t count = instances.size() / instance_.Stride;
  glBindVertexArray(array_);
  Fill(GL_ARRAY_BUFFER, instances_, instances);
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(index_count_), GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(count));
  CountDraw(index_count_ * count);
}

void DrawFullScreen() {
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  CountDraw(3);
}

}  // namespace Pellmar::Engine
