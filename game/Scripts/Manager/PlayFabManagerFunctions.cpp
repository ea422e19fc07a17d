// The cloud-function operations of the backend manager. Each answer runs the same way: decode it,
// hand it to the result parser, run the follow-ups that belong to what the parser applied (reward
// news only with the levelling part, timers unless the answer was dropped), then the caller's
// callback, which runs whatever the parser decided so that a waiting screen always closes. The
// handlers run only while the manager and the session of the call live (see SendFunction).
#include <algorithm>

#include "Scripts/AR/ARFightStartData.h"
#include "Scripts/Core/Data/Json/JsonText.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/Core/Events/MapEvents.h"
#include "Scripts/Core/Playfab/PlayFabMethodsWrapper.h"
#include "Scripts/Core/Utils/PlayFabUtils.h"
#include "Scripts/Manager/PlayFabManager.h"

namespace game {

namespace {

// The stricter of the two tests, used for reward news. An outcome that is neither Applied nor
// Dropped passes IsKept but not this one: the timers are then refreshed and no news is shown.
bool IsApplied(ParseOutcome outcome) { return outcome == ParseOutcome::Applied; }
bool IsKept(ParseOutcome outcome) { return outcome != ParseOutcome::Dropped; }

// The parameter's text as of the call.
template <class T>
std::function<std::string()> Fixed(const T& parameter) {
  // The JSON is built now and the closure returns that same text each time. The caller's object
  // may therefore change or die while the call waits in the queue; a list of two items that grows
  // to three meanwhile is still sent as two.
  return [text = ToJsonText(parameter)] { return text; };
}

}  // namespace

// ---- shared steps ----

void PlayFabManager::SendFunction(const std::string& functionName, bool queued,
                                  std::function<std::string()> parameterText, AnswerCallback onAnswer,
                                  ErrorCallback onError) {
  // A call belongs to the session it was made in: once the player has logged out (or the manager
  // was reset) it is neither sent nor applied, so that nothing of one account reaches the next.
  auto self = Self<PlayFabManager>();
  // Remembered by value at the time of the call and compared at each later step. A call made while
  // `_session` is 3 counts as ended as soon as the manager's value is 4.
  const int session = _session;
  // Both a test and a report: when it returns true it has already told `onError`. Callers must
  // therefore stop at once and not report again. A call stopped before sending never reaches the
  // two answer handlers, so its error callback hears of the ended session once.
  const auto ended = [self, session, functionName, onError] {
    // The manager is tested first because `_session` is read through it. A destroyed manager
    // counts as an ended session.
    if (self && self->_session == session) return false;
    engine::Log::Info("[PlayfabManager] " + functionName + " belongs to an ended session; dropped");
    // Told even when the manager is gone, so that a screen waiting for this call can still close.
    if (onError) onError(ClientError("Client error! The session of " + functionName + " has ended"));
    return true;
  };
  // The session is checked again here because the player can log out while the request is under
  // way. The operations' handlers rely on this gate: they use `self->` without a test of their
  // own, which is only valid because `ended` has just found the manager alive.
  auto whenAnswered = [ended, onAnswer = std::move(onAnswer)](const backend::ExecuteFunctionResult& answer) {
    // `ended` stands first so that an ended session is reported even for a call without an answer
    // handler.
    if (!ended() && onAnswer) onAnswer(answer);
  };
  // The caller hears one error, not two: the ended-session error if the session is over, otherwise
  // the backend's own. For operations that re-send after a time-out, `onError` is their handler
  // that passes the error to CheckForTimeout.
  auto whenFailed = [ended, onError](const backend::BackendError& error) {
    if (!ended() && onError) onError(error);
  };
  // The parameter text is asked for inside this step, not when the call is made. That lets a
  // queued call send the state of the moment it runs, as the fitness upload does; the callers that
  // need the earlier state pass a text fixed beforehand.
  auto send = [ended, functionName, parameterText = std::move(parameterText), whenAnswered = std::move(whenAnswered),
               whenFailed = std::move(whenFailed)] {
    // Matters for queued calls, which may wait past a log-out. Nothing is sent then, and the
    // parameter is not even built.
    if (ended()) return;
    PlayFabMethodsWrapper::ExecuteAzureFunctionWithText(functionName, parameterText(), whenAnswered, whenFailed);
  };
  // Both ways run the same `send`, so the session checks are identical; the queue only decides
  // when it starts.
  if (queued)
    PlayFabUtils::RunAzureFunctionInQueue(*_queueResolver, functionName, std::move(send));
  else
    send();
}

// Predicts whether the parser will accept a result, for a caller that has to act before handing it
// over. Each result type has its own last save time, so an answer may be new for one type and old
// for another.
bool PlayFabManager::IsLaterThanLastApplied(std::string_view resultType,
                                            const std::optional<engine::UtcTime>& saveTime) const {
  // An answer without a save time cannot be placed in order, so it never counts as later.
  if (!saveTime) return false;
  const auto last = _serverResultParser.LastSaveTime(resultType);
  // The first result of a type is always later. After that the comparison is strict: with 10:00:00
  // applied last, 10:00:01 is later, but a second answer saved at 10:00:00 is not.
  return !last || *saveTime > *last;
}

// ---- sent at once ----

void PlayFabManager::UpdateInventoryItems(const ServerResultData::InventoryUpdateRequest& request, Callback onSuccess,
                                          ErrorCallback onError) {
  auto self = Self<PlayFabManager>();
  SendFunction(
      FUNC_ON_INVENTORY_UPDATED, false, Fixed(request),
      [self, onSuccess, onError](const backend::ExecuteFunctionResult& answer) {
        const auto response =
            DecodeAnswer<ServerResultData::InventoryUpdateResponse>(answer, FUNC_ON_INVENTORY_UPDATED, onError);
        // An answer that cannot be decoded ends here without the success callback; DecodeAnswer
        // was given `onError` for that case. The same pattern guards the other decoded answers.
        if (!response) return;
        // The outcome is not looked at: this operation has neither reward news nor timers hanging
        // on it.
        self->_serverResultParser.ParseServerResultInventoryItems(*response);
        if (onSuccess) onSuccess();
      },
      onError);
}

// Applies only the task part of an answer. Rewards and timers come later, when the task is
// resolved.
void PlayFabManager::ActivateTask(TaskType taskType, Callback onSuccess, ErrorCallback onError) {
  auto self = Self<PlayFabManager>();
  SendFunction(
      FUNC_TASK_CREATE, false, Fixed(taskType),
      [self, onSuccess, onError](const backend::ExecuteFunctionResult& answer) {
        const auto response = DecodeAnswer<ServerResultData::ServerResultTasks>(answer, FUNC_TASK_CREATE, onError);
        if (!response) return;
        self->_serverResultParser.ParseTasksResult(*response);
        if (onSuccess) onSuccess();
      },
      onError);
}

// The report is turned into text once, before the first attempt, so each re-send repeats the
// health and time of the fight's real start instead of those of the retry. Attempts count from 1.
void PlayFabManager::NotifyARFightStart(float playerCurrentHealth, AnswerCallback onSuccess, ErrorCallback onError) {
  CallARFightStart(ToJsonText(ARFightStartData(playerCurrentHealth)), 1, std::move(onSuccess), std::move(onError));
}

// Takes the parameter as finished text, so that a re-send repeats exactly what the first attempt
// sent and the template callers need not keep their data alive.
void PlayFabManager::CallARSceneStart(const std::string& parameterText, int attempt, AnswerCallback onSuccess,
                                      ErrorCallback onError) {
  auto self = Self<PlayFabManager>();
  SendFunction(
      FUNC_ONARSTART_NAME, false, [parameterText] { return parameterText; },
      [self, onSuccess, onError](const backend::ExecuteFunctionResult& answer) {
        const auto response = DecodeAnswer<OnARSceneStartResponse>(answer, FUNC_ONARSTART_NAME, onError);
        if (!response) return;
        if (IsKept(self->_serverResultParser.ParseServerResultARStart(*response)))
          self->_serverTimerParser.SetChargeableTimers();
        // The caller gets the undecoded answer, although it was decoded above, because it reads
        // its own parts from it. This also runs when the parser dropped the result.
        if (onSuccess) onSuccess(answer);
      },
      [self, parameterText, attempt, onSuccess, onError](const backend::BackendError& error) {
        // CheckForTimeout gets the error, the attempt number and the limit, and the step to run
        // for another try. Attempt 1 re-sends as attempt 2, through SendFunction again, so the new
        // try has its own session checks. The step copies its captures because it may outlive this
        // handler.
        PlayFabMethodsWrapper::CheckForTimeout(onError, error, attempt, MAX_ATTEMPTS, [=] {
          self->CallARSceneStart(parameterText, attempt + 1, onSuccess, onError);
        });
      });
}

// Nothing of this answer goes to the parser: it is passed on unread, and the caller decodes it.
// The manager is captured only for the re-send.
void PlayFabManager::CallARFightStart(const std::string& parameterText, int attempt, AnswerCallback onSuccess,
                                      ErrorCallback onError) {
  auto self = Self<PlayFabManager>();
  SendFunction(
      FUNC_ONARFIGHTSTART_NAME, false, [parameterText] { return parameterText; },
      [onSuccess](const backend::ExecuteFunctionResult& answer) {
        if (onSuccess) onSuccess(answer);
      },
      [self, parameterText, attempt, onSuccess, onError](const backend::BackendError& error) {
        PlayFabMethodsWrapper::CheckForTimeout(onError, error, attempt, MAX_ATTEMPTS, [=] {
          self->CallARFightStart(parameterText, attempt + 1, onSuccess, onError);
        });
      });
}

void PlayFabManager::NotifyTutorialFinished(TutorialID tutorial) {
  SendFunction(
      FUNC_ONTUTORIALFINISHED, false, Fixed(tutorial),
      [](const backend::ExecuteFunctionResult& answer) {
        // No error callback is given to DecodeAnswer, as the operation has no caller to tell; an
        // unreadable answer is logged just below.
        const auto played = DecodeAnswer<std::vector<TutorialID>>(answer, FUNC_ONTUTORIALFINISHED, {});
        if (!played) {
          engine::Log::Error(std::string("[PlayfabManager] The answer of ") + FUNC_ONTUTORIALFINISHED +
                             " holds no tutorial list; the played tutorials stay as they were");
          return;
        }
        // The backend's list replaces the local one as a whole rather than adding the finished
        // tutorial to it. An empty list is a valid answer too and clears the local one. Without a
        // mirror there is nothing to update.
        if (ServerData* mirror = Mirror()) mirror->Player.SetTutorialsPlayed(*played);
      },
      {});
}

void PlayFabManager::ResetTutorial(TutorialID tutorial) {
  // Both handlers may be left empty, since SendFunction tests each one before calling it.
  SendFunction(FUNC_ONTUTORIALRESET, false, Fixed(tutorial), {}, {});
}

void PlayFabManager::DeleteAccount(Callback onSuccess, ErrorCallback onError) {
  LocalDataStorage* storage = LocalDataStorage::Instance();
  // Read before the call goes out, because the log-out in the answer deletes the stored data.
  // Without a storage or a stored ID the text is empty, and the call is still sent.
  const std::string playerId = storage ? storage->PersistentData.PlayFabPlayerId().value_or("") : std::string{};
  auto self = Self<PlayFabManager>();
  SendFunction(
      FUNC_DELETE_PLAYER_NAME, false, Fixed(playerId),
      [self, onSuccess](const backend::ExecuteFunctionResult&) {
        // The account is gone: nothing of it may stay for the next player, as after a log-out.
        self->LogOut();
        // Still runs although LogOut has just ended the session: the session check came before
        // this handler and is not repeated.
        if (onSuccess) onSuccess();
      },
      onError);
}

// ---- sent through the queue ----

void PlayFabManager::ResolveTask(const TaskClientData& task, Callback onSuccess, ErrorCallback onError) {
  auto self = Self<PlayFabManager>();
  // Queued, so the task's state is fixed as text now and sent when its turn comes. There is no
  // re-send here; a failure goes directly to the caller.
  SendFunction(
      FUNC_TASK_RESOLVE, true, Fixed(task),
      [self, onSuccess, onError](const backend::ExecuteFunctionResult& answer) {
        const auto response = DecodeAnswer<ServerResultData::ServerResultLevelling>(answer, FUNC_TASK_RESOLVE, onError);
        if (!response) return;
        // One parse decides both follow-ups, so its outcome is kept. Parsing a second time to ask
        // again would compare the answer with its own save time.
        const ParseOutcome outcome = self->_serverResultParser.ParseLevellingResult(*response);
        // News for a result that was not applied would announce items the player's data does not
        // show.
        if (IsApplied(outcome)) PlayFabMethodsWrapper::CheckForNewItems(*response, RewardLabel::Reward);
        if (IsKept(outcome)) self->_serverTimerParser.SetChargeableTimers();
        if (onSuccess) onSuccess();
      },
      onError);
}

void PlayFabManager::DeleteItemsFromInventory(const std::vector<ItemInfo>& items, Callback onSuccess,
                                              ErrorCallback onError) {
  auto self = Self<PlayFabManager>();
  SendFunction(
      FUNC_REMOVE_ITEMS_NAME, true, Fixed(items),
      [self, onSuccess, onError](const backend::ExecuteFunctionResult& answer) {
        const auto response = DecodeAnswer<RemoveItemFromInventoryResponse>(answer, FUNC_REMOVE_ITEMS_NAME, onError);
        if (!response) return;
        // Removing items brings no rewards, so only the charge timers follow, and only if the
        // result was kept.
        if (IsKept(self->_serverResultParser.ParseServerResultDeletedItems(*response)))
          self->_serverTimerParser.SetChargeableTimers();
        if (onSuccess) onSuccess();
      },
      onError);
}

void PlayFabManager::NotifyHubVisit(const HubInfo& hub, Callback onSuccess, ErrorCallback onError) {
  CallOnHubVisited(hub, 1, std::move(onSuccess), std::move(onError));
}

// The failure handler copies `hub`, since the caller's reference may be gone by the time an error
// arrives. A re-send builds its text from that copy and therefore repeats the same visit.
void PlayFabManager::CallOnHubVisited(const HubInfo& hub, int attempt, Callback onSuccess, ErrorCallback onError) {
  auto self = Self<PlayFabManager>();
  SendFunction(
      FUNC_ONHUBVISITED_NAME, true, Fixed(hub),
      [self, onSuccess, onError](const backend::ExecuteFunctionResult& answer) {
        const auto response = DecodeAnswer<OnHubVisitedResponse>(answer, FUNC_ONHUBVISITED_NAME, onError);
        if (!response) return;
        const ParseOutcome outcome = self->_serverResultParser.ParseServerHubVisitResult(*response);
        // The event follows the same condition as the news, so listeners are not told of hub
        // rewards when the levelling part was not applied. It is raised after the parser has run,
        // so they find the new data in place.
        if (IsApplied(outcome)) {
          PlayFabMethodsWrapper::CheckForNewItems(*response, RewardLabel::Reward);
          GameplayEvents::OnHubRewardsObtainedInvoke();
        }
        if (IsKept(outcome)) self->_serverTimerParser.SetChargeableTimers();
        if (onSuccess) onSuccess();
      },
      [self, hub, attempt, onSuccess, onError](const backend::BackendError& error) {
        PlayFabMethodsWrapper::CheckForTimeout(onError, error, attempt, MAX_ATTEMPTS, [=] {
          self->CallOnHubVisited(hub, attempt + 1, onSuccess, onError);
        });
      });
}

void PlayFabManager::OffloadAliensIntoTheHub(const HubUpdateInfo& update, HubAlienOffloadCallback onSuccess,
                                             ErrorCallback onError) {
  auto self = Self<PlayFabManager>();
  SendFunction(
      FUNC_ONALIENOFFLOAD_NAME, true, Fixed(update),
      [self, onSuccess, onError](const backend::ExecuteFunctionResult& answer) {
        const auto response = DecodeAnswer<OnHubAlienOffloadResponse>(answer, FUNC_ONALIENOFFLOAD_NAME, onError);
        if (!response) return;
        // This operation refreshes no charge timers, so only the Applied outcome matters.
        if (IsApplied(self->_serverResultParser.ParseAlienDropOffResult(*response)))
          PlayFabMethodsWrapper::CheckForNewItems(*response, RewardLabel::Reward);
        // The caller receives the decoded response even if the parser dropped it; receiving it is
        // no proof that the local data changed.
        if (onSuccess) onSuccess(*response);
      },
      onError);
}

void PlayFabManager::CallARSceneEnd(const std::string& parameterText, int attempt, AnswerCallback onSuccess,
                                    ErrorCallback onError) {
  // Logged when the attempt is queued, which can be well before it is sent. CallMapUpdate logs
  // inside its parameter step instead, at the moment of sending.
  engine::Log::Info("[PlayfabManager] Running OnArEnd, attempt " + std::to_string(attempt));
  auto self = Self<PlayFabManager>();
  SendFunction(
      FUNC_ONAREND_NAME, true, [parameterText] { return parameterText; },
      [self, onSuccess, onError](const backend::ExecuteFunctionResult& answer) {
        const auto response = DecodeAnswer<OnARSceneEndResponse>(answer, FUNC_ONAREND_NAME, onError);
        if (!response) return;
        const ParseOutcome outcome = self->_serverResultParser.ParseServerResultAREnd(*response);
        // The label is Invasion here, unlike the Reward label used for tasks and hub visits.
        if (IsApplied(outcome)) PlayFabMethodsWrapper::CheckForNewItems(*response, RewardLabel::Invasion);
        // The inventory is flushed only after the parser has taken the result, and not at all for
        // a dropped one. Both the mirror and its inventory can be missing, so each is tested.
        if (IsKept(outcome)) {
          self->_serverTimerParser.SetChargeableTimers();
          ServerData* mirror = Mirror();
          if (mirror && mirror->Inventory) mirror->Inventory->FlushInventory();
        }
        if (onSuccess) onSuccess(answer);
      },
      [self, parameterText, attempt, onSuccess, onError](const backend::BackendError& error) {
        PlayFabMethodsWrapper::CheckForTimeout(onError, error, attempt, MAX_ATTEMPTS, [=] {
          self->CallARSceneEnd(parameterText, attempt + 1, onSuccess, onError);
        });
      });
}

void PlayFabManager::UploadFitnessData(Callback onSuccess, ErrorCallback onError) {
  CallUpdateFitnessData(1, std::move(onSuccess), std::move(onError));
}

// A re-send goes through here again and reads the record anew, so attempt 2 carries whatever was
// counted since attempt 1. This differs from the other re-sent calls, which repeat their first
// text.
void PlayFabManager::CallUpdateFitnessData(int attempt, Callback onSuccess, ErrorCallback onError) {
  auto self = Self<PlayFabManager>();
  // Read when the step runs: the counter keeps counting while the step waits.
  auto fitnessNow = [] {
    ServerData* mirror = Mirror();
    // Without a mirror the JSON literal null is sent, so the request still has a valid body.
    return mirror ? ToJsonText(mirror->Player.FitnessData()) : std::string("null");
  };
  SendFunction(
      FUNC_UPDATEFITNESSDATA_NAME, true, std::move(fitnessNow),
      [self, onSuccess, onError](const backend::ExecuteFunctionResult& answer) {
        const auto response = DecodeAnswer<UpdateFitnessDataResponse>(answer, FUNC_UPDATEFITNESSDATA_NAME, onError);
        if (!response) return;
        // The outcome is not needed, since no news or timers depend on a fitness result.
        self->_serverResultParser.ParseFitnessResult(*response);
        if (onSuccess) onSuccess();
      },
      [self, attempt, onSuccess, onError](const backend::BackendError& error) {
        PlayFabMethodsWrapper::CheckForTimeout(onError, error, attempt, MAX_ATTEMPTS, [=] {
          self->CallUpdateFitnessData(attempt + 1, onSuccess, onError);
        });
      });
}

void PlayFabManager::UpdateMap(const MapUpdateInfo& info, MapUpdateCallback onSuccess, ErrorCallback onError) {
  CallMapUpdate(info, 1, std::move(onSuccess), std::move(onError));
}

// `info` is copied into the failure handler for the re-send, so each attempt reports the same map
// state, not the one at the time of the retry.
void PlayFabManager::CallMapUpdate(const MapUpdateInfo& info, int attempt, MapUpdateCallback onSuccess,
                                   ErrorCallback onError) {
  auto self = Self<PlayFabManager>();
  // The text is built now, while the log line is written when the step runs; with a full queue the
  // two moments can lie far apart.
  auto parameter = [text = ToJsonText(info), attempt] {
    engine::Log::Info("[PlayfabManager] Running MapUpdate, attempt " + std::to_string(attempt));
    return text;
  };
  SendFunction(
      FUNC_MAP_UPDATE, true, std::move(parameter),
      [self, onSuccess, onError](const backend::ExecuteFunctionResult& answer) {
        const auto response = DecodeAnswer<OnMapUpdateResponse>(answer, FUNC_MAP_UPDATE, onError);
        if (!response) return;
        // The invasion rewards are announced before the map result is applied, and only when it
        // will be applied with its levelling part, which carries them.
        if (self->IsLaterThanLastApplied(ServerResultParser::RESULT_TYPE_MAP_UPDATE, response->SaveTime) &&
            self->IsLaterThanLastApplied(ServerResultParser::RESULT_TYPE_LEVELLING, response->SaveTime) && Mirror())
          PlayFabMethodsWrapper::CheckForNewItems(*response, RewardLabel::Invasion);
        // Has to stay below the announcement test. Once the parser has recorded this answer's save
        // time as the last one, the strict comparison would find it no longer later, and the
        // invasion rewards would go unannounced.
        const ParseOutcome outcome = self->_serverResultParser.ParseOnMapUpdateResult(*response);
        // Without a list the backend said nothing about hubs: the running timers stay.
        if (IsKept(outcome) && response->UpdatedHubs) self->_serverTimerParser.SetHubTimers(*response->UpdatedHubs);
        // Runs with the decoded response whatever the outcome was, so a caller waiting for the map
        // is released even by a dropped result.
        if (onSuccess) onSuccess(*response);
      },
      [self, info, attempt, onSuccess, onError](const backend::BackendError& error) {
        PlayFabMethodsWrapper::CheckForTimeout(onError, error, attempt, MAX_ATTEMPTS, [=] {
          self->CallMapUpdate(info, attempt + 1, onSuccess, onError);
        });
      });
}

// Uses neither the parser nor the timers, so the handler captures no manager. SendFunction still
// keeps the answer of an ended session away from the map.
void PlayFabManager::StartHubInvasion(const std::string& hubId, Callback onSuccess, ErrorCallback onError) {
  SendFunction(
      FUNC_START_INVASION, true, Fixed(hubId),
      [onSuccess](const backend::ExecuteFunctionResult& answer) {
        // The hub's new state is news for the map when the answer carries one; the start itself
        // succeeded either way.
        if (answer.FunctionResult)
          if (auto hub = FromJsonText<MapHubUpdateResult>(PlayFabMethodsWrapper::ResultText(answer),
                                                          FUNC_START_INVASION))
            MapEvents::OnHubServerUpdatedInvoke({*hub});
        if (onSuccess) onSuccess();
      },
      onError);
}

void PlayFabManager::GetInvasionReward(const std::string& hubId, Callback onSuccess, ErrorCallback onError) {
  auto self = Self<PlayFabManager>();
  SendFunction(
      FUNC_GET_INVASION_REWARD, true, Fixed(hubId),
      [self, onSuccess, onError](const backend::ExecuteFunctionResult& answer) {
        const auto response = DecodeAnswer<InvasionRewardResponse>(answer, FUNC_GET_INVASION_REWARD, onError);
        if (!response) return;
        // Only the reward news depends on the result; a kept answer without its levelling part
        // changes nothing more here, and the charge timers are left alone.
        if (IsApplied(self->_serverResultParser.ParseInvasionReward(*response)))
          PlayFabMethodsWrapper::CheckForNewItems(*response, RewardLabel::Invasion);
        if (onSuccess) onSuccess();
      },
      onError);
}

void PlayFabManager::ObtainSpecialReward(const std::string& rewardId, RewardLabel label, Callback onSuccess,
                                         ErrorCallback onError) {
  CallSpecialRewardObtain(rewardId, label, 1, std::move(onSuccess), std::move(onError));
}

// Only `rewardId` is sent. The label has to travel through every attempt by capture, because no
// answer brings it back.
void PlayFabManager::CallSpecialRewardObtain(const std::string& rewardId, RewardLabel label, int attempt,
                                             Callback onSuccess, ErrorCallback onError) {
  auto self = Self<PlayFabManager>();
  SendFunction(
      FUNC_GRANT_SPECIAL_REWARD, true, Fixed(rewardId),
      [self, label, onSuccess, onError](const backend::ExecuteFunctionResult& answer) {
        const auto response =
            DecodeAnswer<OnSpecialRewardsGrantedResponse>(answer, FUNC_GRANT_SPECIAL_REWARD, onError);
        if (!response) return;
        // The list of rewards is optional in the answer, so it is tested before being read; an
        // applied result without one succeeds quietly.
        if (IsApplied(self->_serverResultParser.ParseSpecialRewards(*response)) && response->ItemRewards) {
          const auto& rewards = *response->ItemRewards;
          // Looks for at least one reward with something to show. Two rewards, one without
          // ShownItems and one with an empty list, give false and no news; a single shown item in
          // either gives true, and then the whole response is handed on.
          const bool anyShown = std::any_of(rewards.begin(), rewards.end(), [](const InventoryItemReward& reward) {
            return reward.ShownItems && !reward.ShownItems->empty();
          });
          if (anyShown) PlayFabMethodsWrapper::CheckForNewItems(*response, label);
        }
        if (onSuccess) onSuccess();
      },
      [self, rewardId, label, attempt, onSuccess, onError](const backend::BackendError& error) {
        PlayFabMethodsWrapper::CheckForTimeout(onError, error, attempt, MAX_ATTEMPTS, [=] {
          self->CallSpecialRewardObtain(rewardId, label, attempt + 1, onSuccess, onError);
        });
      });
}

void PlayFabManager::OnHealthRefill(const ItemInfo& itemUsed, Callback onSuccess, ErrorCallback onError) {
  auto self = Self<PlayFabManager>();
  SendFunction(
      FUNC_ONHEALTH_REFILL, true, Fixed(itemUsed),
      [self, onSuccess, onError](const backend::ExecuteFunctionResult& answer) {
        const auto response =
            DecodeAnswer<ServerResultData::ServerResultHealthUpdateResponse>(answer, FUNC_ONHEALTH_REFILL, onError);
        if (!response) return;
        // Using an item can affect the charge timers but brings no rewards, hence the refresh
        // without news.
        if (IsKept(self->_serverResultParser.ParseServerResultHealthUpdate(*response)))
          self->_serverTimerParser.SetChargeableTimers();
        if (onSuccess) onSuccess();
      },
      onError);
}

void PlayFabManager::TestStartAttack(const std::string& hubId, Callback onSuccess, ErrorCallback onError) {
  SendFunction(
      FUNC_TEST_ATTACK, true, Fixed(hubId),
      [onSuccess](const backend::ExecuteFunctionResult& answer) {
        // The map is told only if the answer has a result, it decodes, and its hub list is present
        // and not empty. Failing any of these skips the event but not the success callback. The
        // hubs go straight to the map's listeners, without the parser's save-time check.
        if (answer.FunctionResult)
          if (auto update = FromJsonText<ServerResultData::ServerResultMapUpdate>(
                  PlayFabMethodsWrapper::ResultText(answer), FUNC_TEST_ATTACK);
              update && update->UpdatedHubs && !update->UpdatedHubs->empty())
            MapEvents::OnHubServerUpdatedInvoke(*update->UpdatedHubs);
        if (onSuccess) onSuccess();
      },
      onError);
}

}  // namespace game
