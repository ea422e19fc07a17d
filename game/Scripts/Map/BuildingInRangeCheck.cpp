/*
 * Keeps a map of the buildings inside a trigger sensor and repeatedly writes a nearness value into
 * each one's material. Trigger enter and exit maintain _buildings, while a repeating call to
 * ChangeShaderValue measures the distance to each entry and turns it into a shader value through
 * ValueAt. Update copies the sensor's radius into _rangeFar, so the fade ends where the sensor
 * does.
 */
#include "Scripts/Map/BuildingInRangeCheck.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

// Starting and cancelling the repeated check must use the same key, or OnDisable would leave it
// running.
constexpr const char* kCheckKey = "ChangeShaderValue";

}  // namespace

void BuildingInRangeCheck::OnEnable() {
  InvokeRepeating(kCheckKey, 0.0, _checkInverval, [this] { ChangeShaderValue(); });
}

void BuildingInRangeCheck::OnDisable() { CancelInvoke(kCheckKey); }

void BuildingInRangeCheck::Update() {
  if (_collider) _rangeFar = _collider->radius();
}

void BuildingInRangeCheck::OnTriggerEnter(physics::Collider& other) {
  engine::GameObject& go = other.gameObject();
  // An object already in the map keeps its entry, for instance when a second collider of it
  // enters.
  if (_buildings.contains(&go)) return;
  auto feature = go.GetComponent<maptiles::Feature>();
  auto renderer = go.GetComponent<maptiles::Building>();
  if (feature && renderer) _buildings.emplace(&go, BuildingLocation(feature, renderer));
}

void BuildingInRangeCheck::OnTriggerExit(physics::Collider& other) {
  const auto it = _buildings.find(&other.gameObject());
  if (it == _buildings.end()) return;
  // Reset before the entry goes: later checks no longer visit this building, so its last fade
  // value would stay.
  if (it->second.MeshRenderer) it->second.MeshRenderer->SetFloat(_shaderAttribute, SHADER_VALUE_FAR);
  _buildings.erase(it);
}

float BuildingInRangeCheck::ValueAt(float d) const {
  if (d < _rangeClose) return SHADER_VALUE_CLOSE;
  // A sensor no wider than the near range has no fade: past the near range there is nothing.
  if (_rangeFar <= _rangeClose) return SHADER_VALUE_FAR;
  // With a near range of 10 and a radius of 50, a building 30 away gets 1 - 20/40 = 0.5.
  if (d <= _rangeFar) return 1.0f - (d - _rangeClose) / (_rangeFar - _rangeClose);
  return SHADER_VALUE_FAR;
}

void BuildingInRangeCheck::ChangeShaderValue() {
  // Buildings destroyed with their tile leave without an exit of their own.
  std::erase_if(_buildings, [](const auto& entry) { return !entry.second.MeshRenderer; });
  if (_buildings.empty()) {
    engine::Log::Debug("[BRC] _buildings has no elements");
    return;
  }
  engine::Log::Debug("[BRC] _buildings has " + std::to_string(_buildings.size()) + " elements");
  const glm::vec3 p = player ? player->transform().position() : transform().position();
  for (auto& [object, building] : _buildings) {
    const auto& outline = building.MeshRenderer->outline();
    if (outline.empty()) continue;
    glm::dvec2 lo = outline.front(), hi = outline.front();
    for (const auto& c : outline) {
      lo = glm::min(lo, c);
      hi = glm::max(hi, c);
    }
    // The middle of the bounding box, not the mean of the corners, so a finely detailed side does
    // not pull the centre towards it.
    const glm::dvec2 mid = (lo + hi) * 0.5;
    // The outline is flat: its y becomes world z, and the height comes from the object.
    const glm::vec3 centre(static_cast<float>(mid.x), object->transform().position().y, static_cast<float>(mid.y));
    building.SetLocation(centre);
    // No line per building: they would tell the player's whereabouts, every second.
    building.MeshRenderer->SetFloat(_shaderAttribute, ValueAt(glm::length(p - centre)));
  }
}

}  // namespace game
