#pragma once
// Shades the buildings near the player: every check sets a material value on each building inside
// the sensor, full up to _rangeClose and fading to nothing at the sensor's radius.
#include <map>
#include <optional>
#include <string>

#include "engine/All.h"
#include "maptiles/Building.h"
#include "maptiles/Feature.h"
#include "physics/SphereCollider.h"
#include "physics/TriggerListener.h"

namespace game {

struct BuildingLocation {
  std::optional<glm::vec3> Location;
  engine::Ref<maptiles::Building> MeshRenderer;
  engine::Ref<maptiles::Feature> Feature;
  BuildingLocation(engine::Ref<maptiles::Feature> feature, engine::Ref<maptiles::Building> renderer)
      : MeshRenderer(std::move(renderer)), Feature(std::move(feature)) {}
  void SetLocation(const glm::vec3& point) { Location = point; }
};

class BuildingInRangeCheck : public engine::Component, public physics::TriggerListener {
 public:
  static constexpr float SHADER_VALUE_CLOSE = 1.0f;
  static constexpr float SHADER_VALUE_FAR = 0.0f;

  // Designer-set.
  std::string _shaderAttribute = "_1_is_Building_in_range";
  engine::Ref<engine::GameObject> player;
  float _checkInverval = 1.0f;
  engine::Ref<physics::SphereCollider> _collider;
  float _rangeClose = 10.0f;
  float _rangeFar = 0.0f;  // the sensor's radius, refreshed every frame

  std::map<const engine::GameObject*, BuildingLocation> _buildings;

  void ChangeShaderValue();
  // The value for a building d away: full inside _rangeClose, fading to none at _rangeFar.
  float ValueAt(float d) const;

  void OnTriggerEnter(physics::Collider& other) override;
  void OnTriggerExit(physics::Collider& other) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace game
