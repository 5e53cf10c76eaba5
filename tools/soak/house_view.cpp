/*
 * Reads the state of the house from its live components. All of it is reached through the one
 * reference to the day's component, and nothing else is remembered, so each answer holds for the
 * moment of the call. Once that reference is gone the view tests false, and no other method may be
 * called.
 */
#include "soak/house_view.h"

#include "enemy/vetla.h"
#include "flow/day_cycle.h"
#include "flow/end_of_day.h"
#include "house/doors/door_ray.h"
#include "items/hand_slot.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/input/touch_controls.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "player/controller.h"
#include "player/look.h"

namespace vetla {

HouseView::HouseView(Pilot& pilot) : pilot_(pilot), days_(pilot.scene().findComponent<startADay>()) {}

startADay& HouseView::days() const { return *days_; }

Object& HouseView::player() const { return *days_->Player; }

pickUp& HouseView::hand() const { return player().get<pickUp>(); }

std::array<EnemyAIVetla*, 2> HouseView::enemies() const { return {&*days_->Vetla, &*days_->Vetla1}; }

int HouseView::day() const { return int(days_->daysCounter); }

// Any one of three signs is enough: the day's end has set in, he has been taken, or mittPrick is
// off.
bool HouseView::betweenDays() const {
  return days_->get<theEndOfDay>().enDayStart || hand().playerTaken || !days_->mittPrick->active();
}

// The first hindrance found is the one reported, so the order decides which reason is given when
// several hold. The texts are literals and outlive the view.
std::string_view HouseView::hindrance() const {
  Engine& engine = pilot_.engine();
  const TouchControls& controls = engine.input().controls();
  const Camera& view = *days_->clipPlaneHolder;
  if (engine.gui().topModal()) return "a panel is open";
  if (engine.clock().timeScale != 1) return "the game is paused";
  if (days_->blackScreen->live()) return "the screen is black";
  if (!player().active()) return "he is switched off";
  if (betweenDays()) return "the day has not begun";
  if (engine.graphics().mainCamera() != &view) return "he sees through another camera";
  if (view.fieldOfView != usualFieldOfView) return "his view is zoomed";
  if (!controls.stickRect() || days_->joystickRingTexture->color.a <= 0) return "there is no stick";
  if (player().get<FPSControllerNEW>().forwardSpeed == 0) return "he can't walk";
  if (!controls.looking() || !view.get<CameraFollowExample>().enabled()) return "he can't look around";
  if (player().get<openDoors>().playerTaken) return "he can't open doors";
  if (!days_->optionButton->active()) return "there is no pause button";
  if (!days_->allBedButtons->active()) return "he can't hide";
  // While he crouches, the button may be missing without harm.
  if (!days_->crouchButton->active() && !player().get<FPSControllerNEW>().playerCrouch) return "he can't crouch";
  // The drop button is expected only while he holds something.
  if (hand().held() && !hand().dropObjectButton->active()) return "he can't drop what he holds";
  return {};
}

}  // namespace vetla
