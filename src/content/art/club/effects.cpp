/*
 * Sets up the club's particle effects and decal pictures. The Add functions attach a child with a
 * ParticleSystem to the parent and return that system, so the caller can start it later. Pictures
 * are painted in code and wrapped in unlit materials by Picture. They are painted anew on each
 * call, so an effect is better added once and replayed than added for every use.
 */
#include "content/art/club/effects.h"

#include "content/art/painter.h"
#include "content/art/palette.h"

namespace content::effects {
namespace {

// Painter coordinates are fractions of the picture, not pixels, with y running upwards.
constexpr Vec2 kCentre{0.5f, 0.5f};

// Finishes the painter, so all drawing has to come before it. A temporary painter works because it
// lives until the whole calling expression ends. The material takes the texture's name.
MaterialPtr Picture(Painter& painter, Blend blend = Blend::Alpha) {
  const TexturePtr texture = painter.Finish();
  return Material::Unlit(texture->name, kWhite, texture, blend);
}

// White, so that a system's tints supply the colour.
MaterialPtr StarPicture() { return Picture(Painter("Star", 32, 32).Star(kCentre, 0.48f, 0.22f, 5, kWhite)); }

// A null material is handed on as it is; puffs, the water and flames use that.
ParticleSystem& AddParticles(SceneObject& parent, std::string name, const ParticleSettings& settings,
                             MaterialPtr material = nullptr, Vec3 position = kZero) {
  return parent.AddChild(std::move(name), position).Add<ParticleSystem>(settings, std::move(material));
}

}  // namespace

// The burst's size and one of its two tints are the caller's, and the spin goes either way.
ParticleSystem& AddStarBurst(SceneObject& parent, int count, Color color) {
  return AddParticles(parent, "Stars",
                      {.burst = count,
                       .duration = 0.1f,
                       .life = {0.4f, 0.8f},
                       .speed = {1.5f, 3.5f},
                       .size = {0.08f, 0.2f},
                       .spin = {-400, 400},
                       .gravity = 0.3f,
                       .drag = 0.9f,
                       .tints = {color, kWhite}},
                      StarPicture());
}

ParticleSystem& AddPuff(SceneObject& parent, Color color) {
  return AddParticles(parent, "Puff",
                      {.burst = 16,
                       .duration = 0.1f,
                       .life = {0.4f, 0.7f},
                       .speed = {1, 2.6f},
                       .size = {0.08f, 0.2f},
                       .gravity = 0.6f,
                       .tints = {color}});
}

// The scale stretches speed and size alike, so the cloud keeps its proportions: a scale of 2 gives
// speeds of 2 to 9 and sizes of 0.8 to 1.8. Life, count and endSize stay the same. Negative
// gravity makes the cloud rise, and the end colour's zero alpha fades it out.
ParticleSystem& AddFireball(SceneObject& parent, float scale) {
  return AddParticles(parent, "Fireball",
                      {.burst = 36,
                       .duration = 0.1f,
                       .life = {0.5f, 1},
                       .speed = {scale, 4.5f * scale},
                       .size = {0.4f * scale, 0.9f * scale},
                       .endSize = 1.8f,
                       .gravity = -0.15f,
                       .drag = 0.95f,
                       .startColor = Rgb(0xFFE680),
                       .endColor = Rgb(0xC03A20, 0),
                       .tints = {kWhite, Rgb(0xFF9A40), Rgb(0xFF6030)}});
}

ParticleSystem& AddBanknotes(SceneObject& parent) {
  Painter note("Banknote", 32, 32);
  // Particles are square, so the note fills just half the picture's height and the rest stays
  // transparent. It carries its own colours, hence no tints below.
  note.Rect(kCentre, {0.95f, 0.5f}, Rgb(0x58C96B), 0.05f).Disc(kCentre, 0.16f, Rgb(0xDFFBD9));
  return AddParticles(parent, "Banknotes",
                      {.burst = 28,
                       .duration = 0.1f,
                       .life = {1, 1.6f},
                       .speed = {1.5f, 3.5f},
                       .size = {0.16f, 0.24f},
                       .spin = {-300, 300},
                       .spread = 45,
                       .gravity = 0.4f,
                       .drag = 0.6f},
                      Picture(note));
}

// At 120 a second and lives of 0.25 to 0.4 s, roughly 30 to 48 drops are in the air. They travel
// between 1.75 and 3.6 units, so speed and life together set the jet's reach. It loops once
// started but, unlike AddFlame, does not ask to play on being enabled.
ParticleSystem& AddWaterJet(SceneObject& parent, Vec3 position) {
  return AddParticles(parent, "Water",
                      {.rate = 120,
                       .loops = true,
                       .life = {0.25f, 0.4f},
                       .speed = {7, 9},
                       .size = {0.02f, 0.04f},
                       .endSize = 5,
                       .direction = kForward,
                       .spread = 2.5f,
                       .gravity = 0.15f,
                       .startColor = Rgb(0x8FE0FF),
                       .endColor = Rgb(0xE0F8FF, 0.3f)},
                      nullptr, position);
}

ParticleSystem& AddNotes(SceneObject& parent, Vec3 position) {
  Painter note("Note", 32, 32);
  // A tilted-looking head low on the left, then a stem and flag in one path. White leaves the
  // colour to the tints.
  note.Oval({0.38f, 0.25f}, {0.2f, 0.15f}, kWhite)
      .Path({{0.53f, 0.27f}, {0.53f, 0.88f}, {0.8f, 0.66f}}, 0.1f, kWhite);
  return AddParticles(parent, "Notes",
                      {.rate = 26,
                       .loops = true,
                       .life = {0.5f, 0.8f},
                       .speed = {1.4f, 2.4f},
                       .size = {0.05f, 0.09f},
                       .endSize = 2.5f,
                       .direction = kForward,
                       .spread = 28,
                       .tints = {palette::kGold, Rgb(0xFF6FB5), Rgb(0x6FE3FF)}},
                      Picture(note), position);
}

// Speed and size follow the scale, while rate and life do not: a scale of 0.5 gives speeds of 1 to
// 2 from the same number of particles. As it plays on being enabled, switching its object on and
// off is enough to control it.
ParticleSystem& AddFlame(SceneObject& parent, Vec3 position, Vec3 direction, float scale) {
  return AddParticles(parent, "Flame",
                      {.rate = 70,
                       .loops = true,
                       .playsOnEnable = true,
                       .life = {0.25f, 0.5f},
                       .speed = {2 * scale, 4 * scale},
                       .size = {0.2f * scale, 0.36f * scale},
                       .endSize = 1.7f,
                       .direction = direction,
                       .spread = 14,
                       .startColor = Rgb(0xFFE97A),
                       .endColor = Rgb(0xFF4A20, 0)},
                      nullptr, position);
}

// A thin trickle of stars, born throughout a small volume rather than at a point so that it
// surrounds what it is attached to.
ParticleSystem& AddGlitter(SceneObject& parent) {
  return AddParticles(parent, "Glitter",
                      {.rate = 7,
                       .loops = true,
                       .playsOnEnable = true,
                       .speed = {0.1f, 0.3f},
                       .size = {0.04f, 0.09f},
                       .spin = {-90, 90},
                       .area = Vec3(0.16f),
                       .tints = {palette::kGold, kWhite}},
                      StarPicture());
}

// Accepted and refused marks differ in shape as well as in colour. The pale disc keeps the ink
// legible on a dark surface.
MaterialPtr StampMark(bool accepted) {
  const Color ink = accepted ? Rgb(0x17D957) : Rgb(0xFF2442);
  Painter mark("Stamp mark", 96, 96);
  mark.Disc(kCentre, 0.47f, kWhite.WithAlpha(0.85f)).Ring(kCentre, 0.42f, 0.09f, ink);
  // The middle point is the lowest, which makes a tick: a short stroke down, then a long one up.
  if (accepted) return Picture(mark.Path({{0.28f, 0.5f}, {0.44f, 0.33f}, {0.72f, 0.68f}}, 0.13f, ink));
  return Picture(
      mark.Line({0.32f, 0.32f}, {0.68f, 0.68f}, 0.13f, ink).Line({0.32f, 0.68f}, {0.68f, 0.32f}, 0.13f, ink));
}

// Off centre, so that a mark turned at random lands on a cheek or an eye.
MaterialPtr BruiseMark() {
  return Picture(Painter("Bruise", 48, 48).Glow({0.66f, 0.52f}, 0.24f, Rgb(0x7A2A8C, 0.8f)));
}

MaterialPtr SootMark() {
  // The centre plus the radius reaches 0.98, so the glow fades out inside the picture instead of
  // being cut off straight at its edge.
  return Picture(Painter("Soot", 48, 48).Glow({0.56f, 0.5f}, 0.42f, Rgb(0x16121C, 0.7f)));
}

}  // namespace content::effects
