#pragma once
// The developer test tools work in the development environment only: every operation of the test
// pages, the fight's test bench and the test scene's loading asks here, and is refused, with a
// warning naming the component, elsewhere, whether or not a button for it is shown.
#include <string>

namespace game {

class ServerData;

// The environment of this run: the game manager's settings, or the settings asset before there is one.
bool InDevelopmentEnvironment();
bool TestToolsAllowed(const std::string& component);
// The testing mark that holds the fight's end reports back (PersistentData::IsTesting).
void MarkTesting(bool testing);
// The mirror of the backend's data that the pages read and change; none before the data storage exists.
ServerData* TestedMirror();

}  // namespace game
