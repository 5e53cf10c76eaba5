// Components that hold a few fields at most, and do nothing that a player could notice.

#include "platform/app/log.h"
#include "platform/audio/audio_source.h"
#include "platform/gui/screen_picture.h"
#include "platform/scene/behaviour.h"

namespace vetla {

// These eight have neither fields nor methods of their own. What they add is their type, which the
// registration at the end of the namespace lists by name, so a renamed type must be changed there
// too.
struct NPCMovement : Behaviour {};
struct PressBackButton : Behaviour {};
struct PressNoThanks : Behaviour {};
struct SetRotationHead : Behaviour {};
struct FlashlightButton : Behaviour {};
struct chatSendMsg : Behaviour {};
struct AdManager : Behaviour {};
struct turnOffFog : Behaviour {};

// Its four fields can be set from a scene, but no method here reads them, so changing them alters
// nothing on screen.
struct HealthBarStretch : Behaviour {
  float scaledWidth = 0, scaledHeight = 0;
  Rect defaultRect;
  // An optional reference, so the component itself does not insist on a picture.
  OptionalRef<ScreenPicture> gui;

  SCENE_FIELDS(scaledWidth, scaledHeight, defaultRect, gui)
};

// Holds a reference to an object and never looks at where it is.
struct checkplayerPos : Behaviour {
  OptionalRef<Object> player;

  SCENE_FIELDS(player)
};

/// Only an editor would draw the way to its target, and the game has none.
struct CalculatePathTest : Behaviour {
  OptionalRef<Object> target;

  SCENE_FIELDS(target)
};

/// Only an editor would keep it.
struct AnimationDebug : Behaviour {
  void start() override { remove(); }
};

/// Asks for a method that it does not have, so nothing comes of it.
struct DownloadScript : Behaviour {
  // The number and the two references are kept as the scene gives them; nothing here starts a load
  // or shows progress.
  int sceneID = 0;
  OptionalRef<Object> LoadingImg, progressText;

  SCENE_FIELDS(sceneID, LoadingImg, progressText)
};

// A record of values without behaviour: no method here moves a position, fades a light or plays a
// siren.
struct LastPlayerSighting : Behaviour {
  // A single number fills all three components, so both positions start at (1000, 1000, 1000),
  // equal to each other.
  Vec3 position{1000}, resetPosition{1000};
  float lightHighIntensity = 0.25f, lightLowIntensity = 0, fadeSpeed = 7, musicFadeSpeed = 1;
  OptionalRef<Object> mainLight;
  OptionalRef<AudioSource> panicAudio;
  std::vector<Ref<AudioSource>> sirens;

  // The order of this list is independent of the order of the declarations, but a field left out
  // of it is not offered to scenes.
  SCENE_FIELDS(position, resetPosition, lightHighIntensity, lightLowIntensity, fadeSpeed, musicFadeSpeed, mainLight,
               panicAudio, sirens)
};

/// Numbers that stand for the names of an animator's states and parameters.
struct HashIDs : Behaviour {
  // All are zero until `awake` fills them, so a component that reads them earlier gets the same
  // number for every name.
  int dyingState = 0, locomotionState = 0, shoutState = 0, deadBool = 0, speedFloat = 0, sneakingBool = 0;
  int shoutingBool = 0, playerInSightBool = 0, shotFloat = 0, aimWeightFloat = 0, angularSpeedFloat = 0, openBool = 0;

  SCENE_FIELDS(dyingState, locomotionState, shoutState, deadBool, speedFloat, sneakingBool, shoutingBool,
               playerInSightBool, shotFloat, aimWeightFloat, angularSpeedFloat, openBool)

  void awake() override {
    // Each pair holds a reference to its field, so the loop below writes straight into the
    // component. The array itself is const, which leaves the fields behind the references
    // writable. A new number needs a field, a place in the scene fields and a row here.
    const std::pair<int&, std::string_view> names[] = {{dyingState, "Base Layer.Dying"},
                                                       {locomotionState, "Base Layer.Locomotion"},
                                                       {shoutState, "Shouting.Shout"},
                                                       {deadBool, "Dead"},
                                                       {speedFloat, "Speed"},
                                                       {sneakingBool, "Sneaking"},
                                                       {shoutingBool, "Shouting"},
                                                       {playerInSightBool, "PlayerInSight"},
                                                       {shotFloat, "Shot"},
                                                       {aimWeightFloat, "AimWeight"},
                                                       {angularSpeedFloat, "AngularSpeed"},
                                                       {openBool, "Open"}};
    // The hash is cut down to an int and may come out negative. The standard promises the same
    // result only within one run of the program, so these numbers must not be saved or compared
    // with ones from elsewhere.
    for (const auto& [id, name] : names) id = int(std::hash<std::string_view>()(name));
  }
};

struct OrbGizmo : Behaviour {
  // Counted once, at the start; children that come or go later do not change what was logged.
  void start() override { log::info("Orb count: {}", object().children().size()); }
};

REGISTER_COMPONENTS(NPCMovement, PressBackButton, PressNoThanks, SetRotationHead, FlashlightButton, chatSendMsg,
                    AdManager, turnOffFog, HealthBarStretch, checkplayerPos, CalculatePathTest, AnimationDebug,
                    DownloadScript, LastPlayerSighting, HashIDs, OrbGizmo)

}  // namespace vetla
