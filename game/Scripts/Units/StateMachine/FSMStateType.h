#pragma once
// The kinds of the alien's states. A state names its successor by kind; the brain answers with the
// first state of that kind in its list, so the template's list decides which class plays a kind.
namespace game {

enum class FSMStateType { Enter = 0, Idle = 1, Move = 2, Attack = 3, Death = 4, TryCatch = 5, Stunned = 6, Caught = 7 };

}  // namespace game
