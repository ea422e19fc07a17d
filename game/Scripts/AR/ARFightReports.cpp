/*
 * Builds each report from shared runtime state and its arguments, then hands it to PlayFabManager
 * with callbacks for the answer. The callbacks hold a PartRef from Self() and test it first, so an
 * answer that arrives after the owner is gone changes nothing and calls nobody. The scene's start
 * also leaves a flag behind, for code that asks later instead of waiting.
 */
#include "Scripts/AR/ARFightReports.h"

#include <utility>

#include "Scripts/AR/ARFightController.h"
#include "Scripts/AR/ARSceneStartData.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Data/Local/RuntimeSharedVariables.h"
#include "Scripts/Manager/PlayFabManager.h"

namespace game {

void ARFightReports::NotifyServerAboutSceneStart(std::function<void()> onAnswered, Failure onFailed) {
  LocalDataStorage* storage = LocalDataStorage::Instance();
  ServerData* mirror = storage ? storage->ServerData.Get() : nullptr;
  // Cleared before the request goes out, so that this reset cannot wipe the alien its answer
  // brings.
  if (mirror) mirror->Game.NextAlienToFightWith.reset();
  const EquippedItemTypes equipped =
      mirror && mirror->Player.EquippedItems() ? *mirror->Player.EquippedItems() : EquippedItemTypes{};
  PlayFabManager::Instance()->NotifyARSceneStart(
      ARSceneStartData(RuntimeSharedVariables::LastInvasionInfo(), equipped),
      [self = Self(), onAnswered = std::move(onAnswered)](const backend::ExecuteFunctionResult&) {
        if (!self) return;
        // Set before the callback runs, so a callback that asks SceneStartAnswered() already gets
        // true.
        self->_sceneStartAnswered = true;
        if (onAnswered) onAnswered();
      },
      [self = Self(), onFailed = std::move(onFailed)](const backend::BackendError& error) {
        if (!self) return;
        self->_sceneStartFailed = true;
        if (onFailed) onFailed(error);
      });
}

void ARFightReports::NotifyServerAboutFightStart(float playerHealth, Failure onFailed) {
  PlayFabManager::Instance()->NotifyARFightStart(
      playerHealth, {}, [self = Self(), onFailed = std::move(onFailed)](const backend::BackendError& error) {
        if (self && onFailed) onFailed(error);
      });
}

void ARFightReports::NotifyServerAboutFightEnd(bool tutorialFight, ARFightResult::AlienFightResult result,
                                               AlienInstance alien, PlayerStateRecord record,
                                               std::function<void()> onSettled, Failure onFailed) {
  std::erase_if(record.UsedResources, [](const ItemInfo& entry) { return entry.Amount <= 0; });
  // An entry goes only when all three amounts are zero or less: 0 usages, 2.5 shield durability
  // taken and 0 charge stays in the report.
  std::erase_if(record.UsedItemInstance, [](const ItemInstanceRecord& entry) {
    return entry.Usages <= 0 && entry.ShieldDurabilityTaken <= 0.0f && entry.ChargeUsed <= 0;
  });
  // Must come before the report is built, which moves the alien away. Other aliens in a tutorial
  // fight keep their id.
  if (tutorialFight && alien.FriendlyId == ARFightController::TUTORIAL_ALIEN_FRIENLY_ID)
    alien.FriendlyId = ARFightController::TUTORIAL_ALIEN_TO_REPLACE;
  const ARFightResult report(tutorialFight, RuntimeSharedVariables::LastInvasionInfo(), std::move(alien), result,
                             std::move(record));
  PlayFabManager::Instance()->NotifyARSceneEnd(
      report,
      [self = Self(), onSettled](const backend::ExecuteFunctionResult&) {
        if (self && onSettled) onSettled();
      },
      [self = Self(), onSettled, onFailed = std::move(onFailed)](const backend::BackendError& error) {
        if (!self) return;
        if (onSettled) onSettled();
        if (onFailed) onFailed(error);
      });
}

}  // namespace game
