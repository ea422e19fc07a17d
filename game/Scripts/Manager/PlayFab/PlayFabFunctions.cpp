// The cloud-function operations of the backend manager. Every one runs the same path (RunFunction):
// sent at once or through the queue and re-sent after a time-out as the contract's table says
// (protocol/CloudFunctions.h); its answer decoded (Decoded), handed to the result parser, then the
// follow-ups that belong to what the parser applied (reward news only with the levelling part,
// timers unless the answer was dropped), then the caller's callback, which runs whatever the
// parser decided so that a waiting screen always closes. The handlers run only while the manager
// and the session of the call live (see SendFunction).
#include "Scripts/Manager/PlayFab/PlayFabFunctions.h"

#include <algorithm>
#include <memory>

#include "Scripts/Core/Data/Fight/ARFightStartData.h"
#include "Scripts/Core/Data/Json/JsonCodec.h"
#include "Scripts/Core/Data/Json/JsonText.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/Core/Events/MapEvents.h"
#include "Scripts/Core/Playfab/PlayFabMethodsWrapper.h"
#include "Scripts/Core/Utils/PlayFabUtils.h"

namespace game {

namespace {

namespace fn = protocol::fn;
using playfab::DecodeAnswer;
using playfab::Mirror;
using playfab::StoredPlayerId;

bool IsApplied(ParseOutcome outcome) { return outcome == ParseOutcome::Applied; }
// Wider than IsApplied: any outcome but Dropped passes. The two are separate because reward news
// needs the part that carries the rewards to have been applied, while timers follow whatever the
// parser accepted.
bool IsKept(ParseOutcome outcome) { return outcome != ParseOutcome::Dropped; }

// The parameter's text as of the call, for every send of it.
template <class T>
PlayFabFunctions::ParameterText Fixed(const T& parameter) {
  // The text is built here, while the caller's object still lives. The returned function holds a
  // string and no reference, so a queued send or a re-send can run long after the parameter is
  // gone, and both send the same text. The attempt number is ignored.
  return [text = ToJsonText(parameter)](int) { return text; };
}
// A parameter already written as JSON text.
PlayFabFunctions::ParameterText Written(std::string text) {
  return [text = std::move(text)](int) { return text; };
}

}  // namespace

// No queue exists after construction. Until Init has run, functions sent at once work, but one the
// table marks as queued would dereference an empty _queueResolver.
PlayFabFunctions::PlayFabFunctions(engine::Component& owner, ServerResultParser& parser, ServerTimerParser& timers)
    : _owner(owner), _serverResultParser(parser), _serverTimerParser(timers) {}

void PlayFabFunctions::Init() { _queueResolver = std::make_unique<QueueActionsResolver>(_owner); }

// May be called before Init; with no queue there is nothing pending and the call does nothing.
void PlayFabFunctions::RunPendingNow() {
  if (_queueResolver) _queueResolver->RunPendingNow();
}

// ---- the one path ----

void PlayFabFunctions::RunFunction(FunctionCall call, int attempt) {
  // Optional per call: announcement is null unless the operation fills the last field of
  // FunctionCall, and then each send logs a line with its own attempt number.
  if (call.announcement)
    engine::Log::Info(std::string("[PlayfabManager] Running ") + call.announcement + ", attempt " +
                      std::to_string(attempt));
  const protocol::CloudFunction& function = *call.function;
  // The whole call is copied, callbacks and parameter function included, because this attempt's
  // frame is long gone when a time-out arrives. A re-send goes through RunFunction again with the
  // next number, so queueing, session check and parameter text are all done anew for it.
  auto resend = [self = Self(), call](int next) {
    if (self) self->RunFunction(call, next);
  };
  // This handler, not the caller's own, is what SendFunction receives as its error callback. The
  // caller's onError is handed on inside it, so a time-out that leads to another send need not
  // reach the caller as a failure.
  ErrorCallback whenFailed = playfab::ResendOnTimeOut(function, attempt, call.onError, std::move(resend));
  // The attempt is bound here but the text is not produced yet: SendFunction calls this function
  // when the request really goes out. UploadFitnessData depends on that to send the latest counts.
  SendFunction(function.name, function.Queued(), [text = call.parameterText, attempt] { return text(attempt); },
               call.onAnswer, std::move(whenFailed));
}

void PlayFabFunctions::SendFunction(const std::string& functionName, bool queued,
                                    std::function<std::string()> parameterText, AnswerCallback onAnswer,
                                    ErrorCallback onError) {
  // A call belongs to the session it was made in: once the player has logged out (or the manager
  // was reset) it is neither sent nor applied, so that nothing of one account reaches the next.
  auto self = Self();
  // Copied by value, so it keeps the number of the session the call was made in. A call made while
  // _session is 0 and answered after one EndSession compares 0 with 1 and counts as ended.
  const int session = _session;
  // Not a plain question: when the answer is yes it also logs and runs the error callback, so
  // whoever gets true must stop at once. It is asked before the send and again at the answer. A
  // call stopped at the send makes no request, so the second check does not follow and the error
  // is reported once. The owner's life is tested first, because _session can't be read from a
  // manager that is gone.
  const auto ended = [self, session, functionName, onError] {
    if (self && self->_session == session) return false;
    engine::Log::Info("[PlayfabManager] " + functionName + " belongs to an ended session; dropped");
    if (onError) onError(playfab::ClientError("Client error! The session of " + functionName + " has ended"));
    return true;
  };
  auto whenAnswered = [ended, onAnswer = std::move(onAnswer)](const backend::ExecuteFunctionResult& answer) {
    if (!ended() && onAnswer) onAnswer(answer);
  };
  // A backend error that arrives after the session ended is replaced by the client error from
  // ended(), so the callback gets one error and not both.
  auto whenFailed = [ended, onError](const backend::BackendError& error) {
    if (!ended() && onError) onError(error);
  };
  auto send = [ended, functionName, parameterText = std::move(parameterText), whenAnswered = std::move(whenAnswered),
               whenFailed = std::move(whenFailed)] {
    // Comes before parameterText(), which may have effects of its own: for a fitness upload of an
    // ended session neither the snapshot is taken nor onSent run.
    if (ended()) return;
    PlayFabMethodsWrapper::ExecuteAzureFunctionWithText(functionName, parameterText(), whenAnswered, whenFailed);
  };
  // An unqueued function is sent inside this call, so its parameter text is built before
  // RunFunction returns. A queued one is built when the queue reaches its step, and needs the
  // queue made by Init.
  if (queued)
    PlayFabUtils::RunAzureFunctionInQueue(*_queueResolver, functionName, std::move(send));
  else
    send();
}

// The comparison is strict, so an answer with the same save time as the last applied one is not
// later. With 12:00:00 applied last, 12:00:00 gives false and 12:00:01 gives true. An answer
// without a save time gives false; a kind that was never applied gives true for any time.
bool PlayFabFunctions::IsLaterThanLastApplied(std::string_view resultType,
                                              const std::optional<engine::UtcTime>& saveTime) const {
  if (!saveTime) return false;
  const auto last = _serverResultParser.LastSaveTime(resultType);
  return !last || *saveTime > *last;
}

// ---- sent at once ----

void PlayFabFunctions::UpdateInventoryItems(const ServerResultData::InventoryUpdateRequest& request, Callback onSuccess,
                                          ErrorCallback onError) {
  // onError is handed over twice, as in the other decoded operations: Decoded uses it when the
  // answer can't be read as its record, the last field when the call itself fails. Leaving out
  // either would let that failure end without the caller hearing of it.
  RunFunction({&fn::OnInventoryUpdated, Fixed(request),
              Decoded<ServerResultData::InventoryUpdateResponse>(
                  fn::OnInventoryUpdated, onError,
                  [self = Self(), onSuccess](const auto& response, const auto&) {
                    // self is used without a test because this handler runs right after ended()
                    // found the owner alive. Code that keeps self for a later moment has to test
                    // it again.
                    self->_serverResultParser.ParseServerResultInventoryItems(response);
                    if (onSuccess) onSuccess();
                  }),
              onError});
}

void PlayFabFunctions::ActivateTask(TaskType taskType, Callback onSuccess, ErrorCallback onError) {
  RunFunction({&fn::CreateTask, Fixed(taskType),
              Decoded<ServerResultData::ServerResultTasks>(
                  fn::CreateTask, onError,
                  [self = Self(), onSuccess](const auto& response, const auto&) {
                    // The outcome is not looked at: no reward news or timers hang on this answer,
                    // and onSuccess runs even if the parser dropped it.
                    self->_serverResultParser.ParseTasksResult(response);
                    if (onSuccess) onSuccess();
                  }),
              onError});
}

void PlayFabFunctions::NotifyARSceneStart(std::string parameterText, AnswerCallback onSuccess, ErrorCallback onError) {
  // The text is JSON already, hence Written: Fixed would encode it a second time and send one
  // quoted JSON string in place of the object.
  RunFunction({&fn::OnARSceneStart, Written(std::move(parameterText)),
              Decoded<OnARSceneStartResponse>(
                  fn::OnARSceneStart, onError,
                  [self = Self(), onSuccess](const auto& response, const auto& answer) {
                    if (IsKept(self->_serverResultParser.ParseServerResultARStart(response)))
                      self->_serverTimerParser.SetChargeableTimers();
                    if (onSuccess) onSuccess(answer);
                  }),
              onError});
}

void PlayFabFunctions::NotifyARFightStart(float playerCurrentHealth, AnswerCallback onSuccess, ErrorCallback onError) {
  // The answer is passed on undecoded and nothing is applied from it here, so the caller has to
  // read it. onError therefore covers a failed call but not an unreadable answer.
  RunFunction({&fn::OnARFightStart, Fixed(ARFightStartData(playerCurrentHealth)),
              [onSuccess](const backend::ExecuteFunctionResult& answer) {
                if (onSuccess) onSuccess(answer);
              },
              onError});
}

void PlayFabFunctions::NotifyTutorialFinished(TutorialID tutorial) {
  // The caller has no callbacks in this operation, so the error callback is left empty;
  // SendFunction tests for an empty one before calling it.
  RunFunction({&fn::OnTutorialFinished, Fixed(tutorial),
              [](const backend::ExecuteFunctionResult& answer) {
                // Decoded in place and not through Decoded(), which would just skip its apply
                // step: here a missing list has to be logged.
                const auto played = DecodeAnswer<std::vector<TutorialID>>(answer, fn::OnTutorialFinished.name, {});
                if (!played) {
                  engine::Log::Error(std::string("[PlayfabManager] The answer of ") + fn::OnTutorialFinished.name +
                                     " holds no tutorial list; the played tutorials stay as they were");
                  return;
                }
                // The answer's list replaces the stored one as a whole, it is not merged. An empty
                // list is still a list and clears the played tutorials, unlike the missing one
                // handled above.
                if (ServerData* mirror = Mirror()) mirror->Player.SetTutorialsPlayed(*played);
              },
              {}});
}

void PlayFabFunctions::ResetTutorial(TutorialID tutorial, Callback onSuccess, ErrorCallback onError) {
  RunFunction({&fn::TutorialReset, Fixed(tutorial),
              [tutorial, onSuccess](const backend::ExecuteFunctionResult&) {
                if (ServerData* mirror = Mirror())
                  if (auto played = mirror->Player.TutorialsPlayed()) {
                    // Resetting a tutorial also forgets the ones with higher ids: with 1, 2, 3 and
                    // 5 played, a reset of 3 leaves 1 and 2. This rests on the numeric order of
                    // TutorialID, so renumbering its values changes what a reset removes.
                    std::erase_if(*played, [tutorial](TutorialID id) { return id >= tutorial; });
                    // The shortened list goes back through the setter. If no list was stored, the
                    // branch is not entered and none is created.
                    mirror->Player.SetTutorialsPlayed(std::move(*played));
                  }
                if (onSuccess) onSuccess();
              },
              onError});
}

void PlayFabFunctions::DeleteAccount(Callback onDeleted, ErrorCallback onError) {
  // The id is read once, at the call, so a re-send names the same account even if the stored id
  // has changed since. Nothing local is cleared here; that is left to onDeleted.
  RunFunction({&fn::DeleteAccount, Fixed(StoredPlayerId()),
              [onDeleted](const backend::ExecuteFunctionResult&) {
                if (onDeleted) onDeleted();
              },
              onError});
}

// ---- sent through the queue ----

void PlayFabFunctions::ResolveTask(const TaskClientData& task, Callback onSuccess, ErrorCallback onError) {
  RunFunction({&fn::ResolveTask, Fixed(task),
              Decoded<ServerResultData::ServerResultLevelling>(
                  fn::ResolveTask, onError,
                  [self = Self(), onSuccess](const auto& response, const auto&) {
                    const ParseOutcome outcome = self->_serverResultParser.ParseLevellingResult(response);
                    // Stricter than the timer line below: news of a reward the parser did not
                    // apply would announce items the player's data does not show.
                    if (IsApplied(outcome)) PlayFabMethodsWrapper::CheckForNewItems(response, RewardLabel::Reward);
                    if (IsKept(outcome)) self->_serverTimerParser.SetChargeableTimers();
                    if (onSuccess) onSuccess();
                  }),
              onError});
}

void PlayFabFunctions::DeleteItemsFromInventory(const std::vector<ItemInfo>& items, Callback onSuccess,
                                              ErrorCallback onError) {
  RunFunction({&fn::RemoveItemFromInventory, Fixed(items),
              Decoded<RemoveItemFromInventoryResponse>(
                  fn::RemoveItemFromInventory, onError,
                  [self = Self(), onSuccess](const auto& response, const auto&) {
                    if (IsKept(self->_serverResultParser.ParseServerResultDeletedItems(response)))
                      self->_serverTimerParser.SetChargeableTimers();
                    if (onSuccess) onSuccess();
                  }),
              onError});
}

void PlayFabFunctions::NotifyHubVisit(const HubInfo& hub, Callback onSuccess, ErrorCallback onError) {
  RunFunction({&fn::OnHubVisited, Fixed(hub),
              Decoded<OnHubVisitedResponse>(
                  fn::OnHubVisited, onError,
                  [self = Self(), onSuccess](const auto& response, const auto&) {
                    const ParseOutcome outcome = self->_serverResultParser.ParseServerHubVisitResult(response);
                    if (IsApplied(outcome)) {
                      PlayFabMethodsWrapper::CheckForNewItems(response, RewardLabel::Reward);
                      // Raised together with the reward news, so listeners hear of hub rewards
                      // only when the answer was applied. After a dropped answer the caller's
                      // onSuccess still runs but this event does not.
                      GameplayEvents::OnHubRewardsObtainedInvoke();
                    }
                    if (IsKept(outcome)) self->_serverTimerParser.SetChargeableTimers();
                    if (onSuccess) onSuccess();
                  }),
              onError});
}

void PlayFabFunctions::OffloadAliensIntoTheHub(const HubUpdateInfo& update, HubAlienOffloadCallback onSuccess,
                                             ErrorCallback onError) {
  RunFunction({&fn::OnHubAlienOffload, Fixed(update),
              Decoded<OnHubAlienOffloadResponse>(
                  fn::OnHubAlienOffload, onError,
                  [self = Self(), onSuccess](const auto& response, const auto&) {
                    if (IsApplied(self->_serverResultParser.ParseAlienDropOffResult(response)))
                      PlayFabMethodsWrapper::CheckForNewItems(response, RewardLabel::Reward);
                    // The caller gets the response even when the parser dropped it, so receiving
                    // it is no proof that the player's data changed. No timers are set in this
                    // operation.
                    if (onSuccess) onSuccess(response);
                  }),
              onError});
}

void PlayFabFunctions::NotifyARSceneEnd(std::string parameterText, AnswerCallback onSuccess, ErrorCallback onError) {
  RunFunction({&fn::OnARSceneEnd, Written(std::move(parameterText)),
               Decoded<OnARSceneEndResponse>(
                   fn::OnARSceneEnd, onError,
                   [self = Self(), onSuccess](const auto& response, const auto& answer) {
                     const ParseOutcome outcome = self->_serverResultParser.ParseServerResultAREnd(response);
                     if (IsApplied(outcome)) PlayFabMethodsWrapper::CheckForNewItems(response, RewardLabel::Invasion);
                     if (IsKept(outcome)) {
                       self->_serverTimerParser.SetChargeableTimers();
                       // Fetched at the answer and not captured at the call, because the player's
                       // data may have been removed or replaced in between. Its inventory can be
                       // absent too, so both are tested.
                       ServerData* mirror = Mirror();
                       // Runs after the parser and only for an answer that was kept; after a
                       // dropped one the inventory is left as it is.
                       if (mirror && mirror->Inventory) mirror->Inventory->FlushInventory();
                     }
                     if (onSuccess) onSuccess(answer);
                   }),
               onError, "OnArEnd"});
}

void PlayFabFunctions::UploadFitnessData(Callback onSuccess, ErrorCallback onError, Callback onSent) {
  // The record is read when the step runs (the counter keeps counting while the step waits), and
  // what was sent is kept: counts made while the answer travels are laid again on the answer.
  auto sent = std::make_shared<std::optional<FitnessData>>();
  auto fitnessNow = [sent, onSent](int) {
    ServerData* mirror = Mirror();
    *sent = mirror ? mirror->Player.FitnessData() : std::nullopt;
    // Runs as the text is being built, so before the request leaves, and again for each re-send: a
    // call that times out once and is sent again runs it twice.
    if (onSent) onSent();
    return mirror ? ToJsonText(mirror->Player.FitnessData()) : std::string("null");
  };
  RunFunction({&fn::UpdateFitnessData, std::move(fitnessNow),
              Decoded<UpdateFitnessDataResponse>(
                  fn::UpdateFitnessData, onError,
                  [self = Self(), onSuccess, sent](const auto& response, const auto&) {
                    ServerData* mirror = Mirror();
                    // Has to be copied before the parser runs, because the parser may replace the
                    // record and the counts made during the request would then be lost.
                    std::optional<FitnessData> counted = mirror ? mirror->Player.FitnessData() : std::nullopt;
                    // True only if the answer took the place of the local record. If it was
                    // dropped or carried no fitness data, the local record still holds the new
                    // counts, and adding the difference would count them twice.
                    const bool replaced =
                        self->_serverResultParser.ParseFitnessResult(response) != ParseOutcome::Dropped &&
                        response.FitnessData;
                    if (replaced && counted && *sent) {
                      // Example: 1000 steps were sent and the counter stands at 1040 when the
                      // answer arrives. The answer's record knows of 1000, so the 40 made on the
                      // way are added to it. Distance and calories work the same way.
                      const int steps = counted->StepsTotal - (*sent)->StepsTotal;
                      const int distance = counted->DistanceTotal - (*sent)->DistanceTotal;
                      const float calories = counted->CaloriesBurnedTotal - (*sent)->CaloriesBurnedTotal;
                      // One positive difference is enough to update the record. If nothing was
                      // counted on the way, the answer's record stays as received.
                      if (steps > 0 || distance > 0 || calories > 0.0f)
                        mirror->Player.FitnessData()->UpdateFitnessData(steps, distance, calories);
                    }
                    if (onSuccess) onSuccess();
                  }),
              onError});
}

void PlayFabFunctions::UpdateMap(const MapUpdateInfo& info, MapUpdateCallback onSuccess, ErrorCallback onError) {
  // The text is fixed at the call, as with Fixed; the lambda is written out so that each send can
  // log its attempt number.
  auto parameter = [text = ToJsonText(info)](int attempt) {
    engine::Log::Info("[PlayfabManager] Running MapUpdate, attempt " + std::to_string(attempt));
    return text;
  };
  RunFunction({
      &fn::OnMapUpdate, std::move(parameter),
      Decoded<OnMapUpdateResponse>(
          fn::OnMapUpdate, onError,
          [self = Self(), onSuccess](const auto& response, const auto&) {
            // The invasion rewards are announced before the map result is applied, and only when it
            // will be applied with its levelling part, which carries them.
            if (self->IsLaterThanLastApplied(ServerResultParser::RESULT_TYPE_MAP_UPDATE, response.SaveTime) &&
                self->IsLaterThanLastApplied(ServerResultParser::RESULT_TYPE_LEVELLING, response.SaveTime) && Mirror())
              PlayFabMethodsWrapper::CheckForNewItems(response, RewardLabel::Invasion);
            // The save-time questions above must come before this call: they compare the answer
            // with what was applied earlier, and applying it would change what they compare
            // against.
            const ParseOutcome outcome = self->_serverResultParser.ParseOnMapUpdateResult(response);
            // Without a list the backend said nothing about hubs: the running timers stay.
            if (IsKept(outcome) && response.UpdatedHubs) self->_serverTimerParser.SetHubTimers(*response.UpdatedHubs);
            if (onSuccess) onSuccess(response);
          }),
      onError});
}

void PlayFabFunctions::StartHubInvasion(const std::string& hubId, Callback onSuccess, ErrorCallback onError) {
  RunFunction({&fn::OnHubInvasionStart, Fixed(hubId),
              [onSuccess](const backend::ExecuteFunctionResult& answer) {
                // The hub's new state is news for the map when the answer carries one; the start
                // itself succeeded either way.
                if (answer.FunctionResult)
                  if (auto hub = FromJsonText<MapHubUpdateResult>(PlayFabMethodsWrapper::ResultText(answer),
                                                                  fn::OnHubInvasionStart.name))
                    MapEvents::OnHubServerUpdatedInvoke({*hub});
                if (onSuccess) onSuccess();
              },
              onError});
}

void PlayFabFunctions::GetInvasionReward(const std::string& hubId, Callback onSuccess, ErrorCallback onError) {
  RunFunction({&fn::GetRewardForInvasion, Fixed(hubId),
              Decoded<InvasionRewardResponse>(
                  fn::GetRewardForInvasion, onError,
                  [self = Self(), onSuccess](const auto& response, const auto&) {
                    // Needs the applied outcome alone, as this operation sets no timers. A dropped
                    // reward is not announced, yet onSuccess still runs.
                    if (IsApplied(self->_serverResultParser.ParseInvasionReward(response)))
                      PlayFabMethodsWrapper::CheckForNewItems(response, RewardLabel::Invasion);
                    if (onSuccess) onSuccess();
                  }),
              onError});
}

void PlayFabFunctions::ObtainSpecialReward(const std::string& rewardId, RewardLabel label, Callback onSuccess,
                                         ErrorCallback onError) {
  RunFunction({&fn::GrantSpecialReward, Fixed(rewardId),
              Decoded<OnSpecialRewardsGrantedResponse>(
                  fn::GrantSpecialReward, onError,
                  [self = Self(), label, onSuccess](const auto& response, const auto&) {
                    // Three things are needed for the news: the rewards were applied, the answer
                    // has a reward list, and at least one entry has something to show.
                    if (IsApplied(self->_serverResultParser.ParseSpecialRewards(response)) && response.ItemRewards) {
                      const auto& rewards = *response.ItemRewards;
                      const bool anyShown =
                          std::any_of(rewards.begin(), rewards.end(), [](const InventoryItemReward& reward) {
                            // ShownItems may be absent or empty, and both count as nothing to
                            // show. Two rewards, one without the list and one with a single shown
                            // item, give news; two with empty lists give none, although they were
                            // applied.
                            return reward.ShownItems && !reward.ShownItems->empty();
                          });
                      if (anyShown) PlayFabMethodsWrapper::CheckForNewItems(response, label);
                    }
                    if (onSuccess) onSuccess();
                  }),
              onError});
}

void PlayFabFunctions::OnHealthRefill(const ItemInfo& itemUsed, Callback onSuccess, ErrorCallback onError) {
  RunFunction({&fn::OnHealthRefilled, Fixed(itemUsed),
              Decoded<ServerResultData::ServerResultHealthUpdateResponse>(
                  fn::OnHealthRefilled, onError,
                  [self = Self(), onSuccess](const auto& response, const auto&) {
                    // A health refill brings no reward news, so keeping the answer is the only
                    // condition and the timers are its only follow-up.
                    if (IsKept(self->_serverResultParser.ParseServerResultHealthUpdate(response)))
                      self->_serverTimerParser.SetChargeableTimers();
                    if (onSuccess) onSuccess();
                  }),
              onError});
}

void PlayFabFunctions::TestStartAttack(const std::string& hubId, Callback onSuccess, ErrorCallback onError) {
  RunFunction({&fn::StartHubAttackTESTFUNCTION, Fixed(hubId),
              [onSuccess](const backend::ExecuteFunctionResult& answer) {
                // The update goes straight to the map event without the result parser, so no save
                // time is checked and no player data is changed here. An absent, unreadable or
                // empty hub list raises no event, and onSuccess runs in each case.
                if (answer.FunctionResult)
                  if (auto update = FromJsonText<ServerResultData::ServerResultMapUpdate>(
                          PlayFabMethodsWrapper::ResultText(answer), fn::StartHubAttackTESTFUNCTION.name);
                      update && update->UpdatedHubs && !update->UpdatedHubs->empty())
                    MapEvents::OnHubServerUpdatedInvoke(*update->UpdatedHubs);
                if (onSuccess) onSuccess();
              },
              onError});
}

}  // namespace game
