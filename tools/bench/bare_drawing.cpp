/*
 * Draws a heap of models and a floor straight through GL in two passes: depth as seen from the
 * light into a shadow map, then the lit picture, multisampled and resolved. The constructor
 * uploads each distinct model once; Draw refills the pose buffers and draws the models instanced.
 * The helpers rely on GL's current bindings, so order matters: vertex array before buffers, buffer
 * before attributes, framebuffer before attachment.
 */
#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "bench/bare_loop.h"
#include "engine/model/model.h"

namespace Pellmar::Bench {

using namespace Engine;

namespace {

constexpr int ShadowSize = 1024;
constexpr float FloorReach = 30;
// A mat4 attribute takes four locations in a row, so the pose fills 3 to 6. This must agree with
// the layout in Inputs, and Point advances locations from here on once per instance.
constexpr GLuint PoseLocation = 3;

constexpr const char* Inputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 tint;
layout(location = 3) in mat4 pose;
uniform mat4 light, camera;)";

constexpr const char* ShadowVertex = "void main() { gl_Position = light * (pose * vec4(position, 1.0)); }";
constexpr const char* ShadowFragment = "void main() {}";
// The light's projection is orthographic, so w stays 1 and no division is needed before -1..1 is
// mapped to 0..1. Depth gets 0.497 instead of 0.5: the 0.003 taken off, 0.18 of the light's 60
// units, keeps lit surfaces from shadowing themselves.
constexpr const char* LitVertex = R"(
out vec3 n, albedo, place;
void main() {
  vec4 world = pose * vec4(position, 1.0);
  n = mat3(pose) * normal;
  albedo = tint;
  place = (light * world).xyz * 0.5 + vec3(0.5, 0.5, 0.497);
  gl_Position = camera * world;
})";
constexpr const char* LitFragment = R"(
uniform highp sampler2DShadow shadows;
in vec3 n, albedo, place;
out vec4 color;
void main() {
  float key = max(dot(normalize(n), vec3(-0.3, 0.87, 0.4)), 0.0) * texture(shadows, place);
  color = vec4(albedo * (0.4 + 0.7 * key) + pow(key, 32.0) * 0.3, 1.0);
})";

GLuint BuildProgram(const char* vertex, const char* fragment) {
  const GLuint program = glCreateProgram();
  const auto attach = [&](GLenum stage, const char* inputs, const char* body) {
    const std::array source{"#version 300 es\nprecision highp float;\n", inputs, body};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, source.size(), source.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  };
  attach(GL_VERTEX_SHADER, Inputs, vertex);
  attach(GL_FRAGMENT_SHADER, "", fragment);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // A shader that failed to compile also fails the link, so this one check covers both stages.
  if (linked == GL_FALSE) throw std::runtime_error("The bare loop's shaders are broken");
  return program;
}

template <class T>
GLuint NewBuffer(GLenum target, const std::vector<T>& contents) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(target, buffer);
  glBufferData(target, contents.size() * sizeof(T), contents.data(), GL_STATIC_DRAW);
  return buffer;
}

void Point(GLuint location, int floats, GLsizei stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
  glVertexAttribDivisor(location, location >= PoseLocation ? 1 : 0);
}

/// Answers the vertex array and its buffer of poses.
std::pair<GLuint, GLuint> Upload(const MeshData& mesh) {
  GLuint array = 0;
  glGenVertexArrays(1, &array);
  glBindVertexArray(array);
  NewBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.Indices);
  NewBuffer(GL_ARRAY_BUFFER, mesh.Vertices);
  for (GLuint i = 0; i < PoseLocation; ++i) Point(i, 3, sizeof(MeshVertex), i * sizeof(Vec3));
  // One identity pose: the floor keeps it, while Draw replaces it for the models.
  const GLuint poses = NewBuffer(GL_ARRAY_BUFFER, std::vector{Mat4(1)});
  for (GLuint i = 0; i < 4; ++i) Point(PoseLocation + i, 4, sizeof(Mat4), i * sizeof(Vec4));
  return {array, poses};
}

GLuint Attach(GLenum attachment, GLenum format, int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
  return texture;
}

/// Clears the bound target and starts the program.
void Begin(GLuint program, const Mat4& camera) {
  // Both passes take this same matrix, without which their depths could not be compared. The eye
  // is some 30 units from the origin, which puts the origin midway through the depth of 60.
  // LitFragment's light direction is this eye position scaled to about length 1.
  const Mat4 light = glm::orthoLH_NO(-20.0F, 20.0F, -20.0F, 20.0F, 0.0F, 60.0F) *
                     glm::lookAtLH(Vec3(-9, 26, 12), Vec3(0), Direction::Forward);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glUseProgram(program);
  glUniformMatrix4fv(glGetUniformLocation(program, "light"), 1, GL_FALSE, glm::value_ptr(light));
  glUniformMatrix4fv(glGetUniformLocation(program, "camera"), 1, GL_FALSE, glm::value_ptr(camera));
}

}  // namespace

BareDrawing::BareDrawing(const Heap& heap, int width, int height)
    : shadow_program_(BuildProgram(ShadowVertex, ShadowFragment)), lit_program_(BuildProgram(LitVertex, LitFragment)) {
  for (const Heap::Item& item : heap.Items) {
    // Counted before the duplicate check: three items of one 100-triangle model add 300 but upload
    // once. The floor is not counted.
    triangles_ += item.Shape->Mesh().TriangleCount();
    if (std::ranges::count(meshes_, item.Shape, &Mesh::Shape) > 0) continue;
    const auto [array, poses] = Upload(item.Shape->Mesh());
    meshes_.push_back({item.Shape, array, poses, static_cast<int>(item.Shape->Mesh().Indices.size())});
  }
  const float r = FloorReach;
  // Wound clockwise as seen from above, to match the GL_CW front face in Draw.
  const auto [array, poses] = Upload({{{{-r, 0, -r}}, {{-r, 0, r}}, {{r, 0, r}}, {{r, 0, -r}}}, {0, 1, 2, 0, 2, 3}});
  floor_ = {nullptr, array, poses, 6};

  samples_.Resize(width, height);
  picture_.Resize(width, height);

  glGenFramebuffers(1, &shadow_target_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadow_target_);
  shadow_texture_ = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, ShadowSize, ShadowSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // A sampler2DShadow needs the comparison mode, and a depth texture may be filtered linearly only
  // with it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void BareDrawing::DrawMeshes() const {
  for (const Mesh& mesh : meshes_) {
    glBindVertexArray(mesh.Array);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.Indices, GL_UNSIGNED_INT, nullptr, mesh.Instances);
  }
}

// Items are matched to meshes by model pointer, so a model that the constructor's heap lacked is
// not drawn, and a mesh without items gets 0 instances.
void BareDrawing::Draw(const Heap& heap) {
  for (Mesh& mesh : meshes_) {
    std::vector<Mat4> poses;
    for (const Heap::Item& item : heap.Items) {
      if (item.Shape == mesh.Shape) poses.push_back(item.Pose);
    }
    mesh.Instances = static_cast<int>(poses.size());
    glBindBuffer(GL_ARRAY_BUFFER, mesh.Poses);
    glBufferData(GL_ARRAY_BUFFER, poses.size() * sizeof(Mat4), poses.data(), GL_DYNAMIC_DRAW);
  }
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  // glClear obeys the depth mask, so it must be on before Begin.
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);

  glBindFramebuffer(GL_FRAMEBUFFER, shadow_target_);
  glViewport(0, 0, ShadowSize, ShadowSize);
  Begin(shadow_program_, heap.ViewProjection);
  DrawMeshes();

  samples_.Bind();
  Begin(lit_program_, heap.ViewProjection);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadow_texture_);
  DrawMeshes();
  glBindVertexArray(floor_.Array);
  // Not instanced, so the pose attributes stay at their first entry, the identity. The floor is
  // drawn in this pass alone: it takes shadows but casts none.
  glDrawElements(GL_TRIANGLES, floor_.Indices, GL_UNSIGNED_INT, nullptr);
  samples_.CopyColorTo(picture_);
  glFinish();
  glDisable(GL_CULL_FACE);
}

}  // namespace Pellmar::Bench
