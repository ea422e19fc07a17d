#pragma once
// The virtual room of a fight without AR: walls and furniture as boxes on the environment layer,
// and the places tagged "SpawnPoint" where beacons may stand, read from the content.
#include <string>

#include "engine/Scene.h"

namespace game {

inline constexpr const char* NON_AR_ROOM_ASSET = "AR/NonARScene/Room";

void BuildNonARScene(engine::Scene& scene);
// False, with the reason logged, when the room cannot be read; nothing is built then.
bool BuildNonARRoom(const std::string& asset);

}  // namespace game
