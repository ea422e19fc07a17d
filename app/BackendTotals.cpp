/*
 * Asks the backend for the player's step and distance totals as a run ends, and turns a failure
 * into a reason in words. AskHeldTotalsAtExit first lets the calls under way settle; AskHeldTotals
 * then sends one request and blocks on a future until the answer or the time limit. Totals are
 * returned only when both can be read.
 */
#include "BackendTotals.h"

#include <future>
#include <memory>
#include <nlohmann/json.hpp>

#include "BackendReach.h"
#include "backend/Transport.h"
#include "protocol/DataKeys.h"

namespace app {

HeldTotals AskHeldTotals(backend::Transport& transport, const std::string& titleId, const std::string& sessionTicket,
                         std::chrono::milliseconds timeout) {
  if (sessionTicket.empty()) return {std::nullopt, "the game had no session"};
  const nlohmann::json request = {{"Keys", {protocol::readonly_data::kFitnessData}}};
  // The callback shares the promise because the wait may end first: a late answer then still has a
  // promise to set, though no one reads it.
  auto answered = std::make_shared<std::promise<backend::WireAnswer>>();
  auto answer = answered->get_future();
  transport.Send({titleId, "GetUserReadOnlyData", sessionTicket, request.dump()},
                 [answered](backend::WireAnswer a) { answered->set_value(std::move(a)); });
  if (answer.wait_for(timeout) != std::future_status::ready) return {std::nullopt, "the backend did not answer"};
  const backend::WireAnswer got = answer.get();
  if (!got.failure.empty()) return {std::nullopt, "the backend could not be reached"};
  if (got.status != 200) return {std::nullopt, "the backend answered HTTP " + std::to_string(got.status)};
  // {"Data": {"FitnessData": {"Value": "<the record as JSON text>", ...}}}
  const auto body = nlohmann::json::parse(got.body, nullptr, false);
  // Text that is no JSON parses to a discarded value instead of throwing; that is no object, so it
  // ends below as "the backend holds none".
  const auto* data = body.is_object() && body.contains("Data") && body["Data"].is_object() ? &body["Data"] : nullptr;
  if (!data || !data->contains(protocol::readonly_data::kFitnessData)) return {std::nullopt, "the backend holds none"};
  const auto& entry = (*data)[protocol::readonly_data::kFitnessData];
  if (!entry.is_object() || !entry.contains("Value") || !entry["Value"].is_string())
    return {std::nullopt, "the backend's answer could not be read"};
  // The record is JSON text inside a JSON string, hence the second parse; bad text makes whole
  // return nothing for either key.
  const auto record = nlohmann::json::parse(entry["Value"].get<std::string>(), nullptr, false);
  // 12 is accepted, but 12.0 is a float to the parser and counts as missing.
  const auto whole = [&](const char* key) -> std::optional<int> {
    if (!record.is_object() || !record.contains(key) || !record[key].is_number_integer()) return std::nullopt;
    return record[key].get<int>();
  };
  const auto steps = whole("StepsTotal");
  const auto metres = whole("DistanceTotal");
  if (!steps || !metres) return {std::nullopt, "the backend's record could not be read"};
  return {HeldFitness{*steps, *metres}, {}};
}

// The defaults add up to 800 ms; raising both to 500 ms would stop the build, as 1000 ms is not
// under a second.
static_assert(ExitWaits{}.lastCalls + ExitWaits{}.totals < std::chrono::seconds(1));

HeldTotals AskHeldTotalsAtExit(BackendReach* reach, backend::Transport* asking, const std::string& titleId,
                               const std::string& sessionTicket, ExitWaits waits) {
  // Without reach there is nothing to wait for, and the totals are asked at once.
  if (reach && !reach->AwaitCalls(waits.lastCalls)) return {std::nullopt, "the backend did not answer the run's last calls"};
  if (!asking) return {std::nullopt, "the backend could not be asked"};
  return AskHeldTotals(*asking, titleId, sessionTicket, waits.totals);
}

}  // namespace app
