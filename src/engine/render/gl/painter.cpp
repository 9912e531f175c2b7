/*
 * Turns draw items into GL calls. DrawShaded derives a shader variant and all fixed state from the
 * material, while DrawFlat leaves the state to its caller; both end in DrawPlaced, which sets the
 * transform, binds the mesh and draws. SetView has to come before the items of a view, since it
 * supplies the uniform block and the fog colour that materials fade to.
 */
#include "engine/render/gl/painter.h"

namespace engine::gl {
namespace {

constexpr std::string_view kMeshShader = "mesh.glsl";

uint32_t FeaturesOf(const Material& material, bool shadowed) {
  uint32_t features = 0;
  if (material.texture) features |= kTextured;
  if (material.lit) features |= kLit;
  // Shadows only dim light, so an unlit material does not get a shadowed variant.
  if (material.lit && shadowed) features |= kShadowed;
  if (material.blend == Blend::Cutout) features |= kCutout;
  if (material.dissolve > 0) features |= kDissolved;
  if (material.transparent()) features |= kPremultiplied;
  if (!material.surface.perVertex.empty()) features |= kPaintVertices;
  if (!material.surface.perPixel.empty()) features |= kPaintPixels;
  return features;
}

uint32_t FeaturesOf(const DrawItem& item) { return item.bones.empty() ? 0u : kSkinned; }

}  // namespace

void Painter::SetView(const ViewUniforms& view) {
  // This also binds the buffer to the general target, which the next line fills. Uniform blocks
  // read binding 0 unless told otherwise.
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer_);
  glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
  fogColor_ = view.fogColor;
}

void Painter::DrawShaded(const DrawItem& item, bool shadowed) {
  const Material& material = *item.material;
  const Program& program =
      programs.Use(kMeshShader, FeaturesOf(material, shadowed) | FeaturesOf(item), material.surface);
  SetBlend(material.blend);
  // Transparent items leave depth unwritten, so they do not hide what is drawn after them. With
  // the test off, GL writes no depth either.
  SetDepth(!material.throughWalls, !material.transparent());
  Switch(GL_CULL_FACE, !material.twoSided);
  SetMaterial(program, material);
  SetProperties(program, material);
  DrawPlaced(program, item, false);
}

void Painter::DrawFlat(const DrawItem& item, Color color, Vec2 outlineWidth) {
  const bool swells = outlineWidth.x > 0;
  const Program& program = programs.Use(kMeshShader, kFlat | FeaturesOf(item) | (swells ? kHull : 0u));
  program.Set("uColor", color);
  program.Set("uOutlineWidth", outlineWidth);
  DrawPlaced(program, item, swells);
}

void Painter::SetMaterial(const Program& program, const Material& material) {
  program.Set("uColor", material.color);
  program.Set("uEmission", Vec3(material.emission.r, material.emission.g, material.emission.b));
  program.Set("uUvTransform", Vec4(material.textureScale, material.textureOffset));
  program.Set("uFinish", Vec4(material.rim, material.fogged, 0, 0));
  // Fading must end in a colour that changes nothing: adding black or multiplying by white leaves
  // the picture as it was. Other blends fade into the fog.
  program.Set("uFadeTo", material.blend == Blend::Additive   ? kBlack
                         : material.blend == Blend::Multiply ? kWhite
                                                             : fogColor_);
  if (material.dissolve > 0) program.Set("uDissolve", material.dissolve);
  if (material.texture) assets.Bind(material.texture, kMainUnit);
}

void Painter::SetProperties(const Program& program, const Material& material) {
  // Starts past the units for the main texture, shadow map and depth, so a surface's own textures
  // do not displace them.
  int unit = kFirstPropertyUnit;
  for (const Program::Uniform& property : program.properties()) {
    const Vec4 value = material.GetVector(property.name);
    switch (property.type) {
      case GL_FLOAT: glUniform1f(property.location, value.x); break;
      case GL_FLOAT_VEC2: glUniform2fv(property.location, 1, &value.x); break;
      case GL_FLOAT_VEC3: glUniform3fv(property.location, 1, &value.x); break;
      case GL_FLOAT_VEC4: glUniform4fv(property.location, 1, &value.x); break;
      case GL_SAMPLER_2D:
        // A texture the material does not set reads as clear.
        assets.Bind(material.GetTexture(property.name), unit, kClear);
        glUniform1i(property.location, unit++);
    }
  }
}

void Painter::DrawPlaced(const Program& program, const DrawItem& item, bool withHull) {
  if (item.bones.empty()) {
    // The last row of a placement is constant, so three rows of four are enough.
    const glm::mat3x4 rows = Rows(item.matrix);
    glUniformMatrix3x4fv(program.Find("uModel"), 1, false, &rows[0].x);
  } else {
    // GL lists an array uniform under the name of its first element.
    glUniformMatrix3x4fv(program.Find("uBones[0]"), item.bones.size(), false, &item.bones[0][0].x);
  }
  // Clockwise triangles face front. A mirroring matrix, such as scale (-1, 1, 1) with determinant
  // -1, reverses them, and culling would then remove the wrong side.
  glFrontFace(glm::determinant(Mat3(item.matrix)) < 0 ? GL_CCW : GL_CW);
  assets.Bind(item.mesh, withHull);
  DrawRun(item.run);
}

void Painter::DrawRun(SubMesh run) {
  glDrawElements(GL_TRIANGLES, run.count, GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(run.first * sizeof(uint32_t)));
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(run.count / 3);
}

void Painter::DrawVertices(int first, int count) {
  glDrawArrays(GL_TRIANGLES, first, count);
  ++stats.drawCalls;
  stats.triangles += count / 3;
}

void Painter::SetBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Opaque && blend != Blend::Cutout);
  if (blend == Blend::Alpha) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (blend == Blend::Additive) glBlendFunc(GL_ONE, GL_ONE);
  // Gives dst * (src + 1 - alpha). Colour 0.5 at alpha 0.5 arrives as 0.25 and leaves 0.75 of the
  // picture; alpha 0 leaves it whole.
  if (blend == Blend::Multiply) glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
}

void Painter::SetDepth(bool tests, bool writes) {
  Switch(GL_DEPTH_TEST, tests);
  glDepthMask(writes);
}

}  // namespace engine::gl
