#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/material.h"

namespace engine::gl {

// Each is a macro that the shader files test.
enum Feature : uint32_t {
  kSkinned = 1 << 0,
  kTextured = 1 << 1,
  kLit = 1 << 2,
  kShadowed = 1 << 3,
  kCutout = 1 << 4,
  kPremultiplied = 1 << 5,
  kPaintVertices = 1 << 6,
  kPaintPixels = 1 << 7,
  kFlat = 1 << 8,
  kHull = 1 << 9,
  kDissolved = 1 << 10,
};

// One shader file compiled with some features. A failure to compile is a fault, and draws nothing.
class Program {
 public:
  struct Uniform {
    std::string name;
    GLint location;
    GLenum type;
  };

  Program(std::string_view file, uint32_t features, const Surface& surface);
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(name_); }

  void Use() const { glUseProgram(name_); }
  GLint Find(std::string_view uniform) const;  // -1, which every setter ignores, when it is unused.
  const std::vector<Uniform>& properties() const { return properties_; }  // Those a surface declared.

  void Set(std::string_view uniform, float value) const { glUniform1f(Find(uniform), value); }
  void Set(std::string_view uniform, Vec2 value) const { glUniform2fv(Find(uniform), 1, &value.x); }
  void Set(std::string_view uniform, Vec3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
  void Set(std::string_view uniform, Vec4 value) const { glUniform4fv(Find(uniform), 1, &value.x); }
  void Set(std::string_view uniform, Color c) const { Set(uniform, Vec4(c.r, c.g, c.b, c.a)); }
  void Set(std::string_view uniform, const Mat4& m) const {
    glUniformMatrix4fv(Find(uniform), 1, false, &m[0].x);
  }

 private:
  void AddStage(GLenum stage, const std::string& source);
  void ListUniforms();

  GLuint name_ = glCreateProgram();
  std::vector<Uniform> uniforms_;
  std::vector<Uniform> properties_;
};

class Programs {
 public:
  // Compiles it the first time.
  const Program& Use(std::string_view file, uint32_t features = 0, const Surface& surface = {});

 private:
  std::map<std::tuple<uint32_t, std::string_view, const char*, const char*>, Program> programs_;
  const Program* current_ = nullptr;
};

}  // namespace engine::gl
