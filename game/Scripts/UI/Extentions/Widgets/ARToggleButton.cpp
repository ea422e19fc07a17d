#include "Scripts/UI/Extentions/Widgets/ARToggleButton.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Manager/XRManager.h"

namespace game {

void ARToggleButton::Awake() {
  gameObject().SetActive(XRManager::Exist() && XRManager::Instance()->IsCompatible());
}

void ARToggleButton::OnEnable() {
  ToggleState(LocalDataStorage::Instance()->PersistentData.UseAR());
  ListenWhileEnabled(onClickAction.Subscribe(this, &ARToggleButton::OnPressed));
}

void ARToggleButton::OnPressed(bool /*isOn*/) {
  PersistentData& settings = LocalDataStorage::Instance()->PersistentData;
  settings.SetUseAR(!settings.UseAR());
}

}  // namespace game
