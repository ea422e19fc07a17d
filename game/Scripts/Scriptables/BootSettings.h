#pragma once
// Which scene the boot scene goes to; a designer asset, one for the phone and one for the editor.
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "Scripts/Core/Scenes/SceneLoader.h"

namespace game {

struct BootSettings {
  SceneLoader::Scenes _sceneToLoadAfterBoot = SceneLoader::Scenes::Menu;

  SceneLoader::Scenes SceneToLoadAfterBoot() const { return _sceneToLoadAfterBoot; }
};

void Members(auto& visit, RecordOf<BootSettings> auto& r) {
  visit("_sceneToLoadAfterBoot", r._sceneToLoadAfterBoot);
}
ORBITSNARE_JSON_RECORD(BootSettings)

}  // namespace game
