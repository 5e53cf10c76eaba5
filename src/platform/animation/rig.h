#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/animation/clip_description.h"
#include "platform/assets/model.h"

namespace vetla {

/// The objects that a player's clips move. Clips are mixed into it by weight, and the mix is then applied.
class Rig {
 public:
  using Property = Model::Track::Property;

  /// One property of one object over time: a model's track, or keys from the scene.
  struct Curve {
    std::size_t joint;
    Property property;
    const Model::Track* track = nullptr;
    const Timeline<Vec3>* keys = nullptr;
    Ease ease = Ease::smooth;
  };

  struct Clip {
    std::vector<Curve> curves;
    float length = 0;
  };

  explicit Rig(Object& figure) : figure_(figure) {}

  void bind(const Model::Clip& source, Clip& clip);
  /// A ContentError if it names a part that the figure lacks.
  void bind(const ClipDescription& source, Clip& clip);

  void mix(const Clip& clip, float time, float weight);
  void mixRestPose(float weight);
  /// Where the weights add up to less than 1, the rest is the pose that the object has.
  void apply();
  bool atRest() const;

 private:
  struct Channel {
    Vec4 sum{0};
    float weight = 0;
  };
  struct Joint {
    Ref<Object> object;
    Vec3 restPosition, restScale;
    Quat restRotation;
    std::array<Channel, 3> channels;
  };

  std::size_t jointOf(Object& object);
  void bind(const Motion& motion, Object& object, Ease ease, Clip& clip);
  Vec4 sample(const Curve& curve, float time) const;
  static void add(Joint& joint, Property property, Vec4 value, float weight);

  Ref<Object> figure_;
  std::vector<Joint> joints_;
};

}  // namespace vetla
