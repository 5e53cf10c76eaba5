/*
 * Plays the main menu by taps, held fingers and simulated time, then checks what shows, what is
 * stored and which links or sounds came of it. The fixture adds short ways to an object's
 * rectangle and to a stored number, and a check that the main buttons are all back and working.
 * Several tests open the menu a second time, to see that a choice outlasts the visit in which it
 * was made.
 */
#include "platform/audio/audio_source.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "support/launch_test.h"

namespace vetla {
namespace {

class Menu : public LaunchTest {
 protected:
  Rect rectOf(std::string_view path) { return engine().gui().rectOf(object(path)).value(); }
  int stored(std::string_view key) { return settings().getInt(key); }

  // Gives the fade a second to finish, then taps Play as well, since a button that shows may still
  // refuse a tap. Going back from the modes leaves the menu as it was, so this can be called again
  // and again.
  void expectMainButtons() {
    run(1s);
    for (const char* button : {"PlayButton", "OptionsButton", "HelpButton", "MoreGamesButton", "QuitButton"})
      EXPECT_TRUE(showing(button)) << button;
    tap("PlayButton");
    EXPECT_TRUE(showing("DifficultyMenu"));
    tap("DifficultyBack");
  }
};

TEST_F(Menu, PlayTakesNoTapUntilItHasFadedIn) {
  load("Menu");
  run(0.2s);
  tap("PlayButton");
  EXPECT_FALSE(showing("DifficultyMenu") || showing("QuitButton"));
  expectMainButtons();
}

TEST_F(Menu, EveryPanelLeadsBackToAllTheButtonsEvenIfItCutTheFadeShort) {
  const std::pair<const char*, const char*> visits[] = {{"OptionsButton", "OptionsClose"},
                                                        {"PrivacyButton", "AcceptButton"},
                                                        {"HelpButton", "HelpBack"},
                                                        {"HelpButton", "HelpClose"},
                                                        {"QuitButton", "RateUsClose"}};
  load("Menu");
  for (const auto& [in, out] : visits) {
    SCOPED_TRACE(out);
    // Goes on as soon as the button shows, without waiting for the rest of the fade, so the panel
    // can open in the middle of it.
    ASSERT_TRUE(runUntil([&] { return showing(in); }, 1s));
    tap(in);
    tap(out);
    expectMainButtons();
  }
}

// A finger held on the privacy panel's answer can answer it again in the frame after a second finger opened it, before
// the menu has looked at what is open.
TEST_F(Menu, PlayFadesInAgainAfterAPanelThatWasOpenForAMomentOnly) {
  constexpr int holding = 5;
  load("Menu");
  // Measured while the button shows, since it is pressed by its place alone further down.
  const Vec2 privacy = rectOf("PrivacyButton").center();
  tap("PrivacyButton");
  Input& input = engine().input();
  // This finger rests on the answer until nearly the end, while other touches open and close the
  // panel.
  input.fingerDown(holding, rectOf("AcceptButton").center());
  runFrame();
  tap("AcceptButton");
  run(0.2s);
  input.fingerDown(0, privacy);
  runFrame();
  input.fingerUp(0);
  runFrame();
  input.fingerUp(holding);
  runFrame();
  ASSERT_FALSE(showing("GDPRmenu"));
  expectMainButtons();
}

TEST_F(Menu, AFingerThatSlidesOffAButtonCancelsIt) {
  openMenu();
  engine().input().fingerDown(0, rectOf("QuitButton").center());
  run(0.1s);
  engine().input().fingerMove(0, {5, 5});
  runFrame();
  engine().input().fingerUp(0);
  run(0.1s);
  EXPECT_FALSE(showing("RateUsPanel"));
  // The press makes its one click even though the button does nothing in the end.
  EXPECT_EQ(timesPlayed("ui/click"), 1);
}

TEST_F(Menu, TheRateUsPanelDoesWhatItsOpenerWanted) {
  setAddresses({{"storePage", "https://store.example/app"}, {"promotion", ""}});
  // Both ways lead through the same panel: from Play it must go on to loading, and from Quit it
  // must ask the program to end.
  for (const bool quitting : {false, true}) {
    launch();
    openMenu();
    tap(quitting ? "QuitButton" : "PlayButton");
    if (!quitting) tap("BeginButton");
    tap("RateUsButton");
    // The exchange also empties the list, so the second round counts its own link alone.
    EXPECT_EQ(std::exchange(openedLinks, {}).size(), 1u);
    EXPECT_EQ(engine().quitRequested(), quitting);
    EXPECT_EQ(showing("LoadingPanel"), !quitting);
    restart();
  }
}

TEST_F(Menu, ContinueWaitsForTheNetwork) {
  bool online = false;
  host.configUrl = "https://example.org/never-fetched";
  // The callback holds `online` by reference, so changing the variable further down brings the
  // network back in the middle of the test.
  host.hasNetwork = [&] { return online; };
  openMenu();
  for (const char* button : {"PlayButton", "BeginButton", "NoThanksButton", "ContinueButton"}) tap(button);
  run(1s);
  EXPECT_EQ(textOf("LoadingScreen"),
            "your internet connection seems to be unavailable, Please activate it to continue playing!");
  online = true;
  tap("ContinueButton");
  EXPECT_EQ(textOf("LoadingScreen"), "LOADING...");
  run(0.35s);
  EXPECT_EQ(scene().name(), "Scene");
}

TEST_F(Menu, OptionsAreStoredAndShownAgain) {
  // Reads the four labels afresh at each call, so the same ones are compared before and after the
  // change.
  const auto shown = [&] {
    return std::vector{textOf("Difficulty"), textOf("FogButton/Label"), textOf("MusicButton/Label"),
                       textOf("LocksButton/Label")};
  };
  openMenu();
  tap("OptionsButton");
  runFrame();
  EXPECT_EQ(shown(), (std::vector<std::string>{"Normal", "Dark", "Music On", "Extra Lock"}));
  EXPECT_EQ(stored("slideData"), 150);

  for (const char* control : {"Difficulty", "ExtremChoice", "FogButton", "MusicButton", "LocksButton", "Sensitivity"})
    tap(control);
  EXPECT_EQ(stored("DiffData"), 3);
  // A 1 does not mean on for all of these: with `musikOnOff` at 1 the label reads "Music Off", and
  // with `fogOnOff` at 1 it reads "Bright".
  for (const char* key : {"fogOnExtreme", "fogOnOff", "musikOnOff", "twoLocksOnOff"}) EXPECT_EQ(stored(key), 1) << key;
  // The tap lands in the middle of the slider, whose range is 10 to 600: (10 + 600) / 2 = 305. The
  // slack of one allows for rounding to whole pixels.
  EXPECT_NEAR(stored("slideData"), 305, 1);
  EXPECT_FALSE(get<AudioSource>("Music").isPlaying());

  // Opens the menu anew, so that the labels must come from what was stored and not from the taps.
  openMenu();
  tap("OptionsButton");
  runFrame();
  EXPECT_EQ(shown(), (std::vector<std::string>{"Extreme", "Bright", "Music Off", "Lock"}));
  EXPECT_NEAR(stored("slideData"), 305, 1);
}

TEST_F(Menu, TheModeButtonsStoreTheirModeWhateverWasStoredBefore) {
  // The numbers do not follow the difficulty: normal is 0 and easy is 1. Hard comes right after
  // extrem, so `fogOnExtreme` has to fall from 1 back to 0.
  const std::tuple<const char*, int, const char*> modes[] = {{"NormalButton", 0, "normal"},
                                                             {"ExtremButton", 3, "extrem"},
                                                             {"HardButton", 2, "hard"},
                                                             {"EasyButton", 1, "easy"}};
  settings().setInt("DiffData", 5);
  openMenu();
  EXPECT_EQ(stored("DiffData"), 1);  // A mode that is none of the four is read, shown and kept as easy.
  tap("PlayButton");
  for (const auto& [button, mode, name] : modes) {
    tap(button);
    EXPECT_EQ(stored("DiffData"), mode);
    EXPECT_EQ(stored("fogOnExtreme"), mode == 3);
    EXPECT_EQ(textOf("ChosenMode"), name);
  }
}

TEST_F(Menu, ARejectionOutlastsTheNextVisit) {
  openMenu();
  EXPECT_EQ(stored("GDPRoption"), 1);
  tap("PrivacyButton");
  tap("RejectButton");
  // The first visit left `GDPRoption` at 1. This one must neither set it again nor bring the
  // question back.
  openMenu();
  EXPECT_EQ(stored("GDPRoption"), 0);
  EXPECT_EQ(stored("UserConsent"), 2);
  EXPECT_FALSE(showing("GDPRmenu"));
}

TEST_F(Menu, TheTrapSnapsOnce) {
  openMenu();
  tap("TrapOpen");
  tap("TrapShut");
  // The second tap, on the trap that is already shut, must add no sound.
  EXPECT_EQ(timesPlayed("ui/bear_trap"), 1);
}

TEST_F(Menu, TheButtonsThatNoSceneCarriesSwitchTheirPanels) {
  // The YAML anchor `&both` and its alias `*both` give the pausing and the resuming button the
  // same panel and stick.
  build(R"(
    objects:
      - {name: Panel, active: false}
      - {name: Stick}
      - {name: Pause, at: [0.2, 0.5, 0], ScreenPicture: {size: [0.1, 0.1]}, PressOptionButton: &both {optionMenu: Panel, joystick: Stick}}
      - {name: Resume, at: [0.8, 0.5, 0], ScreenPicture: {size: [0.1, 0.1]}, CloseOptionButton: *both}
      - {name: Go, at: [0.5, 0.5, 0], ScreenPicture: {size: [0.1, 0.1]}, ClickContinueButton2: {LoadingScreen: Panel, allButtons: Stick}})");
  for (const bool paused : {true, false}) {
    // Resume is tapped while the time scale is 0, so buttons have to work with the game's clock
    // standing still.
    tap(paused ? "Pause" : "Resume");
    EXPECT_EQ(object("Panel").active(), paused);
    EXPECT_EQ(object("Stick").active(), !paused);
    EXPECT_EQ(engine().clock().timeScale, paused ? 0 : 1);
  }
  tap("Go");
  EXPECT_TRUE(object("Panel").active() && !object("Stick").active());
}

}  // namespace
}  // namespace vetla
