#include <cmath>

#include "fuzzer.h"
#include "platform/settings/settings.h"

// A text that is an object replaces what was stored, one that is not changes nothing, and neither gives a number
// that could not be written again.
void vetla::fuzz(std::string_view text) {
  Settings store({});
  store.setText("earlier \xff", "value");
  require(store.parse(text) != store.has("earlier \xff"));
  require(std::isfinite(store.getFloat("float")));
}
