#include "Scripts/Core/Tutorials/Tutorials.h"

#include <algorithm>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/LiveAnswer.h"

namespace game {

bool Tutorials::Played(TutorialID tutorialId) {
  const LocalDataStorage* storage = LocalDataStorage::Instance();
  if (!storage || !storage->ServerData) return false;
  const auto& played = storage->ServerData->Player.TutorialsPlayed();
  return played && std::find(played->begin(), played->end(), tutorialId) != played->end();
}

Tutorials* Tutorials::Live() { return LiveAnswer<Tutorials>::Get(); }

void Tutorials::AnswerWhileAlive(engine::Component& owner) { LiveAnswer<Tutorials>::Set(owner, *this); }

}  // namespace game
