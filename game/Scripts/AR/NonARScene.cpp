/*
 * Turns a JSON room description into collider boxes and tagged spawn places under one root object.
 * The whole asset is parsed into plain lists before the first object is created, so a refusal at
 * any point leaves the scene as it was. Refusals share one helper, which logs the reason and
 * yields the false that the caller returns.
 */
#include "Scripts/AR/NonARScene.h"

#include "Scripts/AR/ARSpawnPlacer.h"
#include "Scripts/Units/FightLayers.h"
#include "Scripts/Core/Data/Json/JsonText.h"
#include "engine/Json.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "physics/BoxCollider.h"

namespace game {

namespace {

// Accepts only an array of exactly three numbers. When it returns false, out may be partly
// written: [1, 2, "a"] has already set x and y, so the value must be dropped then.
bool ReadVec3(const JsonValue& value, glm::vec3& out) {
  if (!value.is_array() || value.size() != 3) return false;
  for (std::size_t i = 0; i < 3; ++i) {
    if (!value[i].is_number()) return false;
    out[static_cast<glm::length_t>(i)] = value[i].get<float>();
  }
  return true;
}

bool Refuse(const std::string& asset, const std::string& why) {
  engine::Log::Error("[NonARScene] Cannot read the room " + asset + ": " + why);
  return false;
}

}  // namespace

bool BuildNonARRoom(const std::string& asset) {
  const auto room = engine::Assets::LoadJson(asset);
  if (!room || !room->is_object()) return Refuse(asset, "no JSON object");
  const auto boxes = room->find("boxes");
  const auto places = room->find("spawnPoints");
  if (boxes == room->end() || !boxes->is_array()) return Refuse(asset, "\"boxes\" must be a list");
  if (places == room->end() || !places->is_array() || places->empty())
    return Refuse(asset, "\"spawnPoints\" must be a list of at least one position");
  struct Box {
    std::string name;
    glm::vec3 center{0.0f}, size{1.0f};
  };
  std::vector<Box> parsed;
  for (const auto& box : *boxes) {
    Box b;
    // The object test has to come first, because the key lookups need an object. A missing
    // "center" or "size" becomes a null value, which ReadVec3 refuses, so the defaults in Box
    // never stand in for absent data.
    if (!box.is_object() || !box.contains("name") || !box["name"].is_string() || !ReadVec3(box.value("center", JsonValue()), b.center) ||
        !ReadVec3(box.value("size", JsonValue()), b.size))
      return Refuse(asset, "a box needs a \"name\", a \"center\" and a \"size\"");
    b.name = box["name"].get<std::string>();
    parsed.push_back(b);
  }
  std::vector<glm::vec3> spawnPlaces;
  for (const auto& place : *places) {
    glm::vec3 p;
    if (!ReadVec3(place, p)) return Refuse(asset, "a spawn point is a position [x, y, z]");
    spawnPlaces.push_back(p);
  }
  auto root = engine::GameObject::Create("VirtualRoom");
  for (const auto& b : parsed) {
    auto object = engine::GameObject::Create(b.name, root);
    object->SetLayer(FightLayers::ENVIRONMENT);
    object->transform().SetPosition(b.center);
    object->AddComponent<physics::BoxCollider>()->SetSize(b.size);
  }
  for (std::size_t i = 0; i < spawnPlaces.size(); ++i) {
    auto place = engine::GameObject::Create("SpawnPoint" + std::to_string(i + 1), root);
    place->SetTag(ARSpawnPlacer::SPAWN_PLACE_TAG);
    place->transform().SetPosition(spawnPlaces[i]);
  }
  return true;
}

// The result is dropped, so a refused room shows only in the log.
void BuildNonARScene(engine::Scene&) { BuildNonARRoom(NON_AR_ROOM_ASSET); }

}  // namespace game
