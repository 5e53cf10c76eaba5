#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vetla {

/// The same seed gives the same numbers on every machine.
class Random {
 public:
  explicit Random(std::uint32_t seed);
  ~Random();

  /// Both ends included.
  int between(int lowest, int highest);
  float between(float lowest, float highest);
  /// The list must not be empty.
  template <class T>
  const T& oneOf(const std::vector<T>& list) {
    return list.at(between(0, int(list.size()) - 1));
  }

 private:
  struct Generator;
  std::unique_ptr<Generator> generator_;
};

}  // namespace vetla
