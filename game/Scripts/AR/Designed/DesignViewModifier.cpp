/*
 * Keeps one spawn point and at most one current model, and reports how each action ended through
 * OnActionFinished. The actions create, replace or remove these objects, while Update places the
 * model from the spawn point and the three public values every frame.
 */
#include "Scripts/AR/Designed/DesignViewModifier.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Template.h"

namespace game {

namespace {
constexpr const char* kLog = "[Design View Selector] ";
}

// Without a plane finder LookingAtPlane stays false, so placing a point fails with a message
// instead of using a null reference.
void DesignViewModifier::Awake() {
  _arPlaneFinder = engine::FindObjectOfType<ARPlaneFinder>();
  if (!_arPlaneFinder) engine::Log::Error(std::string(kLog) + ERROR_ARPLANEFINDER_NOT_FOUND);
  ModelRotation = 0.0f;
  ModelScale = 1.0f;
  ModelOffSet = 0.0f;
}

void DesignViewModifier::Update() {
  if (!_spawnedModel || !_spawnPoint) return;
  engine::Transform& model = _spawnedModel->transform();
  model.SetRotation(glm::angleAxis(glm::radians(ModelRotation), glm::vec3(0.0f, 1.0f, 0.0f)));
  // Taken from the spawn point each frame, so the model follows when the point is replaced.
  model.SetPosition(_spawnPoint->transform().position() + glm::vec3(0.0f, ModelOffSet, 0.0f));
  model.SetLocalScale(glm::vec3(ModelScale));
}

void DesignViewModifier::Succeed(const std::string& text) { OnActionFinished.Invoke(StatusResponse(true, text)); }

void DesignViewModifier::Fail(const std::string& text) {
  engine::Log::Error(kLog + text);
  OnActionFinished.Invoke(StatusResponse(false, text));
}

// Callers must check LookingAtPlane first, as the finder is used here unchecked.
void DesignViewModifier::MakeSpawnPoint() {
  _spawnPoint = engine::GameObject::Create("SpawnPoint");
  _spawnPoint->transform().SetPosition(_arPlaneFinder->CurrentValidPlaneLookPosition());
}

void DesignViewModifier::SpawnObject(int index) {
  // Only the first spawn needs a plane in view; later ones reuse the point. A bad index still
  // leaves the new point in place.
  if (!_spawnPoint) {
    if (!LookingAtPlane()) return Fail(ERROR_NOT_LOOKING_AT_PLANE);
    MakeSpawnPoint();
  }
  if (index < 0 || index >= static_cast<int>(ModelsToView.size())) return Fail(ERROR_INDEX_NOT_VALID);
  const std::string& name = ModelsToView[static_cast<std::size_t>(index)];
  const engine::Template* model = engine::Templates::Find(name);
  if (!model) return Fail("No model template \"" + name + "\"");
  // Done after the checks, so a failed request keeps the current model.
  if (_spawnedModel) engine::Destroy(*_spawnedModel);
  _spawnedModel = engine::Instantiate(*model);
  if (_spawnedModel) {
    _spawnedModel->transform().SetPosition(_spawnPoint->transform().position());
    _spawnedModel->transform().SetRotation(_spawnPoint->transform().rotation());
  }
  Succeed(SUCCESS_NEW_OBJECT_SPAWNED);
}

void DesignViewModifier::MoveSpawnPoint() {
  if (!LookingAtPlane()) return Fail(ERROR_NOT_LOOKING_AT_PLANE);
  if (!_spawnPoint) return Fail(ERROR_NO_SPAWN_POINT_TO_MOVE);
  engine::Destroy(*_spawnPoint);
  MakeSpawnPoint();
  Succeed(SUCCESS_SPAWN_POINT_MOVED);
}

void DesignViewModifier::RemoveSpawnedModel() {
  if (!_spawnedModel) return Fail(ERROR_NO_SPAWNED_MODEL);
  engine::Destroy(*_spawnedModel);
  // Cleared so that a second call reports that there is no model.
  _spawnedModel = {};
  Succeed(SUCCESS_MODEL_DELETED);
}

// The game runs whenever this can be asked, so only the debug switch guards the inspector's spawn.
void DesignViewModifier::DebugSpawnObject() {
  if (!_debugMode) return Fail(ERROR_DEBUG_MODE_DISABLED);
  SpawnObject(_modelIdx);
}

}  // namespace game
