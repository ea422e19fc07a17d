#pragma once
// The four endings of a fight, as the end page shows them.
namespace game {

enum class EndPageType { PlayerDeath = 0, AlienDeathPage = 1, AlienCaughtPage = 2, PlayerRunAway = 3 };

}  // namespace game
