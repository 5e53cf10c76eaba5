#include "platform/app/random.h"

#include <random>

namespace vetla {

// The standard fixes what this engine draws, but not what its distributions make of it.
struct Random::Generator : std::mt19937 {
  using std::mt19937::mt19937;
};

Random::Random(std::uint32_t seed) : generator_(std::make_unique<Generator>(seed)) {}

Random::~Random() = default;

int Random::between(int lowest, int highest) {
  const auto count = std::uint64_t(std::int64_t(highest) - lowest + 1);
  return lowest + int((*generator_)() * count >> 32);
}

float Random::between(float lowest, float highest) {
  return lowest + (highest - lowest) * float(double((*generator_)()) / Generator::max());
}

}  // namespace vetla
