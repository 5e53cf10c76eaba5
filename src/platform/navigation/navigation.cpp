/*
 * Connects the components to the engine's navigation: each enters itself when enabled and leaves
 * when disabled. The mesh is built when it is first asked for, and changed obstacles are carved
 * into it on each request, so step and findPath work on the same ground. Without a surface there
 * is no mesh, no path and no movement.
 */
#include "platform/navigation/navigation.h"

#include "platform/app/engine.h"
#include "platform/navigation/traveller.h"

namespace vetla {

struct Navigation::State {
  const NavSurface* surface = nullptr;
  std::optional<NavMesh> mesh;
  Obstacles obstacles;
  std::list<Traveller> travellers;

  // A new mesh starts with nothing carved, so the obstacles have to be marked as changed to get
  // into it.
  void setSurface(const NavSurface* newSurface) {
    surface = newSurface;
    mesh.reset();
    obstacles.forgetMesh();
    for (Traveller& traveller : travellers) traveller.forgetMesh();
  }
};

Navigation::Navigation(Engine& engine) : engine_(engine), state_(std::make_unique<State>()) {}

Navigation::~Navigation() = default;

std::vector<Vec3> Navigation::findPath(Vec3 from, Vec3 to) {
  const NavMesh* ground = mesh();
  return ground ? ground->findPath(from, to) : std::vector<Vec3>();
}

void Navigation::step() {
  if (!state_->surface) return;
  // Comes before mesh(), which carves the obstacles that this finds to have come to rest.
  state_->obstacles.watch();
  const Traveller::Surroundings around{*mesh(), state_->obstacles, state_->travellers, engine_.physics()};
  for (Traveller& traveller : state_->travellers) traveller.step(around);
}

NavMesh* Navigation::mesh() {
  if (!state_->surface) return nullptr;
  if (!state_->mesh) state_->mesh.emplace(state_->surface->scenery(), state_->surface->agent);
  state_->obstacles.carveInto(*state_->mesh);
  return &*state_->mesh;
}

void NavSurface::onEnable() { engine().navigation().state_->setSurface(this); }

void NavSurface::onDisable() {
  Navigation::State& state = *engine().navigation().state_;
  // Another surface may have taken over since this one was enabled; its mesh then stays.
  if (state.surface == this) state.setSurface(nullptr);
}

void NavAgent::setDestination(Vec3 destination) {
  if (live()) destination_ = destination;
}

void NavAgent::onEnable() { engine().navigation().state_->travellers.emplace_back(*this); }

void NavAgent::onDisable() {
  engine().navigation().state_->travellers.remove_if([&](const Traveller& other) { return &other.agent() == this; });
}

void NavObstacle::onEnable() { engine().navigation().state_->obstacles.add(*this); }

void NavObstacle::onDisable() { engine().navigation().state_->obstacles.remove(*this); }

REGISTER_COMPONENTS(NavAgent, NavObstacle)

}  // namespace vetla
