/*
 * Sends a typed XP amount to the backend's levelling test function and feeds the answer to the
 * page's own result parser. Apply checks permission, then login, then the input, and makes the
 * request only when all three pass. A second button deletes two stored preference keys and needs
 * no login.
 */
#include "Scripts/UI/TestScene/TestLevellingData.h"

#include "Scripts/Core/Data/Json/JsonCodec.h"
#include "Scripts/Core/Data/Json/JsonText.h"
#include "Scripts/Core/Data/Local/PersistentData.h"
#include "Scripts/Core/Data/ServerResults/ServerResultLevelling.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Core/Playfab/PlayFabMethodsWrapper.h"
#include "Scripts/Core/Utils/PlayerPrefWrapper.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/UI/TestScene/TestNumberInput.h"
#include "Scripts/UI/TestScene/ToolControls.h"

namespace game {

void TestLevellingData::BuildControls(ToolControls& controls) {
  _xpValueInput = controls.Input("_xpValueInput");
  _xpValueText = controls.Text("_xpValueText");
  controls.Button("Apply", this, &TestLevellingData::Apply);
  controls.Button("DeleteLastValuesSeen", this, &TestLevellingData::DeleteLastValuesSeen);
}

void TestLevellingData::Apply() {
  if (!Allowed()) return;
  if (!BackendConnection::Client().IsClientLoggedIn()) {
    engine::Log::Info("[PlayFabTest] not logged in");
    return;
  }
  const std::string typed = _xpValueInput ? _xpValueInput->text() : std::string{};
  // Blank is refused here, unlike on the fitness page, where it keeps the current value: a grant
  // has no earlier value to fall back on.
  const NumberInput xp = ParseWholeInput(typed);
  if (xp.refused() || xp.blank()) {
    ShowFailure("XP " + (xp.blank() ? std::string("must be given") : xp.error));
    return;
  }
  _xpValue = static_cast<int>(xp.value);
  // Shows the text as typed, while the request uses the parsed number.
  if (_xpValueText) _xpValueText->SetText(typed);
  engine::Log::Info("EXPERIENCE - " + std::to_string(_xpValue));
  // The answer arrives later, so the callback first tests that the page still exists. An answer
  // without a function result, or one that FromJson can't turn into a levelling result, is dropped
  // and the parser isn't called.
  PlayFabMethodsWrapper::ExecuteAzureFunction(
      PlayFabManager::FUNC_LEVELLING_TEST_NAME, _xpValue,
      [self = Self<TestLevellingData>()](const backend::ExecuteFunctionResult& answer) {
        if (!self || !answer.FunctionResult) return;
        if (const auto result = FromJson<ServerResultData::ServerResultLevelling>(
                *answer.FunctionResult, PlayFabManager::FUNC_LEVELLING_TEST_NAME))
          self->_resultParser.ParseLevellingResult(*result);
      },
      {});
}

// Only the stored keys are removed; the player's level and health themselves aren't touched here.
void TestLevellingData::DeleteLastValuesSeen() {
  if (!Allowed()) return;
  PlayerPrefWrapper::DeleteKey(PersistentData::LAST_LEVEL_SEEN);
  PlayerPrefWrapper::DeleteKey(PersistentData::LAST_HEALTH_SEEN);
}

}  // namespace game
