/*
 * Compiles shader variants on demand and keeps them. Programs::Use looks a variant up by file,
 * features and surface, builds it if it is new, and makes it current. Building joins the macros,
 * the shared view code, the surface's code and the file into one source per stage, then lists the
 * linked uniforms, so that setters find locations without asking the driver.
 */
#include "engine/render/gl/program.h"

#include "engine/render/shader_files.h"
#include "engine/scene/log.h"

namespace engine::gl {
namespace {

// In the order of the Feature bits: kLit is 1 << 2, so LIT stands at index 2. A new feature needs
// its entry at the same place in both.
constexpr const char* kFeatureMacros[] = {
    "SKINNED",        "TEXTURED",     "LIT",  "SHADOWED", "CUTOUT",   "PREMULTIPLIED",
    "PAINT_VERTICES", "PAINT_PIXELS", "FLAT", "HULL",     "DISSOLVED"};

std::string Source(bool vertex, std::string_view file, uint32_t features, const Surface& surface) {
  // The version has to be the first line of a shader.
  std::string source =
      "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
  source += vertex ? "#define VERTEX\n#define VARYING out\n" : "#define VARYING in\n";
  for (size_t bit = 0; bit < std::size(kFeatureMacros); ++bit) {
    if (features >> bit & 1) source += Format("#define {}\n", kFeatureMacros[bit]);
  }
  source += embedded::EngineShader("view.glsl");
  // Placed between the two files, so it can use what the view declares and the shader file can
  // call it.
  source += vertex ? surface.perVertex : surface.perPixel;
  return source += embedded::EngineShader(file);
}

}  // namespace

Program::Program(std::string_view file, uint32_t features, const Surface& surface) {
  AddStage(GL_VERTEX_SHADER, Source(true, file, features, surface));
  AddStage(GL_FRAGMENT_SHADER, Source(false, file, features, surface));
  glLinkProgram(name_);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char problem[1024] = "";
    glGetProgramInfoLog(name_, sizeof problem, nullptr, problem);
    LogFault("The shader {} does not link: {}", file, problem);
    // The uniform lists stay empty, so Find gives -1 for every name. The program is still kept, so
    // the fault is logged once per variant.
    return;
  }
  ListUniforms();
  // glUniform writes to the current program. These two units stay the same, so they are set once
  // here.
  Use();
  glUniform1i(Find("uShadowMap"), kShadowUnit);
  glUniform1i(Find("uDepth"), kDepthUnit);
}

void Program::AddStage(GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char problem[1024] = "";
    glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
    LogFault("A shader does not compile: {}", problem);
  }
  glAttachShader(name_, shader);
  // Only marks it; the shader lives as long as the program it is attached to.
  glDeleteShader(shader);
}

void Program::ListUniforms() {
  GLint count = 0;
  glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[128] = "";
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(name_, i, sizeof name, nullptr, &size, &type, name);
    const GLint location = glGetUniformLocation(name_, name);
    // A leading underscore marks a surface's property, which Painter::SetProperties fills from the
    // material. Find does not see those.
    if (location >= 0) (name[0] == '_' ? properties_ : uniforms_).push_back({name, location, type});
  }
}

GLint Program::Find(std::string_view uniform) const {
  const auto found = std::ranges::find(uniforms_, uniform, &Uniform::name);
  return found == uniforms_.end() ? -1 : found->location;
}

const Program& Programs::Use(std::string_view file, uint32_t features, const Surface& surface) {
  const Program& program =
      programs_
          .try_emplace({features, file, surface.perVertex.data(), surface.perPixel.data()}, file, features,
                       surface)
          .first->second;
  // Relies on other code not switching programs behind its back. Map entries do not move, so the
  // pointer stays good.
  if (current_ != &program) program.Use();
  return *(current_ = &program);
}

}  // namespace engine::gl
