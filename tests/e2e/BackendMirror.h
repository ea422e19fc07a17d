#pragma once
// The game's copy of the player's backend data, and a key of it as the embedded service stores it,
// for the session tests that compare the two.
#include <nlohmann/json_fwd.hpp>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"

namespace server {
class Service;
}

inline game::ServerData& Mirror() { return *game::LocalDataStorage::Instance()->ServerData; }

// The signed-in player's read-only data under `key`, parsed; null when the service refuses the call.
nlohmann::json BackendKey(server::Service& service, const char* key);
