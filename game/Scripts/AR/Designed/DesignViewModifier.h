#pragma once
// The design view's placing: a spawn point set on the plane under the screen centre, the chosen
// model placed on it and turned about the vertical axis, scaled and raised as the sliders say. Every
// action reports its result as a StatusResponse.
#include <string>
#include <vector>

#include "Scripts/AR/ARPlaneFinder.h"
#include "Scripts/UI/TestScene/StatusResponse.h"
#include "engine/All.h"

namespace game {

class DesignViewModifier : public engine::Component {
 public:
  static constexpr const char* ERROR_ARPLANEFINDER_NOT_FOUND = "The ARPlaneFinder could not be found";
  static constexpr const char* ERROR_DEBUG_MODE_DISABLED = "Debug Mode is Disabled";
  static constexpr const char* ERROR_INDEX_NOT_VALID = "chosen index was invalid";
  static constexpr const char* ERROR_NOT_LOOKING_AT_PLANE = "You are not looking at a plane";
  static constexpr const char* ERROR_NO_SPAWN_POINT_TO_MOVE = "Look at a plane and set a spawn point";
  static constexpr const char* ERROR_NO_SPAWNED_MODEL = "No Model Is Spawned";
  static constexpr const char* SUCCESS_NEW_OBJECT_SPAWNED = "Spawned Selected Model";
  static constexpr const char* SUCCESS_MODEL_DELETED = "Removed Current Model";
  static constexpr const char* SUCCESS_SPAWN_POINT_MOVED = "Moved SpawnPoint Successfully";

  // Designer-set: the templates of the models offered, by name.
  std::vector<std::string> ModelsToView;
  bool _debugMode = false;
  int _modelIdx = 0;

  float ModelRotation = 0.0f;  // degrees about the vertical axis
  float ModelScale = 1.0f;
  float ModelOffSet = 0.0f;  // height above the spawn point

  engine::Event<const StatusResponse&> OnActionFinished;

  void SpawnObject(int index);
  void MoveSpawnPoint();
  void RemoveSpawnedModel();
  // The inspector's spawn of _modelIdx.
  void DebugSpawnObject();

  const engine::Ref<engine::GameObject>& SpawnedModel() const { return _spawnedModel; }
  const engine::Ref<engine::GameObject>& SpawnPoint() const { return _spawnPoint; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool LookingAtPlane() const { return _arPlaneFinder && _arPlaneFinder->CurrentValidPlaneInView(); }
  void MakeSpawnPoint();
  void Succeed(const std::string& text);
  void Fail(const std::string& text);

  engine::Ref<ARPlaneFinder> _arPlaneFinder;
  engine::Ref<engine::GameObject> _spawnedModel;
  engine::Ref<engine::GameObject> _spawnPoint;
};

}  // namespace game
