/*
 * Simulates particles and turns them into quads that face the eye. Start arms a system, and
 * AfterFrame then moves the living particles, emits those that are due and handles the end of the
 * duration. Positions are in the object's space when the system follows it and in the world
 * otherwise, so readers go through WorldPosition. Play, Stop and Clear also reach the systems
 * below the object, while Emit concerns this one alone.
 */
#include "engine/render/particle_system.h"

#include "engine/render/quad.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

// Apart from the game's generator, so that effects never change play.
struct ParticleRandom : RandomStream {};

float Draw(ParticleSettings::Range range) { return Shared<ParticleRandom>().Range(range.low, range.high); }

Vec3 DirectionWithin(Vec3 axis, float degrees) {
  // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap. 0 degrees
  // gives the axis itself and 180 the whole sphere.
  const float along = Draw({std::cos(degrees * kDegToRad), 1});
  const float across = std::sqrt(1 - along * along), turn = Draw({0, 2 * kPi});
  return FromToRotation(kUp, axis) * Vec3(across * std::cos(turn), along, across * std::sin(turn));
}

TexturePtr SoftDisc() {
  constexpr int kSize = 32;
  auto disc = std::make_shared<Texture>("Soft disc", kSize, kSize);
  disc->repeats = false;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Measured from pixel centres: 0 in the middle of the disc and 1 at its rim. The argument
      // below reaches 1 at half the radius, where the fade begins.
      const float radius = Length((Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f);
      disc->At(x, y) = ToPixel(kWhite.WithAlpha(SmoothStep((1 - radius) * 2)));
    }
  }
  return disc;
}

MaterialPtr DefaultMaterial() {
  // Shared by the systems that are given no material, so a change to it shows in all of them.
  static const MaterialPtr material = Material::Unlit("Particle", kWhite, SoftDisc(), Blend::Alpha);
  return material;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, MaterialPtr material)
    : settings(std::move(settings)) {
  SetMaterial(material ? std::move(material) : DefaultMaterial());
  castsShadows = receivesShadows = false;
}

void ParticleSystem::Play() {
  for (const auto& system : object().GetAllInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop() {
  // Particles already in the air live out their time; Clear is what removes them.
  for (const auto& system : object().GetAllInChildren<ParticleSystem>()) system->state_->emitting = false;
}

void ParticleSystem::Clear() {
  for (const auto& system : object().GetAllInChildren<ParticleSystem>()) system->state_->particles.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) state_->particles.push_back(NewParticle());
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (settings.playsOnEnable) Start();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  state_->emitting = false;
  state_->particles.clear();
}

// The burst waits for the end of the frame: callers often place an effect after they play it.
void ParticleSystem::Start() {
  if (!isActiveAndEnabled()) return;
  state_->emitting = true;
  state_->time = 0;
  // The burst is added to the count that is owed, so AfterFrame emits it together with the steady
  // flow.
  state_->due = static_cast<float>(settings.burst);
}

void ParticleSystem::AfterFrame() {
  State& state = *state_;
  // Moving comes before emitting, so new particles are first drawn at age 0 in the place where
  // they were made.
  Move(Time::delta());
  if (!state.emitting) return;
  state.due += settings.rate * Time::delta();
  Emit(static_cast<int>(state.due));
  // Keeps the fraction for later frames. At rate 10 and 0.016 seconds a frame, 0.16 is added each
  // time; the seventh frame reaches 1.12, emits one and keeps 0.12.
  state.due -= std::floor(state.due);
  state.time += Time::delta();
  if (state.time < settings.duration) return;
  state.emitting = settings.loops;
  state.time = 0;
  // A looping system emits this burst in the next frame. One that has ended does not, and Start
  // overwrites the amount.
  state.due += static_cast<float>(settings.burst);
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
  // The area is measured from the centre, so a value of 2 spans -2 to 2.
  const Vec3 place = settings.area * Vec3{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})};
  const Vec3 direction = DirectionWithin(settings.direction, settings.spread);
  // A following system stores local places, so its particles move with the object. Otherwise the
  // pose at birth is applied once and later movement leaves them behind.
  const Pose frame = settings.followsObject ? Pose{} : object().pose();
  // Without spin the particles stay upright instead of each starting at a random angle.
  const bool spins = settings.spin.low != 0 || settings.spin.high != 0;
  return {.position = frame.TransformPoint(place),
          .velocity = frame.rotation * direction * Draw(settings.speed),
          .age = 0,
          .life = Draw(settings.life),
          .size = Draw(settings.size),
          .angle = spins ? Draw({0, 360}) : 0,
          .spin = Draw(settings.spin),
          .tint = settings.tints.empty() ? kWhite : Shared<ParticleRandom>().Pick(settings.tints)};
}

void ParticleSystem::Move(float seconds) {
  if (state_->particles.empty()) return;
  // Local particles need gravity's direction in the object's space, or it would tilt with the
  // object.
  const Vec3 down = settings.followsObject ? object().InverseTransformDirection(kDown) : kDown;
  // Exponential decay makes drag independent of the frame rate: two steps of half the length keep
  // the same share as one whole step.
  const float kept = std::exp(-settings.drag * seconds);
  for (Particle& particle : state_->particles) {
    particle.velocity = particle.velocity * kept + down * (kGravity * settings.gravity * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(state_->particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
  return settings.followsObject ? object().pose().TransformPoint(particle.position) : particle.position;
}

MeshPtr ParticleSystem::MeshFor(const Pose& eye) {
  if (state_->particles.empty()) return nullptr;
  Mesh& mesh = Emptied(state_->mesh);
  for (const Particle& particle : state_->particles) {
    const float spent = particle.age / particle.life;
    // The size is a full width, and the quad is built from its half. With endSize 0, a particle of
    // size 2 has radius 0.5 at half its life.
    const float radius = particle.size * Lerp(1, settings.endSize, spent) / 2;
    // Uses the eye's rotation, not the direction to each particle, so the quads lie parallel to
    // the picture.
    const Quat facing = eye.rotation * AngleAxis(particle.angle, kForward);
    // Squaring holds the start colour longer: at half its life a particle has made a quarter of
    // the change.
    const Color color = Lerp(settings.startColor, settings.endColor, spent * spent) * particle.tint;
    AddQuad(mesh, WorldPosition(particle), facing * kRight * radius, facing * kUp * radius, color);
  }
  return state_->mesh;
}

Bounds ParticleSystem::bounds() const {
  Bounds box{state_->particles.empty() ? position() : WorldPosition(state_->particles[0])};
  for (const Particle& particle : state_->particles) box.Encapsulate(WorldPosition(particle));
  // A corner lies about 0.71 of the size from the centre, so a margin of the full size covers the
  // quad at any angle. The larger of the start and end scales is used.
  box.extents += settings.size.high * std::max(settings.endSize, 1.0f);
  return box;
}

}  // namespace engine
