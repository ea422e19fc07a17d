// Title data, the player's user data and read-only data.
#include <algorithm>

#include "Operations.h"
#include "protocol/DataKeys.h"
#include "server/PlayerStore.h"

namespace server::ops {

using namespace protocol;

namespace {

constexpr const char* kFitnessKey = user_data::kPlayerFitnessInfo;

// An empty key list asks for every key.
bool Wanted(const std::vector<std::string>& keys, const std::string& key) {
  return keys.empty() || std::find(keys.begin(), keys.end(), key) != keys.end();
}

// A requested key without a record is simply missing from the answer; it is no error.
GetUserDataResult RecordsAnswer(const std::map<std::string, DataRecord>& records, const std::vector<std::string>& keys) {
  GetUserDataResult answer;
  for (const auto& [key, record] : records)
    if (Wanted(keys, key)) answer.Data[key] = {record.value, record.lastUpdated};
  return answer;
}

// The only user data the client may write: {"Weight": kg, "Height": cm} within a human's range.
std::string CheckedFitnessInfo(const std::string& text) {
  const auto value = ParseBounded(text, 1024, 4, "\"PlayerFitnessInfo\"");
  const auto whole = [&](const char* name, int low, int high) {
    const auto found = value.find(name);
    // The integer test comes first, so 70.5 is refused before the range is looked at. Both bounds
    // are allowed: a weight of 40 passes, 39 does not.
    if (found == value.end() || !found->is_number_integer() || *found < low || *found > high)
      throw InvalidArgument(std::string("\"PlayerFitnessInfo\".") + name + " must be a whole number from " +
                            std::to_string(low) + " to " + std::to_string(high));
    return found->get<int>();
  };
  // Exactly two members here, and both names found below, together rule out any extra member. The
  // result is written anew from the two checked numbers, so the client's own spacing is not
  // stored.
  if (!value.is_object() || value.size() != 2)
    throw InvalidArgument("\"PlayerFitnessInfo\" must be an object of \"Weight\" and \"Height\"");
  return nlohmann::json{{"Weight", whole("Weight", 40, 160)}, {"Height", whole("Height", 80, 230)}}.dump();
}

}  // namespace

GetTitleDataResult GetTitleData(Call& call, const GetTitleDataRequest& request) {
  auto& db = call.core.db;
  // Must come before Prepare, which picks the connection of the transaction open on this thread.
  // Being declared first, it also outlives the query, whose statement is reset before the
  // transaction ends.
  const auto read = db.Read();
  GetTitleDataResult answer;
  auto query = db.Prepare("SELECT key, value FROM title_data WHERE title = ?");
  query.Bind(1, call.title.id);
  // Filtering here instead of in the SQL keeps one statement text, and so one cached statement,
  // for any list of keys.
  while (query.Step())
    if (const std::string key = query.Text(0); Wanted(request.Keys, key)) answer.Data[key] = query.Text(1);
  return answer;
}

GetUserDataResult GetUserData(Call& call, const GetUserDataRequest& request) {
  // Opened before the check, so that store reads from here on share one snapshot.
  const auto read = call.core.db.Read();
  Call::CheckOwnPlayer(call.SessionAccount(), request.PlayFabId);
  return RecordsAnswer(PlayerStore(call.core.db, call.account, call.now).AllUserData(), request.Keys);
}

GetUserReadOnlyDataResult GetUserReadOnlyData(Call& call, const GetUserDataRequest& request) {
  const auto read = call.core.db.Read();
  Call::CheckOwnPlayer(call.SessionAccount(), request.PlayFabId);
  return RecordsAnswer(PlayerStore(call.core.db, call.account, call.now).AllReadOnlyData(), request.Keys);
}

UpdateUserDataResult UpdateUserData(Call& call, const UpdateUserDataRequest& request) {
  // The line below dereferences begin(), which needs at least one entry.
  if (request.Data.empty()) throw InvalidArgument("\"Data\" must name \"PlayerFitnessInfo\"");
  const auto& [key, text] = *request.Data.begin();
  if (key != kFitnessKey) throw InvalidArgument("\"" + key + "\" is not writable; only \"PlayerFitnessInfo\" is");
  // Checked before the transaction begins, so bad input never waits for or holds the writer.
  const std::string value = CheckedFitnessInfo(text);
  auto tx = call.core.db.Begin();
  PlayerStore(call.core.db, call.account, call.now).SetUserData(key, value);
  // Returns only once the write's group has been committed, and throws when that failed. Without
  // this call the transaction's destructor undoes the write.
  tx.Commit();
  return {};
}

}  // namespace server::ops
