#include "platform/render/draw_list.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <tuple>

#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/render/tint.h"

namespace vetla {
namespace {

/// The door leaf that the object is, or is a part of.
const DoorLeaf* leafOf(const Object& object) {
  for (const Object* above = &object; above; above = above->parent())
    if (const DoorLeaf* leaf = above->find<DoorLeaf>()) return leaf;
  return nullptr;
}

using Pass = Draw::Order::Pass;
using Layer = Draw::Order::Layer;

constexpr int usualQueue = 2000;

Color opaque(Vec3 rgb) { return {rgb.r, rgb.g, rgb.b, 1}; }

Picture pictureOr(const Picture& picture, const Picture& fallback) { return picture ? picture : fallback; }

Lighting lightingOf(const Renderer& renderer, const Material& material) {
  if (material.unlit || renderer.sky || renderer.shader == Shader::unlit || renderer.shader == Shader::additive)
    return Lighting::none;
  return renderer.lightMap ? Lighting::lightMap : Lighting::probes;
}

Coverage coverageOf(const Renderer& renderer, const Material& material) {
  if (renderer.shader == Shader::additive) return Coverage::additive;
  if (renderer.shader == Shader::transparent || renderer.color.a < 1 || material.alpha == Material::Alpha::blended)
    return Coverage::blended;
  return material.alpha == Material::Alpha::cutOut ? Coverage::cutOut : Coverage::opaque;
}

void addQuad(std::vector<GpuVertex>& corners, Vec3 center, Vec3 halfWidth, Vec3 halfHeight, Color color) {
  for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
    corners.push_back({.position = center + halfWidth * (2 * uv.x - 1) + halfHeight * (1 - 2 * uv.y),
                       .uv = uv,
                       .color = packed(color)});
}

}  // namespace

Draw dress(const Renderer& renderer, const Material& material) {
  Draw draw{.doubleSided = material.doubleSided,
            .tint = renderer.color * material.color,
            .texture = pictureOr(renderer.texture, material.texture),
            .textureOffset = renderer.textureOffset,
            .lightMapScaleOffset = renderer.lightMapScaleOffset};
  draw.features = {lightingOf(renderer, material), coverageOf(renderer, material), bool(draw.texture), renderer.sky};
  if (draw.features.lighting == Lighting::lightMap) {
    draw.lightMap = renderer.lightMap;
    draw.tint = draw.tint * opaque(Vec3(storedLightGain));
  }
  return draw;
}

DrawList::DrawList(const Stage& stage, const View& view, GpuMeshes& meshes, Picture softDot)
    : floorPlan_(stage.floorPlan),
      view_(view),
      meshes_(meshes),
      softDot_(std::move(softDot)),
      seenRooms_(floorPlan_.seenFrom(view.eye, view.worldToClip)) {
  for (const Renderer* renderer : stage.renderers) addMesh(*renderer);
  for (const ParticleEmitter* emitter : stage.emitters) addParticles(*emitter);
  groupLooseThings();
  // A fading figure's depth goes in before its colour, so that only its nearest side shows.
  std::ranges::stable_sort(draws_, {}, [](const Draw& draw) { return std::pair(draw.order, !draw.depthOnly); });
}

/// Each change of shader or picture between two draws is a change of state, which a phone's graphics chip pays for
/// more than the software driver does; and loose things seldom hide much of one another: they hide the room behind
/// them, which is drawn after them all.
void DrawList::groupLooseThings() {
  using Group = std::tuple<int, ShaderFeatures, bool, const Texture*, const Texture*>;
  const auto groupOf = [](const Draw& draw) {
    // What is blended shares the shader of what is opaque, but not the driver's state.
    ShaderFeatures shader = compiledFor(draw.features);
    shader.coverage = draw.features.coverage;
    return Group(draw.order.queue, shader, draw.doubleSided, draw.texture.get(), draw.lightMap.get());
  };
  // What he holds is a few draws, whose parts meet closely: they keep their order.
  const auto loose = [](const Draw& draw) {
    return draw.order.layer == Layer::world && draw.order.pass == Pass::solid && draw.order.room < 0;
  };
  std::map<Group, std::pair<float, int>> nearest;
  for (const Draw& draw : draws_)
    if (loose(draw)) {
      auto& [distance, number] = nearest.try_emplace(groupOf(draw), draw.order.rank, int(nearest.size())).first->second;
      distance = std::min(distance, draw.order.rank);
    }
  for (Draw& draw : draws_)
    if (loose(draw)) {
      const auto [distance, number] = nearest.at(groupOf(draw));
      draw.order.withinGroup = std::exchange(draw.order.rank, distance);
      draw.order.group = number;
    }
}

bool DrawList::coversView() const {
  if (hasSky_) return true;
  const Room* here = floorPlan_.roomAt(view_.eye);
  if (!here || here->distanceTo(view_.eye) > 0) return false;
  // Each room is shut in by its walls, floor and ceiling, and what it opens into is drawn too; unless the far plane
  // cuts through one of them, or a doorway in view is shut by a leaf that stands off its wall, round which the room
  // beyond would show.
  return std::ranges::all_of(seenRooms_, [&](const SeenRoom& seen) {
    const auto nearerThanFarPlane = [&](const Bounds& volume) {
      const Vec3 farthest = glm::max(glm::abs(volume.min - view_.eye), glm::abs(volume.max - view_.eye));
      return glm::length(farthest) < view_.farClip;
    };
    if (!std::ranges::all_of(seen.room->volumes, nearerThanFarPlane)) return false;
    Frustum inView(view_.worldToClip, seen.area);
    inView.narrow(seen.ways, Mat4(1));
    return std::ranges::none_of(seen.room->portals, [&](const Portal& portal) {
      return floorPlan_.leavesGaps(portal) && inView.touches(portal.bounds());
    });
  });
}

/// Empty unless the mesh is skinned and all its bones are there.
std::vector<Mat4> DrawList::boneMatrices(const Renderer& renderer) {
  const std::vector<Mat4>& bindPoses = renderer.mesh->inverseBindPoses;
  if (renderer.bones.size() != bindPoses.size()) return {};
  std::vector<Mat4> matrices;
  for (const Ref<Object>& bone : renderer.bones) {
    if (!bone) return {};
    // The parts of a figure share its bones, each of which is placed once.
    const auto [placed, isNew] = bonePlaces_.try_emplace(bone.get());
    if (isNew) placed->second = bone->drawnMatrix();
    matrices.push_back(placed->second * bindPoses[matrices.size()]);
  }
  return matrices;
}

std::optional<DrawList::Placement> DrawList::place(const Renderer& renderer) {
  Placement placement{.area = ViewArea::whole()};
  const Room* owner = renderer.lightMap || renderer.sky ? floorPlan_.ownerOf(renderer.object()) : nullptr;
  if (owner) {
    const auto seen = std::ranges::find(seenRooms_, owner, &SeenRoom::room);
    if (seen == seenRooms_.end()) return {};
    placement.area = seen->area;
    placement.room = seen - seenRooms_.begin();
  }

  placement.bones = boneMatrices(renderer);
  if (placement.bones.empty()) {
    placement.toWorld = renderer.object().drawnMatrix();
    placement.bounds = Bounds{renderer.mesh->min, renderer.mesh->max}.transformed(placement.toWorld);
  } else {
    placement.bounds = meshes_.copyOf(renderer.mesh, *renderer.mesh).posedBounds(placement.bones);
  }
  placement.inFront = view_.inFront && renderer.object().isInside(*view_.inFront);
  if (!owner && !placement.inFront && !renderer.sky) {
    placement.area = areaShowing(placement.bounds);
    // A leaf fills its doorway from either side, even one that stands well off its wall as a bookcase does: while it
    // is shut, nothing else is drawn there.
    if (const DoorLeaf* leaf = leafOf(renderer.object()))
      for (const SeenRoom& seen : seenRooms_)
        if (std::ranges::any_of(seen.room->portals, [&](const Portal& portal) { return leaf->standsIn(portal); }))
          placement.area = placement.area.joined(seen.area);
  }
  if (placement.area.empty()) return {};
  return placement;
}

/// The part of the view in which something loose may show: that of the rooms it reaches into.
ViewArea DrawList::areaShowing(const Bounds& bounds) const {
  // Far enough for a door that hangs on one side of its wall, but not for what stands against the wall.
  constexpr float reach = 0.19f;
  ViewArea area = seenRooms_.empty() ? ViewArea::whole() : ViewArea{};
  const SeenRoom* only = nullptr;
  int touched = 0;
  for (const SeenRoom& seen : seenRooms_)
    if (seen.room->touches(bounds.grown(reach))) {
      area = area.joined(seen.area);
      only = &seen;
      ++touched;
    }

  if (area.empty() && Frustum(view_.worldToClip, ViewArea::whole()).touches(bounds)) {
    const auto nearest = std::ranges::find(seenRooms_, floorPlan_.roomAt(bounds.center()), &SeenRoom::room);
    if (nearest != seenRooms_.end()) {
      area = nearest->area;
      only = &*nearest;
      touched = 1;
    }
  }
  Frustum frustum(view_.worldToClip, area);
  // What lies in one room alone shows only between the sightlines through its doorways.
  if (touched == 1) frustum.narrow(only->ways, Mat4(1));
  return !area.empty() && frustum.touches(bounds) ? area : ViewArea{};
}

/// The part of the view in which a room's own surface may show, of which these pieces, in the mesh's own space, are
/// sent: its room's, and that of each other room in view that a piece reaches into, as a banister may reach through a
/// doorway.
ViewArea DrawList::areaShowing(const std::vector<Bounds>& sent, const Placement& placement) const {
  // What only lies against a room's wall, as the wall itself does, is not in the room beyond.
  constexpr float against = 0.02f;
  ViewArea area = placement.area;
  for (const Bounds& piece : sent) {
    const Bounds bounds = piece.transformed(placement.toWorld);
    const Vec3 middle = bounds.center();
    const Bounds inner{glm::min(bounds.min + against, middle), glm::max(bounds.max - against, middle)};
    for (const SeenRoom& seen : seenRooms_)
      if (area.joined(seen.area) != area && seen.room->touches(inner)) area = area.joined(seen.area);
    if (area == ViewArea::whole()) break;
  }
  return area;
}

bool DrawList::hiddenByWall(const Bounds& box) {
  if (!walls_) {
    walls_.emplace();
    const Room* here = floorPlan_.roomAt(view_.eye);
    const auto seen = std::ranges::find(seenRooms_, here, &SeenRoom::room);
    if (!here || here->distanceTo(view_.eye) > 0 || seen == seenRooms_.end() || seen->area != ViewArea::whole() ||
        !seen->ways.empty())
      return false;
    for (const Renderer* renderer : here->object().findAllBelow<Renderer>())
      if (renderer->live() && renderer->mesh && renderer->lightMap && !renderer->sky && renderer->color.a >= 1 &&
          !leafOf(renderer->object()))
        walls_->push_back(renderer);
  }
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i)
    corners[i] = {i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z};
  for (const Renderer* renderer : *walls_) {
    const Mat4 toWorld = renderer->object().drawnMatrix();
    const Bounds bounds = Bounds{renderer->mesh->min, renderer->mesh->max}.transformed(toWorld);
    const Mesh& shown = renderer->meshAt(glm::distance(view_.eye, bounds.center()));
    if (!shown) continue;
    const Mat4 toLocal = glm::inverse(toWorld), toClip = view_.worldToClip * toWorld;
    const Vec3 eye = toLocal * Vec4(view_.eye, 1);
    std::array<Vec3, 8> local;
    for (int i = 0; i < 8; ++i) local[i] = toLocal * Vec4(corners[i], 1);
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
    const GpuMesh& mesh = meshes_.copyOf(shown, *shown);
    for (std::size_t s = 0; s < mesh.surfaces.size(); ++s) {
      const Material& material = shown->surfaces[s].material;
      if (coverageOf(*renderer, material) != Coverage::opaque) continue;
      for (const GpuSurface::Face& face : mesh.surfaces[s].largeFaces) {
        const std::span corners(face.corners.data(), face.count);
        const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        const float eyeSide = glm::dot(normal, eye - corners[0]);
        if (eyeSide == 0 || (!material.doubleSided && (eyeSide > 0) == mirrored)) continue;
        // Every corner lies beyond the face's plane, and the line of sight to it passes through the face in front of
        // the near plane.
        const auto hides = [&](Vec3 corner) {
          const Vec3 way = corner - eye;
          const float along = glm::dot(normal, way);
          if (along == 0) return false;
          const float share = -eyeSide / along;
          if (share <= 0 || share >= 1) return false;
          const Vec3 crossing = eye + way * share;
          for (std::size_t k = 0; k < corners.size(); ++k) {
            const Vec3 &from = corners[k], &to = corners[(k + 1) % corners.size()];
            if (glm::dot(glm::cross(to - from, crossing - from), normal) < 0) return false;
          }
          const Vec4 clip = toClip * Vec4(crossing, 1);
          return clip.w > 0 && clip.z > -clip.w;
        };
        if (std::ranges::all_of(local, hides)) return true;
      }
    }
  }
  return false;
}

bool DrawList::nearerThanHaze(std::span<const Bounds> boxes) const {
  // The haze grows with the depth along the line of sight, which is never more than the distance: a margin keeps the
  // rounding of the two from putting a trace of it on what lies just short of where it begins.
  constexpr float margin = 0.1f;
  return std::ranges::all_of(boxes, [&](const Bounds& box) {
    const Vec3 farthest = glm::max(glm::abs(box.min - view_.eye), glm::abs(box.max - view_.eye));
    return glm::length(farthest) < view_.hazeStart - margin;
  });
}

void DrawList::addMesh(const Renderer& renderer) {
  if (!renderer.mesh || renderer.color.a <= 0) return;
  const std::optional<Placement> placement = place(renderer);
  if (!placement) return;

  // A figure behind a wall is left out; its shadow on the floor may still show.
  if (!placement->bones.empty() && !placement->inFront && hiddenByWall(placement->bounds)) {
    if (renderer.shadowRadius > 0) addShadow(placement->bounds, renderer.shadowRadius, renderer.color.a);
    return;
  }
  const Vec3 center = placement->bounds.center();
  const float distance = glm::distance(view_.eye, center);
  const Mesh& shown = renderer.meshAt(distance);
  if (!shown) return;
  GpuMesh& mesh = meshes_.copyOf(shown, *shown);
  const Mat4 toClip = view_.worldToClip * placement->toWorld;
  Frustum frustum = renderer.sky ? Frustum::atAnyDepth(toClip, placement->area) : Frustum(toClip, placement->area);
  if (placement->room >= 0 && !renderer.sky) frustum.narrow(seenRooms_[placement->room].ways, placement->toWorld);
  const bool skinned = !placement->bones.empty();
  // What is drawn in front is seen from the camera's own place. The sky lies behind everything, but its triangles turn
  // toward the eye or away from it as they stand.
  std::optional<Vec3> eye;
  if (!skinned)
    eye = Vec3(glm::inverse(placement->toWorld) * Vec4(placement->inFront ? view_.inFrontEye : view_.eye, 1));
  // What he holds may reach through a wall, but is lit where he is.
  const AmbientCube light =
      renderer.lightMap ? plainLight : floorPlan_.lightAt(placement->inFront ? view_.eye : center);

  for (std::size_t i = 0; i < mesh.surfaces.size(); ++i) {
    const Surface& source = shown->surfaces[i];
    GpuSurface& surface = mesh.surfaces[i];
    const bool roomsOwn = placement->room >= 0 && !renderer.sky;
    std::vector<Bounds> sent;
    std::vector<IndexRange> ranges = skinned ? std::vector{IndexRange{0, int(source.indices.size())}}
                                             : surface.rangesInside(frustum, eye, roomsOwn ? &sent : nullptr);
    if (ranges.empty()) continue;

    Draw draw = dress(renderer, source.material);
    draw.toWorld = placement->toWorld;
    draw.light = light;
    draw.area = roomsOwn ? areaShowing(sent, *placement) : placement->area;
    if (!placement->inFront) {
      if (roomsOwn)
        for (Bounds& piece : sent) piece = piece.transformed(placement->toWorld);
      draw.features.hazed =
          !nearerThanHaze(roomsOwn ? std::span<const Bounds>(sent) : std::span(&placement->bounds, 1));
    }
    draw.triangles = surface.triangles.get();
    draw.ranges = std::move(ranges);
    if (skinned) draw.vertices = vertices_.emplace_back(skin(source, placement->bones));

    draw.order = {.queue = renderer.renderQueue};
    if (renderer.sky) {
      hasSky_ = true;
      draw.order.pass = Pass::sky;
      draw.order.rank = float(draw.features.coverage);
    } else if (draw.features.coverage >= Coverage::blended) {
      draw.order.pass = Pass::seeThrough;
      draw.order.rank = -distance;
    } else {
      // A room's large triangles are its walls and floor, which lie behind everything else in it.
      draw.order.room = placement->room;
      draw.order.rank = placement->room < 0 ? distance : surface.meanTriangleArea;
    }
    if (placement->inFront)
      draw.order.layer = draw.order.pass == Pass::solid ? Layer::solidInFront : Layer::seeThroughInFront;

    if (draw.features.coverage == Coverage::blended && source.material.alpha == Material::Alpha::opaque)
      draws_.emplace_back(draw).depthOnly = true;
    draws_.push_back(std::move(draw));
  }
  if (renderer.shadowRadius > 0) addShadow(placement->bounds, renderer.shadowRadius, renderer.color.a);
}

void DrawList::addShadow(const Bounds& caster, float radius, float strength) {
  constexpr float darkness = 0.95f, lift = 0.08f, pull = 0.3f;
  const Vec3 foot(caster.center().x, caster.min.y + lift, caster.center().z);
  std::vector<GpuVertex>& corners = vertices_.emplace_back();
  addQuad(corners, foot, worldRight * radius, worldForward * radius, {0, 0, 0, darkness * strength});
  // Drawn toward the eye it looks the same, but clears a rug or a floor that the feet sink into.
  for (GpuVertex& corner : corners) corner.position += normalizedOrZero(view_.eye - corner.position) * pull;
  draws_.push_back({.order = {.pass = Pass::shadow},
                    .features = {.coverage = Coverage::blended, .textured = true},
                    .texture = softDot_,
                    .vertices = corners});
}

void DrawList::addParticles(const ParticleEmitter& emitter) {
  std::vector<Sprite> sprites = emitter.sprites();
  Bounds bounds;
  for (const Sprite& sprite : sprites) bounds.include(Bounds{sprite.position, sprite.position}.grown(sprite.size / 2));
  const bool inFront = view_.inFront && emitter.object().isInside(*view_.inFront);
  if (sprites.empty() || (!inFront && areaShowing(bounds).empty())) return;

  std::ranges::sort(sprites, {}, [&](const Sprite& sprite) { return -glm::distance(view_.eye, sprite.position); });
  std::vector<GpuVertex>& corners = vertices_.emplace_back();
  for (Sprite& sprite : sprites) {
    // One that drifts into his face fades away, before it fills the screen and pops.
    if (!inFront)
      sprite.color.a *= glm::smoothstep(0.5f, 1.0f, glm::distance(view_.eye, sprite.position) / sprite.size);
    if (sprite.color.a <= 0) continue;
    const Vec2 arm = Vec2(std::cos(sprite.radians), std::sin(sprite.radians)) * (sprite.size / 2);
    addQuad(corners, sprite.position, view_.right * arm.x + view_.up * arm.y, view_.up * arm.x - view_.right * arm.y,
            sprite.color);
  }
  if (corners.empty()) return;

  Vec3 light{0};
  for (const Vec3 side : floorPlan_.lightAt(emitter.object().position())) light = glm::max(light, side);
  draws_.push_back({.order = {inFront ? Layer::seeThroughInFront : Layer::world, Pass::seeThrough, usualQueue, 0,
                              -glm::distance(view_.eye, bounds.center())},
                    .features = {.coverage = emitter.glows ? Coverage::additive : Coverage::blended, .textured = true},
                    .doubleSided = true,
                    .tint = emitter.glows ? Color{} : opaque(light),
                    .texture = pictureOr(emitter.picture, softDot_),
                    .vertices = corners});
}

}  // namespace vetla
