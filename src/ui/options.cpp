// Each option shows what is stored, and stores what is chosen.

#include <algorithm>
#include <array>

#include "flow/difficulty.h"
#include "platform/app/engine.h"
#include "platform/gui/immediate_gui.h"
#include "platform/gui/widgets.h"
#include "services/rewards.h"
#include "sound/music.h"
#include "ui/sensitivity.h"

namespace vetla {

// Translates between the dropdown's positions and the stored difficulty, in both directions,
// through `modes`.
class dropDownOptions : public Behaviour {
 public:
  // diffOptions() sets all four together, so exactly one is true after a valid choice.
  bool easyModeOn = false, normalModeOn = false, hardModeOn = false, extremeModeOn = false;
  Ref<Dropdown> dropdownOptions;
  std::string easyText = "Enemy moves a bit slower /n No creacking floors /n opportunity to get a bonus day.";
  std::string hardText, normalText, extremText;
  Ref<Text> difficultyText;

  SCENE_FIELDS(easyModeOn, normalModeOn, hardModeOn, extremeModeOn, dropdownOptions, easyText, hardText, normalText,
               extremText, difficultyText)
  SCENE_METHODS(&dropDownOptions::diffOptions)

  void start() override {
    // The position in `modes` is the dropdown's index: a stored `normal` selects entry 2. A stored
    // value that is not listed leaves the dropdown as it is.
    const auto stored = std::ranges::find(modes, storedDifficulty(settings()));
    if (stored != modes.end()) dropdownOptions->setValue(int(stored - modes.begin()));
  }

  void diffOptions() {
    // A negative value turns into a huge unsigned one, so the single comparison below rejects both
    // ends of the range.
    const auto index = std::size_t(dropdownOptions->value);
    if (index >= modes.size()) return;
    const Difficulty mode = modes[index];
    easyModeOn = mode == Difficulty::easy;
    normalModeOn = mode == Difficulty::normal;
    hardModeOn = mode == Difficulty::hard;
    extremeModeOn = mode == Difficulty::extrem;
    difficultyText->text = easyModeOn ? easyText : normalModeOn ? normalText : hardModeOn ? hardText : extremText;
    // Stores the enum's own number, not the dropdown index, since the two orders are independent.
    settings().setInt(difficultyKey, int(mode));
    // Written on every choice, so picking another mode sets it back to 0.
    settings().setInt(extremFogKey, extremeModeOn);
  }

 private:
  /// As the dropdown lists them.
  static constexpr std::array modes{Difficulty::extrem, Difficulty::hard, Difficulty::normal, Difficulty::easy};
};

/// Names the stored mode, and shows that mode's object alone.
class DiffEasyTextCheck : public Behaviour {
 public:
  Ref<Object> diffEasyText, diffHardText, diffNormalText, diffExtremeText;
  Ref<Text> difficultyText;

  SCENE_FIELDS(diffEasyText, diffHardText, diffNormalText, diffExtremeText, difficultyText)

  void update() override {
    // Indexed by the number of the Difficulty value, so the order must match the enum and not the
    // dropdown's list.
    constexpr std::array names{"normal", "easy", "hard", "extrem"};
    // Read anew every frame, so a choice made in dropDownOptions shows up without a link between
    // the two.
    const Difficulty mode = storedDifficulty(settings());
    // A stored number outside the table leaves the text and the four objects as they were.
    if (std::size_t(mode) >= names.size()) return;
    difficultyText->text = names[std::size_t(mode)];
    diffNormalText->setActive(mode == Difficulty::normal);
    diffEasyText->setActive(mode == Difficulty::easy);
    diffHardText->setActive(mode == Difficulty::hard);
    diffExtremeText->setActive(mode == Difficulty::extrem);
  }
};

/// An option that is on or off.
class OnOffOption : public Behaviour {
 public:
  // The derived option supplies its key, labels, flag and text; this class keeps the picture, the
  // label, the flag and the stored number in step.
  Ref<Image> OnOffButton;
  Picture OnTexture, OffTexture;

  SCENE_FIELDS(OnOffButton, OnTexture, OffTexture)

  void start() final {
    const int stored = settings().getInt(kind_.key);
    // Any other number leaves the scene's own picture and label. For music, where on is stored as
    // 0, a stored 1 gives show(false).
    if (stored == 0 || stored == 1) show(stored == kind_.storedWhenOn);
  }

 protected:
  struct Kind {
    std::string_view key, onLabel, offLabel;
    // Must be 0 or 1, because flip() gets the number for off as 1 minus this.
    int storedWhenOn = 1;
  };

  // `on` and `label` are fields of the derived class, which are not yet constructed when this
  // runs. It may bind them but must not read or write them.
  OnOffOption(Kind kind, bool& on, Ref<Text>& label) : kind_(kind), on_(on), label_(label) {}

  void flip() {
    // Has to come first: it changes `on_`, from which the stored number is taken. Switching music
    // off stores 1 - 0 = 1.
    show(!on_);
    settings().setInt(kind_.key, on_ ? kind_.storedWhenOn : 1 - kind_.storedWhenOn);
  }

 private:
  void show(bool on) {
    on_ = on;
    OnOffButton->sprite = on ? OnTexture : OffTexture;
    label_->text = on ? kind_.onLabel : kind_.offLabel;
  }

  Kind kind_;
  // Refers to a field of this same object, as `label_` does, so a copy would still point at the
  // original's fields.
  bool& on_;
  Ref<Text>& label_;
};

// A stored 1 reads "Bright" and a stored 0 reads "Dark".
struct FogOnOff : OnOffOption {
  bool fogOnOff = false;
  Ref<Text> darkText;

  MORE_SCENE_FIELDS(OnOffOption, fogOnOff, darkText)
  SCENE_METHODS(&FogOnOff::FogOnOffButton)

  FogOnOff() : OnOffOption({fogKey, "Bright", "Dark"}, fogOnOff, darkText) {}
  void FogOnOffButton() { flip(); }
};

struct LocksOnOff : OnOffOption {
  bool twoLocksOnOff = false;
  Ref<Text> lockText;

  MORE_SCENE_FIELDS(OnOffOption, twoLocksOnOff, lockText)
  SCENE_METHODS(&LocksOnOff::buttonLocksOnOff)

  LocksOnOff() : OnOffOption({extraLocksKey, "Lock", "Extra Lock"}, twoLocksOnOff, lockText) {}
  void buttonLocksOnOff() { flip(); }
};

// Passes 0 as the number for on, because `musicOffKey` counts the other way round.
struct ClickOnOffMusic : OnOffOption {
  bool musicOnOff = false;
  Ref<Text> musicText;
  Ref<stopMusik> musicOnOffHolder;

  MORE_SCENE_FIELDS(OnOffOption, musicOnOff, musicText, musicOnOffHolder)
  SCENE_METHODS(&ClickOnOffMusic::buttonMusicOnOff)

  ClickOnOffMusic() : OnOffOption({musicOffKey, "Music On", "Music Off", 0}, musicOnOff, musicText) {}

  void buttonMusicOnOff() {
    flip();
    // Reads the flag that flip() has just changed. The holder stores the same number again and
    // starts or stops the music.
    musicOnOff ? musicOnOffHolder->turnOn() : musicOnOffHolder->turnOff();
  }
};

/// Lies just below the middle of the screen, wherever its object is.
class SensitivitySlider : public Behaviour {
 public:
  float hSliderValue = 0;
  GuiStyle style, style1;  ///< The track and the thumb.

  SCENE_FIELDS(hSliderValue, style, style1)

  void start() override {
    // 0 counts as nothing stored. Writing the usual value first keeps stored() below from handing
    // the slider a 0.
    if (settings().getInt(Sensitivity::key) == 0) settings().setInt(Sensitivity::key, int(Sensitivity::usual));
    hSliderValue = Sensitivity::stored(settings());
  }

  // Passes the value on every frame, whether or not the slider moved.
  void update() override { Sensitivity::setSliderValue(engine(), hSliderValue); }

  void onGui(ImmediateGui& gui) override {
    // All measures scale with half the screen. At 1920 by 1080 that is 960 by 540, which puts the
    // track at about (662, 540), 583 wide and 55 high, with a thumb 57.6 wide.
    const Vec2 half = glm::floor(engine().screenSize() / 2.0f);
    const Rect where{half.x * 0.69f, half.y, half.x * 0.6073298f, half.y * 0.10240964f};
    style1.fixedWidth = half.x * 0.06f;
    hSliderValue = gui.slider(where, hSliderValue, Sensitivity::lowest, Sensitivity::highest, style, style1);
  }

 private:
  using Sensitivity = saveSensitivityData;

  // Paired with onDisable(), so the video button is switched off just while the slider is enabled.
  void onEnable() override { switchVideoButton(engine(), false); }
  void onDisable() override { switchVideoButton(engine(), true); }
};

REGISTER_COMPONENTS(dropDownOptions, DiffEasyTextCheck, FogOnOff, LocksOnOff, ClickOnOffMusic, SensitivitySlider)

}  // namespace vetla
