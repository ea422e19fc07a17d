// What a seeded session leaves behind, as text two runs can be compared by: its stores and the
// phone's profile, with what the wall clock and the system's entropy set masked.
#pragma once

#include <filesystem>
#include <string>

namespace apptest {

// Times, clock readings and day numbers made alike.
std::string Masked(std::string text);

// The backend's, the phone's and the settings' stores in a data folder (the backend's content tables
// left out: the seed, not the session's doing) and its device profile, secrets masked.
std::string SessionStores(const std::filesystem::path& data);

// The first line where two texts differ, both sides shown; empty when they are the same.
std::string FirstDifference(const std::string& expected, const std::string& actual);

}  // namespace apptest
