/*
 * Counts the cores in the process's affinity mask, or asks the standard library if that fails.
 */
#include "platform/app/cores.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace vetla {

int usableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return std::max(CPU_COUNT(&cores), 1);
  return int(std::max(std::thread::hardware_concurrency(), 1U));
}

}  // namespace vetla
