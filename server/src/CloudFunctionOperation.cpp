// Runs a cloud function from the registry in one write, which is kept only when the function
// succeeded within its time limit.
//
// On a store with readers the function runs on a read snapshot, beside the writer, with its writes
// kept in memory; the writer is taken only to check that nothing the function read has changed
// since and to apply its writes. A call whose reads went out of date meanwhile runs again; after a
// few such runs it runs inside the writer, where nothing can change under it.
#include "Operations.h"

namespace server::ops {

namespace {

struct Function {
  const std::string& name;
  const CloudFunctionSpec& definition;
  const nlohmann::json& parameter;

  ApiError OverTime() const {
    return ApiError(504, ErrorCode::CloudFunctionTimeout,
                    name + " ran past its time limit of " + std::to_string(definition.timeLimit.count()) +
                        " ms; nothing was saved");
  }
};

CloudFunctionContext ContextOf(Call& call, const Function& function, PlayerStore& player, const TitleStore& title,
                               WorldStore& world, std::function<UtcTime()> nextSaveTime) {
  return CloudFunctionContext({call.title.id, call.title.development, call.SessionAccount().playerId,
                               function.parameter, &player, &title, &world, call.now, std::move(nextSaveTime),
                               call.core.options.latestReleasedVersion});
}

protocol::ExecuteFunctionResult AnswerOf(const Function& function, std::optional<nlohmann::json> result,
                                         std::chrono::steady_clock::duration ran) {
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(ran);
  protocol::ExecuteFunctionResult answer{function.name, std::nullopt, static_cast<int>(elapsed.count())};
  if (result && !result->is_null()) answer.FunctionResult = std::move(*result);
  return answer;
}

// An answer in the client's error shape is a failure too: it must leave nothing behind.
bool Failed(const protocol::ExecuteFunctionResult& answer) {
  return answer.FunctionResult && answer.FunctionResult->Value().is_object() &&
         answer.FunctionResult->Value().contains("httpCode");
}

// Push messages go out only for what was saved, and only once the store is released, so that no
// listener runs while it is held.
void PublishSaved(Call& call, CloudFunctionContext& context) {
  for (const auto& message : context.TakeOutbox()) call.core.push.Publish(message);
}

// None when what the run read changed before its writes could be applied.
std::optional<protocol::ExecuteFunctionResult> RunOnSnapshot(Call& call, const Function& function) {
  auto& core = call.core;
  const TitleStore title(call.title.content, call.title.id);
  std::optional<UtcTime> saveTime;
  std::optional<PlayerStore> player;
  std::optional<WorldStore> world;
  std::optional<CloudFunctionContext> context;
  std::optional<nlohmann::json> result;
  const auto started = core.clock->Monotonic();
  {
    const auto read = core.db.Read();
    player.emplace(PlayerStore::Staged(core.db, call.account, call.now));
    world.emplace(core.db, call.title.id, WorldStore::Staged{});
    // The save time is issued now and kept in the store with the call's writes.
    context.emplace(ContextOf(call, function, *player, title, *world, [&] { return *(saveTime = core.saveClock.Next()); }));
    const Database::Deadline deadline(core.db, [&] { return core.clock->Monotonic() - started > function.definition.timeLimit; });
    try {
      result = function.definition.run(*context);
    } catch (const std::exception&) {
      if (!deadline.Passed()) throw;
    }
    if (deadline.Passed()) throw function.OverTime();
  }
  const auto ran = core.clock->Monotonic() - started;
  if (ran > function.definition.timeLimit) throw function.OverTime();
  auto answer = AnswerOf(function, std::move(result), ran);
  if (Failed(answer)) return answer;
  // A run that wrote nothing answered from committed data alone.
  if (player->Changed() || world->Changed() || saveTime) {
    // Returns once the group is durable; the store is free for others by then.
    const bool applied = core.db.Apply([&] {
      if (!player->StillCurrent() || !world->StillCurrent()) return false;
      player->Apply();
      world->Apply();
      if (saveTime) core.KeepSaveTime(*saveTime);
      return true;
    });
    if (!applied) return std::nullopt;
  }
  PublishSaved(call, *context);
  return answer;
}

// Its writes share a transaction with those of other calls (group commit). A run that holds the
// writer past its share while calls before it wait for their commit gives way: it is undone, they
// commit, and it runs again with the store to itself.
protocol::ExecuteFunctionResult RunInWriter(Call& call, const Function& function) {
  auto& core = call.core;
  for (bool alone = false;; alone = true) {
    auto tx = alone ? core.db.BeginAlone() : core.db.Begin();
    PlayerStore player(core.db, call.account, call.now);
    const TitleStore title(call.title.content, call.title.id);
    WorldStore world(core.db, call.title.id);
    auto context = ContextOf(call, function, player, title, world, [&core] { return core.NextSaveTime(); });
    const auto started = core.clock->Monotonic();
    std::optional<nlohmann::json> result;
    bool gaveWay = false;
    {
      // A function past its limit is stopped at its next statement, not only judged once it is done.
      const Database::Deadline deadline(core.db, [&] {
        if (core.clock->Monotonic() - started > function.definition.timeLimit) return true;
        return gaveWay = !alone && tx.OverItsShare();
      });
      try {
        result = function.definition.run(context);
      } catch (const std::exception&) {
        if (!deadline.Passed()) throw;
      }
      if (deadline.Passed() && gaveWay) continue;
      if (deadline.Passed()) throw function.OverTime();
    }
    const auto ran = core.clock->Monotonic() - started;
    if (ran > function.definition.timeLimit) throw function.OverTime();
    auto answer = AnswerOf(function, std::move(result), ran);
    if (Failed(answer)) return answer;
    tx.Commit();
    PublishSaved(call, context);
    return answer;
  }
}

}  // namespace

protocol::ExecuteFunctionResult ExecuteFunction(Call& call, const protocol::ExecuteFunctionRequest& request) {
  auto& core = call.core;
  const std::string& name = request.FunctionName;
  const auto& parameterText = request.FunctionParameter;

  const auto definition = core.functions.Find(name);
  if (!definition) throw ApiError(404, ErrorCode::NotFound, "there is no cloud function " + name);
  if (definition->developmentOnly && !call.title.development)
    throw ApiError(403, ErrorCode::NotAllowed, name + " runs on the development title only");
  // The parameter travels as JSON text inside the JSON body, so it is bounded again on its own.
  const nlohmann::json parameter = parameterText ? ParseBounded(*parameterText, core.options.maxBodyBytes,
                                                                core.options.maxJsonDepth, "\"FunctionParameter\"")
                                                 : nlohmann::json();
  const Function function{name, *definition, parameter};
  if (core.db.ReadsBesideWrites())
    for (int run = 0; run < core.options.writeGroups.snapshotRuns; ++run)
      if (auto answer = RunOnSnapshot(call, function)) return std::move(*answer);
  return RunInWriter(call, function);
}

}  // namespace server::ops
