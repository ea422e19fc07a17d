// Runs a cloud function from the registry in one write, which is kept only when the function
// succeeded within its time limit.
//
// On a store with readers the function runs on a read snapshot, beside the writer, with its writes
// kept in memory; the writer is taken only to check that nothing the function read has changed
// since and to apply its writes. A call whose reads went out of date meanwhile runs again; after a
// few such runs it runs inside the writer, where nothing can change under it. The call's thread does
// not wait for the writes of a snapshot run: it serves other calls, and the answer is given from
// the call's own threads (Call::post) once they are durable.
#include <memory>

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

// Once what a call wrote is durable: push messages go out only for what was saved, and only once
// the store is released, so that no listener runs while it is held; an account deleted is no
// longer taken for its sessions' account.
void Saved(Call& call, CloudFunctionContext& context) {
  if (context.Player().DeletedAccount()) call.core.sessionAccounts.Forget(call.account);
  for (const auto& message : context.TakeOutbox()) call.core.push.Publish(message);
}

// One run on a read snapshot, with what it staged, kept until its writes are applied.
struct SnapshotRun {
  explicit SnapshotRun(Call& call) : title(call.title.content, call.title.id) {}
  const TitleStore title;
  std::optional<UtcTime> saveTime;
  std::optional<PlayerStore> player;
  std::optional<WorldStore> world;
  std::optional<CloudFunctionContext> context;
  std::optional<protocol::ExecuteFunctionResult> answer;

  bool Wrote() const { return player->Changed() || world->Changed() || saveTime; }
};

std::shared_ptr<SnapshotRun> RunOnSnapshot(Call& call, const Function& function) {
  auto& core = call.core;
  auto run = std::make_shared<SnapshotRun>(call);
  std::optional<nlohmann::json> result;
  const auto started = core.clock->Monotonic();
  {
    const auto read = core.db.Read();
    run->player.emplace(PlayerStore::Staged(core.db, call.account, call.now));
    run->world.emplace(core.db, call.title.id, WorldStore::Staged{});
    // The save time is issued now and kept in the store with the call's writes.
    run->context.emplace(ContextOf(call, function, *run->player, run->title, *run->world,
                                   [&core, run = run.get()] { return *(run->saveTime = core.saveClock.Next()); }));
    const Database::Deadline deadline(core.db, [&] { return core.clock->Monotonic() - started > function.definition.timeLimit; });
    try {
      result = function.definition.run(*run->context);
    } catch (const std::exception&) {
      if (!deadline.Passed()) throw;
    }
    if (deadline.Passed()) throw function.OverTime();
  }
  const auto ran = core.clock->Monotonic() - started;
  if (ran > function.definition.timeLimit) throw function.OverTime();
  run->answer = AnswerOf(function, std::move(result), ran);
  return run;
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
    Saved(call, context);
    return answer;
  }
}

// A cloud function's call from its start to its answer. Its runs on a snapshot hand their writes
// to the writer and the call's thread goes on with other calls; the answer is given once they are
// durable, or the function runs again when what it read changed meanwhile.
struct FunctionCall : std::enable_shared_from_this<FunctionCall> {
  FunctionCall(Call& call, std::string name, std::shared_ptr<const CloudFunctionSpec> definition, nlohmann::json parameter,
               Then then)
      : call(call),
        name(std::move(name)),
        definition(std::move(definition)),
        parameter(std::move(parameter)),
        then(std::move(then)) {}

  Function Of() const { return {name, *definition, parameter}; }

  void Answer(protocol::ExecuteFunctionResult answer) const {
    then([&answer] { return AnswerJson(answer); });
  }

  void Attempt(int done) {
    auto& core = call.core;
    try {
      if (!core.db.ReadsBesideWrites() || done >= core.options.writeGroups.snapshotRuns) return Answer(RunInWriter(call, Of()));
      const auto run = RunOnSnapshot(call, Of());
      if (Failed(*run->answer)) return Answer(std::move(*run->answer));
      // A run that wrote nothing answered from committed data alone.
      if (!run->Wrote()) {
        Saved(call, *run->context);
        return Answer(std::move(*run->answer));
      }
      core.db.Apply(
          [&core, run] {
            if (!run->player->StillCurrent() || !run->world->StillCurrent()) return false;
            run->player->Apply();
            run->world->Apply();
            if (run->saveTime) core.KeepSaveTime(*run->saveTime);
            return true;
          },
          [self = shared_from_this(), run, done](bool kept, std::exception_ptr error) {
            self->call.post([self, run, done, kept, error] { self->Applied(*run, done, kept, error); });
          });
    } catch (...) {
      then([error = std::current_exception()]() -> nlohmann::json { std::rethrow_exception(error); });
    }
  }

  void Applied(SnapshotRun& run, int done, bool kept, const std::exception_ptr& error) {
    if (error) return then([error]() -> nlohmann::json { std::rethrow_exception(error); });
    if (!kept) return Attempt(done + 1);
    Saved(call, *run.context);
    Answer(std::move(*run.answer));
  }

  Call& call;
  const std::string name;
  const std::shared_ptr<const CloudFunctionSpec> definition;
  const nlohmann::json parameter;
  const Then then;
};

}  // namespace

void ExecuteFunction(Call& call, const protocol::ExecuteFunctionRequest& request, const Then& then) {
  auto& core = call.core;
  const std::string& name = request.FunctionName;
  const auto& parameterText = request.FunctionParameter;

  auto definition = core.functions.Find(name);
  if (!definition) throw ApiError(404, ErrorCode::NotFound, "there is no cloud function " + name);
  if (definition->developmentOnly && !call.title.development)
    throw ApiError(403, ErrorCode::NotAllowed, name + " runs on the development title only");
  // The parameter travels as JSON text inside the JSON body, so it is bounded again on its own.
  nlohmann::json parameter = parameterText ? ParseBounded(*parameterText, core.options.maxBodyBytes,
                                                          core.options.maxJsonDepth, "\"FunctionParameter\"")
                                           : nlohmann::json();
  std::make_shared<FunctionCall>(call, name, std::move(definition), std::move(parameter), then)->Attempt(0);
}

}  // namespace server::ops
