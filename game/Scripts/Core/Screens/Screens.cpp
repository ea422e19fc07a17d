#include "Scripts/Core/Screens/Screens.h"

#include "Scripts/Core/LiveAnswer.h"

namespace game {

Screens* Screens::Live() { return LiveAnswer<Screens>::Get(); }

void Screens::AnswerWhileAlive(engine::Component& owner) { LiveAnswer<Screens>::Set(owner, *this); }

}  // namespace game
