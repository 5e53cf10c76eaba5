#pragma once

#include <string_view>

namespace vetla {

class Engine;
class Settings;

/// The look sensitivity: the one option that is kept in memory from scene to scene.
class saveSensitivityData {
 public:
  static constexpr std::string_view key = "slideData";
  static constexpr float lowest = 10, usual = 150, highest = 600;

  /// What is stored, brought within the slider's range; 0 if nothing is.
  static float stored(const Settings& settings);
  static float sliderValue(Engine& engine);
  /// Also stores it, as a whole number. `lowest` or less is ignored.
  static void setSliderValue(Engine& engine, float value);

 private:
  float value_ = 0;
};

}  // namespace vetla
