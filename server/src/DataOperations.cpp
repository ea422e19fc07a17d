// Title data, the player's user data and read-only data.
#include <algorithm>

#include "Operations.h"
#include "protocol/DataKeys.h"
#include "server/PlayerStore.h"

namespace server::ops {

namespace {

constexpr std::size_t kMaxKeys = 100;
constexpr const char* kFitnessKey = protocol::user_data::kPlayerFitnessInfo;

std::vector<std::string> Keys(Call& call) { return call.request.StringList("Keys", kMaxKeys); }

bool Wanted(const std::vector<std::string>& keys, const std::string& key) {
  return keys.empty() || std::find(keys.begin(), keys.end(), key) != keys.end();
}

nlohmann::json RecordsAnswer(const std::map<std::string, DataRecord>& records, const std::vector<std::string>& keys) {
  nlohmann::json data = nlohmann::json::object();
  for (const auto& [key, record] : records)
    if (Wanted(keys, key)) data[key] = {{"Value", record.value}, {"LastUpdated", record.lastUpdated}};
  return {{"Data", data}};
}

// The only user data the client may write: {"Weight": kg, "Height": cm} within a human's range.
std::string CheckedFitnessInfo(const std::string& text) {
  const auto value = ParseBounded(text, 1024, 4, "\"PlayerFitnessInfo\"");
  const auto whole = [&](const char* name, int low, int high) {
    const auto found = value.find(name);
    if (found == value.end() || !found->is_number_integer() || *found < low || *found > high)
      throw InvalidArgument(std::string("\"PlayerFitnessInfo\".") + name + " must be a whole number from " +
                            std::to_string(low) + " to " + std::to_string(high));
    return found->get<int>();
  };
  if (!value.is_object() || value.size() != 2)
    throw InvalidArgument("\"PlayerFitnessInfo\" must be an object of \"Weight\" and \"Height\"");
  return nlohmann::json{{"Weight", whole("Weight", 40, 160)}, {"Height", whole("Height", 80, 230)}}.dump();
}

}  // namespace

nlohmann::json GetTitleData(Call& call) {
  const auto keys = Keys(call);
  call.request.Finish();
  auto& db = call.core.db;
  const auto read = db.Read();
  nlohmann::json data = nlohmann::json::object();
  auto query = db.Prepare("SELECT key, value FROM title_data WHERE title = ?");
  query.Bind(1, call.title.id);
  while (query.Step())
    if (const std::string key = query.Text(0); Wanted(keys, key)) data[key] = query.Text(1);
  return {{"Data", data}};
}

nlohmann::json GetUserData(Call& call) {
  const auto read = call.core.db.Read();
  call.CheckOwnPlayer(call.SessionAccount());
  const auto keys = Keys(call);
  call.request.Finish();
  return RecordsAnswer(PlayerStore(call.core.db, call.account, call.now).AllUserData(), keys);
}

nlohmann::json GetUserReadOnlyData(Call& call) {
  const auto read = call.core.db.Read();
  call.CheckOwnPlayer(call.SessionAccount());
  const auto keys = Keys(call);
  call.request.Finish();
  return RecordsAnswer(PlayerStore(call.core.db, call.account, call.now).AllReadOnlyData(), keys);
}

nlohmann::json UpdateUserData(Call& call) {
  const auto data = call.request.StringMap("Data", 1, 1024);
  call.request.Finish();
  if (data.empty()) throw InvalidArgument("\"Data\" must name \"PlayerFitnessInfo\"");
  const auto& [key, text] = *data.begin();
  if (key != kFitnessKey) throw InvalidArgument("\"" + key + "\" is not writable; only \"PlayerFitnessInfo\" is");
  const std::string value = CheckedFitnessInfo(text);
  auto tx = call.core.db.Begin();
  PlayerStore(call.core.db, call.account, call.now).SetUserData(key, value);
  tx.Commit();
  return nlohmann::json::object();
}

}  // namespace server::ops
