#include "Scripts/AR/Designed/DesignViewARSession.h"

#include "Scripts/Manager/XRManager.h"

namespace game {

void DesignViewARSession::Start() { StartCoroutine(StartSession()); }

engine::Routine DesignViewARSession::StartSession() {
  // Started on its own, the scene has no boot scene that made the AR manager.
  XRManager::Instance();
  co_await engine::WaitUntil{[] { return !XRManager::Exist() || XRManager::Instance()->IsCompatibilityKnown(); }};
  if (!XRManager::Exist() || !XRManager::Instance()->IsCompatible()) {
    engine::Log::Warning("[Design View] This device cannot run AR: no plane will be found");
    co_return;
  }
  XRManager::Instance()->SetXRActiveStatus(true, {});
}

void DesignViewARSession::OnDestroy() {
  if (XRManager::Exist() && XRManager::Instance()->IsARActive) XRManager::Instance()->SetXRActiveStatus(false, {});
}

}  // namespace game
