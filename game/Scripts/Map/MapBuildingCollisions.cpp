/*
 * Squashes a map building's height while this object's trigger touches it, remembering the old
 * scale per building so that OnTriggerExit can restore it.
 */
#include "Scripts/Map/MapBuildingCollisions.h"

#include "maptiles/Feature.h"
#include "physics/Collider.h"

namespace game {

void MapBuildingCollisions::OnTriggerEnter(physics::Collider& other) {
  engine::GameObject& building = other.gameObject();
  if (!building.GetComponent<maptiles::Feature>()) return;
  const glm::vec3 scale = building.transform().localScale();
  // emplace keeps an entry that is already there, so a second enter before the exit cannot store
  // the flattened height as the original.
  _originalScales.emplace(building.InstanceId(), scale);
  building.transform().SetLocalScale({scale.x, PLAYER_IN_BUILDING_SCALE, scale.z});
}

void MapBuildingCollisions::OnTriggerExit(physics::Collider& other) {
  engine::GameObject& building = other.gameObject();
  const auto it = _originalScales.find(building.InstanceId());
  if (it == _originalScales.end()) return;
  if (building.GetComponent<maptiles::Feature>()) building.transform().SetLocalScale(it->second);
  _originalScales.erase(it);
}

}  // namespace game
