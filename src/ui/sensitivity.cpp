/*
 * Keeps the sensitivity twice, as a float held by the engine and as a whole number in the
 * settings.
 */
#include "ui/sensitivity.h"

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/settings/settings.h"

namespace vetla {

float saveSensitivityData::stored(const Settings& settings) {
  const int value = settings.getInt(key);
  // 0 passes through unclamped, so callers can tell that nothing is stored.
  return value == 0 ? 0 : std::clamp(float(value), lowest, highest);
}

float saveSensitivityData::sliderValue(Engine& engine) {
  float& value = engine.lasting<saveSensitivityData>().value_;
  if (value == 0) value = stored(engine.settings());
  if (value == 0) value = usual;
  return value;
}

void saveSensitivityData::setSliderValue(Engine& engine, float value) {
  if (value <= lowest) return;
  value = std::min(value, highest);
  // Drops the fraction, which the engine's copy keeps.
  engine.settings().setInt(key, int(value));
  engine.lasting<saveSensitivityData>().value_ = value;
}

}  // namespace vetla
