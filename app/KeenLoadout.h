#pragma once
// The keen player's loadout before a fight, offered to the scenarios as the player "keen_loadout"
// (the step {"do": "play", "player": "keen_loadout"} while the pre-fight pop-up is up): from what the
// pop-up's slots and the inventory show, it equips, slot by slot through the pop-up's slot buttons,
// the inventory's cells and the item screens' equip buttons,
//   - the two weapons of the kinds the run used in the fewest fights (keen::ChooseWeapons), usable
//     ones only (ammunition left for a projectile gun, durability left);
//   - a shield in an empty shield slot;
//   - in the item slots: a web, a potion and a grenade, each it owns and has not equipped, in a slot
//     that is empty or holds nothing of use (loot and rewards come into the loadout so).
// It is done once the pop-up shows the loadout; an item the inventory does not show is passed over.
// A loadout the pop-up cannot start a fight with (no weapon, or a projectile gun without ammunition
// that no usable weapon can replace: nothing takes a weapon off) ends the session there, as passed,
// saying why and listing the weapons left.
namespace app {

void RegisterKeenLoadout();

}  // namespace app
