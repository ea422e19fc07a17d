#pragma once
// Where the backend keeps its store by default: this file in the user's data folder, the same for
// the service embedded in the game and for orbitsnare-backend, so that one data folder holds one
// set of players whichever way the game reaches them.
namespace server {

inline constexpr const char* kStoreFileName = "backend.sqlite3";

}  // namespace server
