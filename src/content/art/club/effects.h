#pragma once

#include "engine/render/material.h"
#include "engine/render/particle_system.h"

namespace content::effects {

using namespace engine;

// Each adds a child of `parent`. Bursts wait for Play.
ParticleSystem& AddStarBurst(SceneObject& parent, int count, Color color);
ParticleSystem& AddPuff(SceneObject& parent, Color color);
ParticleSystem& AddFireball(SceneObject& parent, float scale);
ParticleSystem& AddBanknotes(SceneObject& parent);
ParticleSystem& AddWaterJet(SceneObject& parent, Vec3 position);
ParticleSystem& AddNotes(SceneObject& parent, Vec3 position);
// These run while they are active.
ParticleSystem& AddFlame(SceneObject& parent, Vec3 position, Vec3 direction, float scale);
ParticleSystem& AddGlitter(SceneObject& parent);

// For decals.
MaterialPtr StampMark(bool accepted);
MaterialPtr BruiseMark();
MaterialPtr SootMark();

}  // namespace content::effects
