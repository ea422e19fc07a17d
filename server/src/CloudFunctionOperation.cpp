// Runs a cloud function from the registry in one transaction, which it commits only when the
// function succeeded within its time limit.
#include "Operations.h"

namespace server::ops {

nlohmann::json ExecuteFunction(Call& call) {
  auto& core = call.core;
  const std::string name = call.request.String("FunctionName", 128);
  const auto parameterText = call.request.OptionalString("FunctionParameter", core.options.maxBodyBytes);
  call.request.Bool("GeneratePlayStreamEvent", false);
  call.request.Finish();

  const auto definition = core.functions.Find(name);
  if (!definition) throw ApiError(404, ErrorCode::NotFound, "there is no cloud function " + name);
  if (definition->developmentOnly && !call.title.development)
    throw ApiError(403, ErrorCode::NotAllowed, name + " runs on the development title only");
  // The parameter travels as JSON text inside the JSON body, so it is bounded again on its own.
  const nlohmann::json parameter = parameterText ? ParseBounded(*parameterText, core.options.maxBodyBytes,
                                                                core.options.maxJsonDepth, "\"FunctionParameter\"")
                                                 : nlohmann::json();

  auto tx = core.db.Begin();
  PlayerStore player(core.db, call.account, call.now);
  const TitleStore title(core.db, call.title.id);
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
  {
    // A function past its limit is stopped at its next statement, not only judged once it is done.
    const Database::Deadline deadline(core.db, [&] { return core.clock->Monotonic() - started > definition->timeLimit; });
    try {
      result = definition->run(context);
    } catch (const std::exception&) {
      if (deadline.Passed()) throw overTime();
      throw;
    }
  }
  const auto ran = core.clock->Monotonic() - started;
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(ran);
  if (ran > definition->timeLimit) throw overTime();

  nlohmann::json answer = {{"FunctionName", name}, {"ExecutionTimeMilliseconds", elapsed.count()}};
  if (result && !result->is_null()) answer["FunctionResult"] = *result;
  // An answer in the client's error shape is a failure too: it must leave nothing behind.
  const bool failed = result && result->is_object() && result->contains("httpCode");
  if (failed) return answer;
  tx.Commit();
  // Push messages go out only for what was saved, and only once the store is released, so that no
  // listener runs while it is held.
  std::vector<PushMessage> pushes = context.TakeOutbox();
  if (!pushes.empty()) {
    { [[maybe_unused]] const auto released = std::move(tx); }
    for (const auto& message : pushes) core.push.Publish(message);
  }
  return answer;
}

}  // namespace server::ops
