#include "ui/sensitivity.h"

#include "platform/app/engine.h"
#include "platform/settings/settings.h"

namespace vetla {

float saveSensitivityData::sliderValue(Engine& engine) {
  float& value = engine.lasting<saveSensitivityData>().value_;
  if (value == 0) value = float(engine.settings().getInt(key));
  if (value == 0) value = usual;
  return value;
}

void saveSensitivityData::setSliderValue(Engine& engine, float value) {
  if (value <= lowest) return;
  engine.settings().setInt(key, int(value));
  engine.lasting<saveSensitivityData>().value_ = value;
}

}  // namespace vetla
