#include "Scripts/Core/Tutorials/Tutorials.h"

#include <algorithm>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/RunState.h"

namespace game {

namespace {

// The answering manager, as a checked reference to its component so that a gone one answers no more.
struct Answerer {
  engine::Ref<engine::Component> owner;
  Tutorials* tutorials = nullptr;
};

Answerer& Current() { return engine::RunState<Answerer>(); }

}  // namespace

bool Tutorials::Played(TutorialID tutorialId) {
  const LocalDataStorage* storage = LocalDataStorage::Instance();
  if (!storage || !storage->ServerData) return false;
  const auto& played = storage->ServerData->Player.TutorialsPlayed();
  return played && std::find(played->begin(), played->end(), tutorialId) != played->end();
}

Tutorials* Tutorials::Live() {
  Answerer& current = Current();
  return current.owner ? current.tutorials : nullptr;
}

void Tutorials::AnswerWhileAlive(engine::Component& owner) {
  Current() = Answerer{engine::RefTo(&owner), this};
}

}  // namespace game
