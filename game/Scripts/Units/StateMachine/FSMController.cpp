/*
 * Drives the machine by asking the current state for a successor and switching when a different
 * one is named.
 */
#include "Scripts/Units/StateMachine/FSMController.h"

namespace game {

void FSMController::ChangeState(const engine::Ref<FSMBaseState>& newState) {
  if (_currentState) _currentState->OnExit();
  // Re-entering the current state only runs its exit.
  if (_currentState == newState) return;
  _currentState = newState;
  // An empty new state stops the machine: the old one has exited, and no event is raised.
  if (!_currentState) return;
  _currentState->OnEnter();
  OnStateChanged.Invoke(_currentState);
}

void FSMController::Update() {
  if (!_currentState) return;
  const engine::Ref<FSMBaseState> next = _currentState->ExecuteState();
  if (next && next != _currentState) ChangeState(next);
}

}  // namespace game
