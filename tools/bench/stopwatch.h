#pragma once

#include <chrono>
#include <ctime>

namespace vetla {

class Stopwatch {
 public:
  double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
  double milliseconds() const { return seconds() * 1000; }
  double cpuMilliseconds() const { return double(std::clock() - cpuStart_) * 1000 / CLOCKS_PER_SEC; }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::clock_t cpuStart_ = std::clock();
};

}  // namespace vetla
