// Runs a cloud function from the registry in one write, which is kept only when the function
// succeeded within its time limit.
#include "Operations.h"

namespace server::ops {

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

  // Its writes share a transaction with those of other calls (group commit). A run that holds the
  // writer past its share while calls before it wait for their commit gives way: it is undone,
  // they commit, and it runs again with the store to itself.
  for (bool alone = false;; alone = true) {
    auto tx = alone ? core.db.BeginAlone() : core.db.Begin();
    PlayerStore player(core.db, call.account, call.now);
    const TitleStore title(call.title.content, call.title.id);
    WorldStore world(core.db, call.title.id);
    CloudFunctionContext context({call.title.id, call.title.development, call.SessionAccount().playerId, parameter,
                                  &player, &title, &world, call.now, [&core] { return core.NextSaveTime(); },
                                  core.options.latestReleasedVersion});
    const auto started = core.clock->Monotonic();
    const auto overTime = [&] {
      return ApiError(504, ErrorCode::CloudFunctionTimeout,
                      name + " ran past its time limit of " + std::to_string(definition->timeLimit.count()) +
                          " ms; nothing was saved");
    };
    std::optional<nlohmann::json> result;
    bool gaveWay = false;
    {
      // A function past its limit is stopped at its next statement, not only judged once it is done.
      const Database::Deadline deadline(core.db, [&] {
        if (core.clock->Monotonic() - started > definition->timeLimit) return true;
        return gaveWay = !alone && tx.OverItsShare();
      });
      try {
        result = definition->run(context);
      } catch (const std::exception&) {
        if (!deadline.Passed()) throw;
      }
      if (deadline.Passed() && gaveWay) continue;
      if (deadline.Passed()) throw overTime();
    }
    const auto ran = core.clock->Monotonic() - started;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(ran);
    if (ran > definition->timeLimit) throw overTime();

    protocol::ExecuteFunctionResult answer{name, std::nullopt, static_cast<int>(elapsed.count())};
    if (result && !result->is_null()) answer.FunctionResult = std::move(*result);
    // An answer in the client's error shape is a failure too: it must leave nothing behind.
    const bool failed = answer.FunctionResult && answer.FunctionResult->Value().is_object() &&
                        answer.FunctionResult->Value().contains("httpCode");
    if (failed) return answer;
    // Returns once the group is durable; the store is free for others by then.
    tx.Commit();
    // Push messages go out only for what was saved, and only once the store is released, so that
    // no listener runs while it is held.
    for (const auto& message : context.TakeOutbox()) core.push.Publish(message);
    return answer;
  }
}

}  // namespace server::ops
