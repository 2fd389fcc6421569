/*
 * Turns one GLSL file into a linked GL program by pasting in its includes and compiling the text
 * twice, once for each stage. The constructor then keeps the location and type of the active
 * uniforms by name, so that `Set` needs only a map lookup. `Get` shares one program per name.
 * Uniform calls act on the program in use, so `Use` comes before `Set` and `ClearMaterialValues`.
 */
#include "engine/gl/shader.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/gl/gl.h"

namespace Pellmar::Engine {
namespace {

constexpr std::string_view Extension = ".glsl";
constexpr int MessageSize = 1024;

std::string PathOf(std::string_view name) {
  return fmt::format("Shaders/{}", name);
}

/// The file's text with its includes pasted in, each keeping its own line numbers.
std::string ReadSource(std::string_view name) {
  constexpr std::string_view Include = "#include \"";
  std::istringstream lines(Assets::ReadText(PathOf(name), Extension));
  std::string source = "#line 1\n";
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    if (line.starts_with(Include)) {
      const std::string included = line.substr(Include.size(), line.find(Extension) - Include.size());
      line = fmt::format("{}#line {}", ReadSource(included), number + 1);
    }
    source += line + '\n';
  }
  return source;
}

void AttachStage(GLuint program, GLenum stage, std::string_view name, const std::string& source) {
  const std::array<const char*, 3> pieces{"#version 300 es\nprecision highp float;\n",
                                          stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n",
                                          source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader: it lives on while attached, so its status can still be read below,
  // and it goes with the program.
  glDeleteShader(shader);

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return;
  std::array<char, MessageSize> message{};
  glGetShaderInfoLog(shader, MessageSize, nullptr, message.data());
  // Frees the attached stages too, so `BuildProgram` has nothing to clean up when this throws.
  glDeleteProgram(program);
  throw DataError(fmt::format("{}{}: {}", PathOf(name), Extension, message.data()));
}

GLuint BuildProgram(std::string_view name) {
  const std::string source = ReadSource(name);
  const GLuint program = glCreateProgram();
  AttachStage(program, GL_VERTEX_SHADER, name, source);
  AttachStage(program, GL_FRAGMENT_SHADER, name, source);
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return program;
  std::array<char, MessageSize> message{};
  glGetProgramInfoLog(program, MessageSize, nullptr, message.data());
  glDeleteProgram(program);
  throw DataError(fmt::format("{}{}: {}", PathOf(name), Extension, message.data()));
}

}  // namespace

Shader::Shader(std::string_view name) : program_(BuildProgram(name)) {
  GLint count = 0;
  glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    std::array<char, MessageSize> uniform{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program_, i, MessageSize, nullptr, &size, &type, uniform.data());
    // An array is listed by its first element, such as `Name[0]`, and must be set by that name.
    // Uniforms that the linker dropped do not appear.
    uniforms_[uniform.data()] = {glGetUniformLocation(program_, uniform.data()), type};
  }
}

const Shader& Shader::Get(std::string_view name) {
  static std::map<std::string, Shader, std::less<>> shaders;
  const auto found = shaders.find(name);
  // The class has no destructor, so the program outlives the temporary. Map entries stay put as
  // others join, so returned references last. A build that throws stores nothing, and the next
  // call tries again.
  return found != shaders.end() ? found->second : shaders.emplace(name, Shader(name)).first->second;
}

bool Shader::Exists(std::string_view name) {
  return Assets::Find(PathOf(name), Extension) != nullptr;
}

void Shader::Use() const {
  glUseProgram(program_);
}

void Shader::ClearMaterialValues() const {
  for (const auto& [name, uniform] : uniforms_) {
    if (!name.starts_with('_')) continue;
    if (uniform.Type == GL_FLOAT) glUniform1f(uniform.Location, 0);
    if (uniform.Type == GL_FLOAT_VEC4) glUniform4f(uniform.Location, 0, 0, 0, 0);
  }
}

// GL ignores a uniform call at location -1, which is what makes unknown names harmless.
int Shader::Location(std::string_view uniform) const {
  const auto found = uniforms_.find(uniform);
  return found != uniforms_.end() ? found->second.Location : -1;
}

void Shader::Set(std::string_view uniform, int value) const {
  glUniform1i(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, float value) const {
  glUniform1f(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, Vec2 value) const {
  glUniform2f(Location(uniform), value.x, value.y);
}

void Shader::Set(std::string_view uniform, Vec3 value) const {
  glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void Shader::Set(std::string_view uniform, Vec4 value) const {
  glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void Shader::Set(std::string_view uniform, const Mat4& value) const {
  // GLM stores matrices by column, as GL expects, so nothing is transposed.
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace Pellmar::Engine
