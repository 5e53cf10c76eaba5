#pragma once

#include <deque>
#include <vector>

#include "platform/assets/handles.h"
#include "platform/scene/component.h"

namespace vetla {

/// A small picture that faces the camera.
struct Sprite {
  Vec3 position;
  float size;
  float radians;
  Color color;
};

/// Steam, sparks, sparkles and mist. Particles start out along the object's axes, and are left behind if it moves.
class ParticleEmitter : public Component {
 public:
  /// Alive at once. While there are this many, no more are born, whatever the rate.
  static constexpr int mostParticles = 1000;

  bool emit = true;
  float rate = 10;     ///< Particles a second, while `emit` is set.
  int burst = 0;       ///< Particles at once, when it is switched on.
  float lifetime = 2;  ///< Of the longest lived.
  Vec3 area{0};        ///< The size of the box in which they appear.
  Vec3 velocity{0, 1, 0};
  Vec3 spread{0.3f};     ///< The most by which a particle's velocity differs from that.
  Vec3 acceleration{0};  ///< Along the world's axes.
  Vec2 size{0.5f, 1};    ///< At birth and at death.
  float spin = 0;        ///< At most, in degrees a second.
  Color color;
  Vec2 fade{0.2f, 0.5f};      ///< The shares of its life for which a particle fades in and out.
  Optional<Picture> picture;  ///< Without one, a soft dot.
  bool glows = false;         ///< Adds its light to what is behind, instead of taking the room's.
  bool collides = false;      ///< A particle ends at a collider, and the behaviours of both objects are told.

  SCENE_FIELDS(emit, within(rate, 0, 1000), within(burst, 0, mostParticles), within(lifetime, 0, 60), area, velocity,
               spread, acceleration, within(size, 0, 100), spin, color, within(fade, 0, 1), picture, glows, collides)

  void update(float deltaTime);
  std::vector<Sprite> sprites() const;

 private:
  /// Where it is follows from its age, so one that isn't drawn costs nothing between birth and death.
  struct Particle {
    double birth;
    float lifetime;
    Vec3 origin, velocity;
    float radians, spin;
  };

  void onEnable() override;
  void onDisable() override;
  void spawn(double birth);
  void collide(float deltaTime);
  float ageOf(const Particle& particle) const { return float(time_ - particle.birth); }
  Vec3 positionAt(const Particle& particle, float age) const;

  std::deque<Particle> particles_;
  double time_ = 0;
  float owed_ = 0;
};

}  // namespace vetla
