#include "ar/ARPlaneManager.h"

#include <string>

#include "SimulatorState.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "physics/BoxCollider.h"

namespace ar {

namespace {

// A thin slab whose top face is the plane.
constexpr float kColliderThickness = 0.02f;

glm::quat UpTo(const glm::vec3& normal) {
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  if (glm::dot(up, normal) < -0.9999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
  return glm::quat(up, normal);
}

}  // namespace

void ARPlaneManager::Awake() { detail::Simulation().managers.push_back(Self<ARPlaneManager>()); }

engine::Ref<ARPlane> ARPlaneManager::GetPlane(TrackableId id) const {
  const auto it = _planes.find(id);
  return it == _planes.end() ? engine::Ref<ARPlane>{} : it->second;
}

std::vector<engine::Ref<ARPlane>> ARPlaneManager::trackables() const {
  std::vector<engine::Ref<ARPlane>> out;
  for (const auto& [id, plane] : _planes)
    if (plane) out.push_back(plane);
  return out;
}

void ARPlaneManager::Detect(double sessionTime) {
  ARPlanesChangedEventArgs changes;
  const VirtualRoom& room = detail::Simulation().Room();
  // A plane whose object someone destroyed is lost to tracking, as if the device had dropped it.
  std::erase_if(_planes, [](const auto& entry) { return !entry.second; });
  for (const RoomPlane& p : room.planes) {
    const auto it = _planes.find(p.id);
    const bool present = p.PresentAt(sessionTime);
    if (it == _planes.end()) {
      if (!present) continue;
      auto object = engine::GameObject::Create("ARPlane " + std::to_string(p.id), engine::RefTo(&gameObject()));
      object->SetLayer(planesLayer);
      object->transform().SetPosition(p.center);
      object->transform().SetRotation(UpTo(p.normal));
      auto plane = object->AddComponent<ARPlane>();
      plane->_id = p.id;
      plane->_alignment = p.alignment;
      plane->_size = p.SizeAt(sessionTime);
      auto collider = object->AddComponent<physics::BoxCollider>();
      collider->SetSize(glm::vec3(plane->_size.x, kColliderThickness, plane->_size.y));
      collider->SetCenter(glm::vec3(0.0f, -kColliderThickness * 0.5f, 0.0f));
      _planes.emplace(p.id, plane);
      changes.added.push_back(plane);
    } else if (!present) {
      changes.removed.push_back(it->second);
      _planes.erase(it);
    } else if (const glm::vec2 size = p.SizeAt(sessionTime); size != it->second->_size) {
      it->second->_size = size;
      if (auto collider = it->second->GetComponent<physics::BoxCollider>())
        collider->SetSize(glm::vec3(size.x, kColliderThickness, size.y));
      changes.updated.push_back(it->second);
    }
  }
  if (changes.added.empty() && changes.updated.empty() && changes.removed.empty()) return;
  planesChanged.Invoke(changes);
  for (const auto& gone : changes.removed)
    if (gone) engine::Destroy(gone->gameObject());
}

}  // namespace ar
