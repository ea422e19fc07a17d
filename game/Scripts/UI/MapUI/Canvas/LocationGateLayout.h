#pragma once
// The map's location gate as the designers lay it out: a panel over the whole map canvas with the
// gate's message, its "ask again" and "quit" buttons, named for scenarios
// ("MapCanvas/LocationGate/Panel/RequestAccessButton").
#include "Scripts/Map/LocationRequester.h"
#include "engine/All.h"

namespace game {

// "LocationGate" under the canvas, hidden; the requester's panel, text and buttons are set to it.
void BuildLocationGate(const engine::Ref<engine::GameObject>& canvas, const engine::Ref<LocationRequester>& requester);

}  // namespace game
