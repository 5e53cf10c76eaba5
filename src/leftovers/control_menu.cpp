/*
 * Waits for a first touch, then draws one button for each control scheme in the middle of the
 * screen. A pressed button starts a routine that clears away the listed objects, runs the intro,
 * covers the screen with the background and asks for the scheme's scene. The flags `display` and
 * `selection` carry the state between touch, drawing and routine.
 */
#include "platform/app/engine.h"
#include "platform/gui/immediate_gui.h"
#include "platform/gui/screen_picture.h"
#include "platform/render/renderer.h"
#include "platform/scene/behaviour.h"

namespace vetla {

struct ControllerScene {
  std::string label, controlScene;

  SCENE_FIELDS(label, controlScene)
};

/// Offers a row of control schemes, plays an intro, and loads the chosen scheme's scene.
class ControlMenu : public Behaviour {
 public:
  Picture background;
  std::vector<ControllerScene> controllers;
  std::vector<Ref<Object>> destroyOnLoad;
  Ref<Object> launchIntro;  ///< Removes itself when it is over.
  Ref<Renderer> orbEmitter;
  bool display = false;
  // Negative until a scheme is chosen. From then on a touch can't bring the row back.
  int selection = -1;

  SCENE_FIELDS(background, controllers, destroyOnLoad, launchIntro, orbEmitter, display, selection)

  void start() override {
    // Both stay off until `launch` turns them on, the emitter only after the intro.
    launchIntro->setActive(false);
    orbEmitter->setEnabled(false);
  }

  void update() override {
    if (display || selection >= 0 || get<ScreenPicture>().touchesOn(TouchPhase::began) == 0) return;
    display = true;
    get<ScreenPicture>().setEnabled(false);
  }

  void onGui(ImmediateGui& gui) override {
    const Vec2 screen = engine().screenSize();
    if (coversScreen_) gui.picture({0, 0, screen.x, screen.y}, background);

    constexpr Vec2 row{400, 60};
    const Vec2 corner = (screen - row) / 2.0f;
    // `display` is tested for each button, so the row stops as soon as a launch clears it. An
    // empty list draws nothing and never reaches the division below.
    for (std::size_t i = 0; display && i < controllers.size(); ++i) {
      // The row is shared out evenly: four schemes get 100 each of its 400.
      const float width = row.x / float(controllers.size());
      if (gui.button({corner.x + width * float(i), corner.y, width, row.y}, controllers[i].label))
        startRoutine(launch(int(i)));
    }
  }

 private:
  Routine launch(int chosen) {
    // Set before the first wait, so that neither a new touch nor a second button can start another
    // launch during the intro.
    selection = chosen;
    display = false;
    for (const Ref<Object>& doomed : destroyOnLoad) doomed->destroy();
    // The reference turns false when the intro's object is gone, and that is what ends the wait
    // below.
    launchIntro->setActive(true);
    while (launchIntro) co_await nextPhysicsStep();
    // The cover goes up before the load is requested, so the background hides the old scene until
    // the new one takes over.
    coversScreen_ = true;
    orbEmitter->setEnabled(true);
    scene().requestLoad(controllers[chosen].controlScene);
    object().destroy(1);
  }

  bool coversScreen_ = false;
};

REGISTER_COMPONENTS(ControlMenu)

}  // namespace vetla
