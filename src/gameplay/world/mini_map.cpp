/*
 * Keeps one UI marker on the map for each registered point and places them all again before each
 * draw. Points register and leave through the single remembered MiniMap, and do nothing while
 * there is none. The order of `points` matters: the front one, if it is a player, moves and turns
 * the map before the other markers are held at its edge.
 */
#include "gameplay/world/mini_map.h"

#include "engine/core/core.h"
#include "engine/core/lists.h"
#include "engine/render/texture.h"

namespace gameplay {

using engine::Ref;
using engine::Vec3;

ENUM(MiniPointType, Player, Other);
COMPONENT(MiniMapPoint, engine::Component, FIELDS(type, pointSptite, uiColor, alwaysShow, width, height));
COMPONENT(MiniMap, engine::Component,
          FIELDS(limits, map, center, scale, centeroffset, followPlayer, isAngleFollowPlayer, useRange));

void MiniMapPoint::OnEnabled() {
  if (MiniMap::single()) MiniMap::single()->AddPoint(this);
}

void MiniMapPoint::OnDisabled() {
  if (MiniMap::single()) MiniMap::single()->RemovePoint(this);
}

void MiniMap::AddPoint(const Ref<MiniMapPoint>& point) {
  // A point calls this both when enabled and on its first frame, in case the map did not exist the
  // first time; the second call must not make another marker.
  if (engine::Holds(points, point)) return;
  const Ref<engine::Object> marker = engine::NewObject(point->object->name, map->object);
  if (point->type != MiniPointType::Player) marker->SetSiblingIndex(0);  // under the player's
  marker->Add<engine::Rect>()->SetSizeDelta({point->width, point->height});
  point->inMiniMapUI = marker->Add<engine::Image>();
  point->inMiniMapUI->sprite = point->pointSptite;
  point->inMiniMapUI->color = point->uiColor;
  // The player comes first: the others are held inside a map that has moved with it.
  points.insert(point->type == MiniPointType::Player ? points.begin() : points.end(), point);
}

void MiniMap::RemovePoint(const Ref<MiniMapPoint>& point) {
  // The marker goes only if the point was still listed, so removing a point twice does no harm.
  if (std::erase(points, point) > 0 && point->inMiniMapUI) point->inMiniMapUI->object->Destroy();
}

void MiniMap::FreashPoints() {
  for (const Ref<MiniMapPoint>& point : points) {
    engine::Object& marker = *point->inMiniMapUI->object;
    const Vec3 world = point->object->Position();
    // World x and z become map x and y. With a scale of 2 and an offset of (10, 0), a point at x
    // 5, z 3 lies at (20, 6).
    const engine::Vec2 place = centeroffset + scale * engine::Vec2(world.x, world.z);
    const float heading = point->object->Angles().y;
    marker.SetOffset(Vec3(place, 0));
    marker.SetLocalAngles({0, 0, -heading});
    if (point->type == MiniPointType::Player && point == points.front()) {  // the newest: a dinosaur, if any
      // Shifting the map by the opposite of the marker's place cancels it out, so the player stays
      // put and the picture slides beneath.
      if (followPlayer) map->SetAnchoredPosition(-place);
      if (isAngleFollowPlayer) center->object->SetLocalAngles({0, 0, heading});
    }
    // This must come after the map has moved, because the limits are compared with the marker's
    // resulting position, not with its offset in the map.
    if (point->alwaysShow) marker.SetPosition(HeldInside(marker.Position()));
  }
}

Vec3 MiniMap::HeldInside(Vec3 position) const {
  const float top = limits.at(0)->Position().y, bottom = limits.at(1)->Position().y;
  if (useRange) {
    // The radius is half the height between the top and bottom limits: 300 and 100 give 100. The
    // left and right limits are not read for a circle.
    const float range = (top - bottom) / 2;
    return center->object->Position() + engine::ClampLength(position - center->object->Position(), range);
  }
  return {engine::Clamp(position.x, limits.at(2)->Position().x, limits.at(3)->Position().x),
          engine::Clamp(position.y, bottom, top), position.z};
}

}  // namespace gameplay
