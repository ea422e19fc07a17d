#pragma once
// While the first two tutorials (the starter pack and the first equip screen) are not both played,
// the map holds back hub taps, hub news from push messages and its normal spaceship spawning. A
// first tutorial that has no template can never be played, so it holds nothing back.
namespace game {

bool FirstTutorialsPending();

}  // namespace game
