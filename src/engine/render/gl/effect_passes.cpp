/*
 * Draws the sky, decals, outlines and debug lines of one view through the painter. Each pass sets
 * the blend, depth and culling state that it relies on. Decals read back the depth already drawn,
 * so surfaces must be in the buffer before them, and outlines use the stencil to tell a silhouette
 * from its rim.
 */
#include "engine/render/gl/effect_passes.h"

#include "engine/render/debug_lines.h"
#include "engine/render/decal_projector.h"
#include "engine/render/outline.h"
#include "engine/render/quad.h"

namespace engine::gl {
namespace {

constexpr float kOutlineReferenceHeight = 720;

// A unit cube seen from inside, so that it still shows when the eye is within it.
MeshPtr MakeInnerBox() {
  auto box = std::make_shared<Mesh>();
  for (const Vec3& axis : {kRight, kLeft, kUp, kDown, kForward, kBack}) {
    // Shifting the components of an axis gives another axis at right angles to it: (1, 0, 0)
    // becomes (0, 0, 1).
    const Vec3 up(axis.y, axis.z, axis.x);
    AddQuad(*box, axis * 0.5f, Cross(up, axis) * 0.5f, up * 0.5f, kWhite);
  }
  return box;
}

Mat4 BoxOf(const DecalProjector& decal) {
  return MakeMatrix(decal.position(), decal.rotation(), decal.size * decal.object().scale());
}

void DrawDecal(Painter& painter, const View& view, const DecalProjector& decal) {
  static const MeshPtr box = MakeInnerBox();
  const Material& material = *decal.material;
  const Mat4 boxToClip = view.viewProjection * BoxOf(decal);
  // Takes window x, y and depth to clip space. In a picture 800 wide, x = 400 becomes 400 * 2 /
  // 800 - 1 = 0, and a depth of 0.5 becomes 0 too.
  const Mat4 pixelToClip = MakeMatrix(-kOne, kIdentity, {2.0f / view.size, 2});
  const Program& program = painter.programs.Use("decal.glsl");
  program.Set("uBoxToClip", boxToClip);
  // Inverted in doubles, because a projection with a distant far clip loses too many digits in
  // floats. The result puts a pixel with its depth into the box, which reaches from -0.5 to 0.5 on
  // each axis.
  program.Set("uPixelToBox", Mat4(glm::inverse(glm::dmat4(boxToClip)) * glm::dmat4(pixelToClip)));
  program.Set("uColor", material.color.WithAlpha(material.color.a * decal.opacity));
  // An opaque material is blended by alpha all the same, or the decal's opacity would have no
  // effect.
  Painter::SetBlend(material.transparent() ? material.blend : Blend::Alpha);
  painter.assets.Bind(material.texture, kMainUnit);
  painter.assets.Bind(box);
  painter.DrawRun(box->subMesh(0));
}

std::vector<DrawItem> OutlinedItems(const Outline& outline, const View& view) {
  std::vector<DrawItem> items;
  for (const Ref<Renderer>& renderer : outline.object().GetAllInChildren<Renderer>()) {
    if (renderer->isActiveAndEnabled() && view.Sees(renderer->object().layer(), renderer->bounds())) {
      AddItemsOf(*renderer, view.eye, items);
    }
  }
  // Particles, lines, sprites and lettering have no normals, and no silhouette worth a line.
  std::erase_if(items, [](const DrawItem& item) { return item.mesh->normals.empty(); });
  return items;
}

// Marks the silhouette in the stencil, then draws the swollen meshes wherever the mark is not.
void DrawOutline(Painter& painter, const View& view, const Outline& outline, int mark) {
  const std::vector<DrawItem> items = OutlinedItems(outline, view);
  // A pixel that passes is given the mark and then fails, so within one outline no pixel is drawn
  // twice, even where swollen meshes overlap.
  glStencilFunc(GL_NOTEQUAL, mark, 0xFF);
  // Marking ignores depth, so hidden parts of the silhouette are marked as well and get no rim
  // drawn over them.
  Painter::SetDepth(false, false);
  glColorMask(false, false, false, false);
  for (const DrawItem& item : items) painter.DrawFlat(item);
  glColorMask(true, true, true, true);
  Painter::SetDepth(!outline.throughWalls, false);
  // Clip space is 2 high, so a width of 3 becomes 2 * 3 / 720 = 0.0083: 3 pixels at a height of
  // 720, 6 at 1440. Height over width on x keeps the rim equally thick both ways.
  const Vec2 width = 2 * outline.width / kOutlineReferenceHeight * Vec2(view.size.y / view.size.x, 1);
  for (const DrawItem& item : items) painter.DrawFlat(item, outline.color, width);
}

}  // namespace

void DrawSky(Painter& painter, const View& view, const Atmosphere& atmosphere) {
  const Program& program = painter.programs.Use("sky.glsl");
  program.Set("uClipToWorld", Mat4(glm::inverse(glm::dmat4(view.viewProjection))));
  program.Set("uSkyTop", atmosphere.skyTop);
  program.Set("uSunDisc", atmosphere.sunDisc);
  Painter::SetBlend(Blend::Opaque);
  Painter::SetDepth(true, false);
  glDisable(GL_CULL_FACE);
  // No vertex array is needed, as the shader makes the three vertices by itself.
  glBindVertexArray(0);
  painter.DrawVertices(0, 3);
}

void DrawDecals(Painter& painter, const View& view) {
  std::vector<DecalProjector*> decals = DecalProjector::All();
  std::erase_if(decals, [&](const DecalProjector* decal) {
    return !decal->material ||
           !view.Sees(decal->object().layer(), Transformed({kZero, Vec3(0.5f)}, BoxOf(*decal)));
  });
  if (decals.empty()) return;
  // A depth texture cannot be sampled while it is being drawn to, hence the copy. One serves all
  // the decals, and none is made when no decal is in sight.
  BindTexture(kDepthUnit, view.buffer.CopyOfDepth());
  Painter::SetDepth(false, false);
  // With one side culled, a convex box covers a pixel only once and the decal is not blended
  // twice.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  for (const DecalProjector* decal : decals) DrawDecal(painter, view, *decal);
}

void DrawOutlines(Painter& painter, const View& view) {
  glEnable(GL_STENCIL_TEST);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glDisable(GL_CULL_FACE);
  Painter::SetBlend(Blend::Opaque);
  int drawn = 0;
  // Marks run from 1 to 255 and then start again at 1, so neighbouring outlines differ and 0 is
  // not used.
  for (const Outline* outline : Outline::All()) DrawOutline(painter, view, *outline, drawn++ % 0xFF + 1);
  glDisable(GL_STENCIL_TEST);
}

void DrawDebugLines(Painter& painter, const View& view) {
  constexpr float kHalfWidthAtOneMetre = 0.0015f;
  const auto& lines = Shared<DebugLines>().lines;
  if (lines.empty()) return;
  auto mesh = std::make_shared<Mesh>();
  for (const DebugLines::Line& line : lines) {
    const Vec3 middle = (line.from + line.to) * 0.5f, along = line.to - middle,
               away = middle - view.eye.position;
    // The quad's width lies at right angles to both the line and the view, so it faces the eye.
    // Scaling by distance keeps it equally thin on screen: at 10 metres the half width is 0.015.
    AddQuad(*mesh, middle, along, Normalized(Cross(away, along)) * Length(away) * kHalfWidthAtOneMetre,
            line.color);
  }
  const MaterialPtr material = Material::Unlit("Debug lines");
  material->throughWalls = true;
  painter.DrawShaded({mesh, mesh->subMesh(0), material.get()}, false);
}

}  // namespace engine::gl
