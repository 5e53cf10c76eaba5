/*
 * Measures wall time, processor time of the whole process and processor time of one thread, all
 * from the moment of construction. A reading leaves the starting points alone, so one watch can be
 * read repeatedly while it keeps running.
 */
#pragma once

#include <chrono>
#include <ctime>

namespace vetla {

class Stopwatch {
 public:
  double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
  double milliseconds() const { return seconds() * 1000; }
  double cpuMilliseconds() const { return double(std::clock() - cpuStart_) * 1000 / CLOCKS_PER_SEC; }
  /// Of the thread that started it alone.
  double threadMilliseconds() const { return (threadTime() - threadStart_) * 1000; }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  static double threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
  }

  std::clock_t cpuStart_ = std::clock();
  double threadStart_ = threadTime();
};

}  // namespace vetla
