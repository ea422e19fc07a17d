#pragma once
// The fight canvas as designed: its pages, pop-ups, arrows, scanner bar and notices, named so that
// scenarios can press and read them (FightCanvas/<Page>/...).
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

class ARGameCanvasController;
class ARScanningController;
class ScanEffectController;

// Builds the canvas's pages under canvas and the controller that switches them.
engine::Ref<ARGameCanvasController> BuildFightCanvas(const engine::Ref<engine::GameObject>& canvas,
                                                     const engine::Ref<ARScanningController>& scanning,
                                                     const engine::Ref<ScanEffectController>& scanEffect);

}  // namespace game
