#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/random.h"

namespace engine {

struct ParticleSettings {
  struct Range {
    float low = 0, high = 0;
  };

  int burst = 0;       // Particles at each start.
  float rate = 0;      // Particles a second while it plays.
  float duration = 1;  // Seconds that it plays, unless it loops.
  bool loops = false;
  bool playsOnEnable = false;
  Range life{0.6f, 1};
  Range speed{1, 2};
  Range size{0.1f, 0.2f};  // Metres across.
  Range spin;              // Degrees a second. Particles that spin also start at any angle.
  float endSize = 1;       // As a factor of the size at birth.
  Vec3 direction = kUp;    // In the object's space.
  float spread = 180;      // Degrees that a particle may stray from `direction`.
  Vec3 area;               // Half the size of the box in which they are born.
  float gravity = 0;       // As a factor of the world's; below 0 they rise.
  float drag = 0;          // Share of its speed that a particle loses in a second.
  Color startColor = kWhite;
  Color endColor = kWhite.WithAlpha(0);
  std::vector<Color> tints;  // Each particle takes one of these at random.
  bool followsObject = false;
};

// Squares that face the eye. Without a material they are soft discs.
class ParticleSystem : public Renderer {
 public:
  ParticleSystem() : ParticleSystem(ParticleSettings{}) {}
  explicit ParticleSystem(ParticleSettings settings, MaterialPtr material = nullptr);

  // These three also reach the systems below this one.
  void Play();
  void Stop();  // The particles alive live on.
  void Clear();

  void Emit(int count);
  bool isPlaying() const { return state_->emitting || !state_->particles.empty(); }

  void OnEnable() override;
  void OnDisable() override;
  void AfterFrame() override;
  MeshPtr MeshFor(const Pose& eye) override;
  Mat4 matrix() const override { return {}; }
  Bounds bounds() const override;

  ParticleSettings settings;

 private:
  struct Particle {
    Vec3 position, velocity;
    float age, life, size, angle, spin;
    Color tint;
  };
  struct State {
    std::vector<Particle> particles;
    std::shared_ptr<Mesh> mesh;
    float time = 0;
    float due = 0;
    bool emitting = false;
  };

  void Start();
  Particle NewParticle() const;
  void Move(float seconds);
  Vec3 WorldPosition(const Particle& particle) const;

  Transient<State> state_;
};

}  // namespace engine
