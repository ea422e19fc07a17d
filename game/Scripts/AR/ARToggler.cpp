/*
 * Asks FightMode once in Awake, then gives the AR lists that answer and the non-AR lists its
 * opposite, skipping empty entries; components are enabled or disabled, objects activated or
 * deactivated.
 */
#include "Scripts/AR/ARToggler.h"

#include "Scripts/AR/FightMode.h"
#include "engine/GameObject.h"

namespace game {

void ARToggler::Awake() {
  const bool useAR = FightMode::UsesAR();
  for (const auto& c : _arComponenets)
    if (c) c->SetEnabled(useAR);
  for (const auto& c : _nonARComponents)
    if (c) c->SetEnabled(!useAR);
  for (const auto& o : _arObjects)
    if (o) o->SetActive(useAR);
  for (const auto& o : _nonARObjects)
    if (o) o->SetActive(!useAR);
  if (_camera) _camera->transform().SetPosition(_camera->transform().position() + glm::vec3(0.0f, nonARCameraOffSet, 0.0f));
}

}  // namespace game
