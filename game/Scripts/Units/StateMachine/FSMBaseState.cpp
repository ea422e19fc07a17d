/*
 * Gives the alien's states their shared helpers: the links to alien and brain, the lookup of a
 * successor, the common interrupts and a clock. Init comes first; without it the lookups and
 * checks answer empty.
 */
#include "Scripts/Units/StateMachine/FSMBaseState.h"

#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/StateMachine/FSMBrain.h"
#include "engine/Time.h"

namespace game {

void FSMBaseState::Init(const engine::Ref<Alien>& entity, const engine::Ref<FSMBrain>& brain) {
  _brain = brain;
  _entity = entity;
  _entityTransform = entity ? &entity->transform() : nullptr;
}

engine::Ref<FSMBaseState> FSMBaseState::StateOf(FSMStateType type) const {
  engine::Ref<FSMBaseState> state;
  if (_brain) _brain->GetState(type, state);
  return state;
}

engine::Ref<FSMBaseState> FSMBaseState::CommonChecks(bool checkStun) const {
  if (!_entity) return {};
  // A missing state falls through to the next check: a dead alien whose brain has no Death state
  // can still go to TryCatch.
  if (_entity->IsDead())
    if (auto next = StateOf(FSMStateType::Death)) return next;
  if (_entity->IsInWeb())
    if (auto next = StateOf(FSMStateType::TryCatch)) return next;
  if (checkStun && _entity->IsStunned())
    if (auto next = StateOf(FSMStateType::Stunned)) return next;
  return {};
}

bool FSMBaseState::Advance(float seconds) {
  _currentTime += FrameTime();
  return _currentTime >= seconds;
}

float FSMBaseState::FrameTime() { return static_cast<float>(engine::Time::deltaTime()); }

}  // namespace game
