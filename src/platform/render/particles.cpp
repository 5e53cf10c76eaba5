/*
 * Runs an emitter's particles from its own clock. A particle keeps only what it was born with, and
 * its place, size and colour are worked out from its age when asked for. `update` drops the dead,
 * bears new ones and then tests for collisions, while `sprites` lists the live ones. Being enabled
 * puts the emitter on the stage's list, and being disabled takes it off and clears its particles.
 */
#include "platform/render/particles.h"

#include <numbers>

#include "platform/app/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/graphics.h"
#include "platform/render/stage.h"
#include "platform/scene/behaviour.h"

namespace vetla {
namespace {

/// Particles have numbers of their own, so that adding an effect never changes how a seeded game plays.
struct Scatter {
  Random random{1};

  float signedUnit() { return random.between(-1.0f, 1.0f); }
  // Braces fix the order in which the three numbers are drawn, so a seed gives the same scatter
  // everywhere.
  Vec3 within(Vec3 reach) { return Vec3{signedUnit(), signedUnit(), signedUnit()} * reach; }
};

// A length of 0 gives 1 without dividing, so there is no fade at all.
float ramp(float value, float length) { return value < length ? value / length : 1; }

}  // namespace

// Particles leave only from the front. A dead one behind a longer-lived one waits there, is passed
// over elsewhere, and still counts towards `mostParticles`.
void ParticleEmitter::update(float deltaTime) {
  time_ += deltaTime;
  while (!particles_.empty() && ageOf(particles_.front()) >= particles_.front().lifetime) particles_.pop_front();
  if (emit) owed_ += rate * deltaTime;
  // Spreads births over the time that has passed instead of bunching them at the frame's end. At a
  // rate of 10 with 2.5 owed, they fall 0.15 and 0.05 seconds ago, and 0.5 stays owed.
  for (; owed_ >= 1 && std::ssize(particles_) < mostParticles; --owed_) spawn(time_ - (owed_ - 1) / rate);
  owed_ = std::min(owed_, 1.0f);  // Those that had no room are not owed later.
  if (collides) collide(deltaTime);
}

std::vector<Sprite> ParticleEmitter::sprites() const {
  std::vector<Sprite> sprites;
  for (const Particle& particle : particles_) {
    const float age = ageOf(particle);
    if (age >= particle.lifetime) continue;
    const float spent = age / particle.lifetime;
    Color faded = color;
    // With a fade of 0.2 and 0.5, a particle a tenth of the way through its life gets 0.5 * 1,
    // half its alpha.
    faded.a *= ramp(spent, fade.x) * ramp(1 - spent, fade.y);
    sprites.push_back(
        {positionAt(particle, age), glm::mix(size.x, size.y, spent), particle.radians + particle.spin * age, faded});
  }
  return sprites;
}

void ParticleEmitter::onEnable() {
  engine().graphics().stage().emitters.push_back(this);
  // The burst comes whether or not `emit` is set.
  for (int i = 0; i < burst && std::ssize(particles_) < mostParticles; ++i) spawn(time_);
}

void ParticleEmitter::onDisable() {
  std::erase(engine().graphics().stage().emitters, this);
  particles_.clear();
}

void ParticleEmitter::spawn(double birth) {
  constexpr float shortestLife = 0.6f;
  Scatter& scatter = engine().lasting<Scatter>();
  const Quat rotation = object().rotation();
  particles_.push_back({.birth = birth,
                        .lifetime = lifetime * scatter.random.between(shortestLife, 1.0f),
                        .origin = object().position() + rotation * scatter.within(area / 2.0f),
                        .velocity = rotation * (velocity + scatter.within(spread)),
                        .radians = std::numbers::pi_v<float> * scatter.signedUnit(),
                        .spin = glm::radians(spin) * scatter.signedUnit()});
}

void ParticleEmitter::collide(float deltaTime) {
  std::vector<Object*> struck;
  for (Particle& particle : particles_) {
    const float age = ageOf(particle), ageBefore = std::max(age - deltaTime, 0.0f);
    if (age >= particle.lifetime || age == ageBefore) continue;
    if (const auto hit = engine().physics().linecast(positionAt(particle, ageBefore), positionAt(particle, age))) {
      // Counts as dead from here on, since no age is below 0.
      particle.lifetime = 0;
      struck.push_back(&hit->object());
    }
  }
  // Told only after the loop, because a behaviour may disable this emitter, which clears the
  // particles being walked through.
  for (Object* other : struck) {
    scene().tell(object(), Callback::particleCollision,
                 [&](Behaviour& behaviour) { behaviour.onParticleCollision(*other); });
    scene().tell(*other, Callback::particleCollision,
                 [&](Behaviour& behaviour) { behaviour.onParticleCollision(object()); });
  }
}

Vec3 ParticleEmitter::positionAt(const Particle& particle, float age) const {
  // Constant acceleration in closed form, so the path doesn't depend on the frame rate.
  return particle.origin + (particle.velocity + acceleration * (age / 2)) * age;
}

REGISTER_COMPONENTS(ParticleEmitter)

}  // namespace vetla
