#pragma once

#include <array>
#include <optional>

#include "platform/scene/math.h"
#include "platform/scene/ref.h"

namespace vetla {

class EnemyAIVetla;
class Object;
class Pilot;

/// What he has made out of an enemy: where she was when he last saw her or heard her steps or her voice.
struct Impression {
  Vec3 feet{0};
  Vec3 facing{0, 0, 1};
  float speed = 0;  ///< As he judges it from where she has been.
  double when = 0;
  bool seen = false;  ///< Rather than only heard.

  float age(double now) const { return float(now - when); }
};

/// His eyes and ears. He knows of the enemies only what is in his view, with nothing in the way, and what he hears
/// of them through the house: never where she stands behind a wall in silence.
class Senses {
 public:
  static constexpr int enemies = 2;

  explicit Senses(Pilot& pilot) : pilot_(pilot) {}

  /// After every frame.
  void notice();
  /// Of the first enemy, or the second. Nothing if he has never had an inkling of her, or she has been knocked out.
  const std::optional<Impression>& of(int enemy) const { return impressions_[enemy]; }
  /// Where the last noise was that would call them, and when he heard it: they will come and search there.
  const std::optional<Impression>& lastNoise() const { return noise_; }
  /// The last noise was of his making: a board that creaked under him, what he let fall, a lever that he pulled.
  bool lastNoiseHis() const { return noiseHis_; }
  /// One of them is after him, as the hunt music tells him.
  bool hunted() const;
  /// Where she was, as far as he saw or heard her, when the last hunt after him began.
  const std::optional<Impression>& huntBegan() const { return huntBegan_; }
  void forget();
  /// Since when he has listened: since the morning, when he forgot what he knew of them.
  double listeningSince() const { return forgotAt_; }

 private:
  bool inView(const EnemyAIVetla& enemy) const;
  bool heard(const EnemyAIVetla& enemy) const;
  void tellOfNoise(const Object& target, const Object& player) const;

  Pilot& pilot_;
  std::array<std::optional<Impression>, enemies> impressions_;
  std::optional<Impression> noise_;
  Ref<Object> noiseTarget_;
  bool noiseHis_ = false;
  double lastNotice_ = -1;
  double forgotAt_ = 0;
  std::optional<Impression> huntBegan_;
  bool wasHunted_ = false;
};

}  // namespace vetla
