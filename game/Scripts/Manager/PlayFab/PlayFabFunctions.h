#pragma once
// The backend manager's cloud functions: one operation per function, every one run the same way
// (RunFunction): sent at once or through the queue and re-sent after a time-out as the contract's
// table says (protocol/CloudFunctions.h), its answer decoded, handed to the result parser, then the
// follow-ups (reward news, timers, events) and the caller's callback. A call belongs to the session
// it was made in (see SendFunction).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Core/Data/Hubs/HubInfo.h"
#include "Scripts/Core/Data/Hubs/HubResponses.h"
#include "Scripts/Core/Data/Hubs/HubUpdateInfo.h"
#include "Scripts/Core/Data/Hubs/MapUpdateInfo.h"
#include "Scripts/Core/Data/Inventory/ItemInfo.h"
#include "Scripts/Core/Data/Inventory/RewardLabel.h"
#include "Scripts/Core/Data/Player/TaskClientData.h"
#include "Scripts/Core/Data/Player/TaskEnums.h"
#include "Scripts/Core/Data/Player/TutorialID.h"
#include "Scripts/Core/Data/ServerResultParser.h"
#include "Scripts/Core/Data/ServerResults/InventoryUpdate.h"
#include "Scripts/Core/Data/ServerTimerParser.h"
#include "Scripts/Core/PartRef.h"
#include "Scripts/Core/Utils/Resolvers/QueueActionsResolver.h"
#include "Scripts/Manager/PlayFab/PlayFabCommon.h"

namespace game {

class PlayFabFunctions {
 public:
  using Callback = playfab::Callback;
  using ErrorCallback = playfab::ErrorCallback;
  using AnswerCallback = playfab::AnswerCallback;
  using HubAlienOffloadCallback = std::function<void(const OnHubAlienOffloadResponse&)>;
  using MapUpdateCallback = std::function<void(const OnMapUpdateResponse&)>;
  // A cloud function's parameter as JSON text, taken at each send (1 for the first).
  using ParameterText = std::function<std::string(int attempt)>;

  // The queue's routine runs on the owner, whose life also bounds every answer's handling.
  PlayFabFunctions(engine::Component& owner, ServerResultParser& parser, ServerTimerParser& timers);

  // Makes the queue; the owner must be initialised (the queue holds a reference to it).
  void Init();
  QueueActionsResolver& QueueResolver() { return *_queueResolver; }
  // No frame follows: the queued calls go out now, and later ones at once.
  void RunPendingNow();
  // The calls made so far are neither sent nor applied from now on.
  void EndSession() { ++_session; }

  void UpdateInventoryItems(const ServerResultData::InventoryUpdateRequest& request, Callback onSuccess,
                            ErrorCallback onError);
  void ActivateTask(TaskType taskType, Callback onSuccess, ErrorCallback onError);
  void ResolveTask(const TaskClientData& task, Callback onSuccess, ErrorCallback onError);
  void DeleteItemsFromInventory(const std::vector<ItemInfo>& items, Callback onSuccess, ErrorCallback onError);
  void NotifyHubVisit(const HubInfo& hub, Callback onSuccess, ErrorCallback onError);
  void OffloadAliensIntoTheHub(const HubUpdateInfo& update, HubAlienOffloadCallback onSuccess, ErrorCallback onError);
  // The fight scene's reports, already written as JSON text.
  void NotifyARSceneStart(std::string parameterText, AnswerCallback onSuccess, ErrorCallback onError);
  void NotifyARFightStart(float playerCurrentHealth, AnswerCallback onSuccess, ErrorCallback onError);
  void NotifyARSceneEnd(std::string parameterText, AnswerCallback onSuccess, ErrorCallback onError);
  void NotifyTutorialFinished(TutorialID tutorial);
  void ResetTutorial(TutorialID tutorial, Callback onSuccess, ErrorCallback onError);
  void UploadFitnessData(Callback onSuccess, ErrorCallback onError, Callback onSent);
  void UpdateMap(const MapUpdateInfo& info, MapUpdateCallback onSuccess, ErrorCallback onError);
  void StartHubInvasion(const std::string& hubId, Callback onSuccess, ErrorCallback onError);
  void GetInvasionReward(const std::string& hubId, Callback onSuccess, ErrorCallback onError);
  void ObtainSpecialReward(const std::string& rewardId, RewardLabel label, Callback onSuccess, ErrorCallback onError);
  void OnHealthRefill(const ItemInfo& itemUsed, Callback onSuccess, ErrorCallback onError);
  void TestStartAttack(const std::string& hubId, Callback onSuccess, ErrorCallback onError);
  // `onDeleted` runs once the backend deleted the account, before the caller is told.
  void DeleteAccount(Callback onDeleted, ErrorCallback onError);

 private:
  // One cloud function as every operation runs it.
  struct FunctionCall {
    const protocol::CloudFunction* function;
    ParameterText parameterText;
    AnswerCallback onAnswer;
    ErrorCallback onError;
    const char* announcement = nullptr;  // logs "Running <it>, attempt N" as each send is made
  };
  // Sends it at once or through the queue, and again after a time-out, as the contract's table
  // says for that function (up to MAX_ATTEMPTS sends); see SendFunction.
  void RunFunction(FunctionCall call, int attempt = 1);
  // Sends one cloud function, at once or through the queue; the parameter text is taken at the
  // send, so a queued one carries the values of that moment. A call whose session ended before it
  // was sent or answered ends at its error callback.
  void SendFunction(const std::string& functionName, bool queued, std::function<std::string()> parameterText,
                    AnswerCallback onAnswer, ErrorCallback onError);
  // An answer handler that decodes the answer as its record and hands it to apply(record, answer):
  // the parser, the follow-ups and the caller's callback.
  template <class Record, class Apply>
  static AnswerCallback Decoded(const protocol::CloudFunction& function, ErrorCallback onError, Apply apply) {
    return [name = function.name, onError = std::move(onError),
            apply = std::move(apply)](const backend::ExecuteFunctionResult& answer) {
      if (auto record = playfab::DecodeAnswer<Record>(answer, name, onError)) apply(*record, answer);
    };
  }
  // Whether an answer of that kind with this save time would be applied by the parser.
  bool IsLaterThanLastApplied(std::string_view resultType, const std::optional<engine::UtcTime>& saveTime) const;
  PartRef<PlayFabFunctions> Self() { return {_owner, *this}; }

  engine::Component& _owner;
  ServerResultParser& _serverResultParser;
  ServerTimerParser& _serverTimerParser;
  std::unique_ptr<QueueActionsResolver> _queueResolver;
  // Bumped when a session ends, so that its cloud functions are neither sent nor applied after.
  int _session = 0;
};

}  // namespace game
