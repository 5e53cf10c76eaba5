#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/behaviour.h"

namespace vetla {

class Button;
class Text;

/// The setting that holds the number of the skin that she wears.
inline constexpr std::string_view chosenSkinKey = "characterChoosed";

/// Unlocks skins after so much play. It stays from scene to scene to go on counting.
/// A button's first child is its lock, and that one's first child is the text of the time left.
class CountdownButton : public Behaviour {
 public:
  int totalCharacters = 0;
  // An entry for each button.
  std::vector<Ref<Button>> button;
  std::vector<int> buttonID;  ///< Ends the key that its time is stored under.
  std::vector<int> totalDays, totalHours, totalMinutes, totalSeconds;
  // Filled in at the start.
  std::vector<Ref<Text>> countdownText;
  std::vector<float> totalTimeInSeconds, currentTimeInSeconds;

  SCENE_FIELDS(totalCharacters, button, buttonID, totalDays, totalHours, totalMinutes, totalSeconds, countdownText,
               totalTimeInSeconds, currentTimeInSeconds)
  SCENE_METHODS(&CountdownButton::characterChoosed, &CountdownButton::UpdateCountdownText, &CountdownButton::quitGame)

  /// The copy that counts; absent until the menu has been open.
  static Ref<CountdownButton> instance(Engine& engine);

  void start() override;
  void update() override;
  void onBackground() override { storeTimes(); }
  void onQuit() override { storeTimes(); }
  void characterChoosed(int i);
  void UpdateCountdownText(int i);
  void quitGame() {}

 private:
  void validate() override;
  void onDestroy() override { storeTimes(); }
  void takeButtonsOf(const CountdownButton& copy);
  void unlock(int i);
  void storeTimes();
  std::string keyOf(int i) const;
};

/// Unlocks skins so long after the game was first opened, and marks the chosen one.
/// A button's first child has the lock as its first child; its second child is the mark.
class DailyButtonActivation : public Behaviour {
 public:
  struct ButtonData {
    Ref<Button> button;
    Ref<Text> remainingTimeText;
    float timeThresholdSeconds = 0;

    SCENE_FIELDS(button, remainingTimeText, timeThresholdSeconds)
  };

  static constexpr int skinCount = 5;

  std::vector<ButtonData> buttonDataArray;

  SCENE_FIELDS(buttonDataArray)
  SCENE_METHODS(&DailyButtonActivation::characterChoosed)

  void start() override;
  /// Also shows the first child of its own object's first child's first child.
  void characterChoosed(int i);
  void StartUpdatingUI(int index, double remainingTime);

 private:
  void validate() override;
  double secondsSinceFirstOpen();
  Routine UpdateUI(int index, double remainingTime);
  void unlock(int index);
  void mark(int chosen);

  std::vector<RoutineHandle> countdowns_;
};

}  // namespace vetla
