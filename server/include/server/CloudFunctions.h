#pragma once
// Cloud functions by name. A function runs inside the call's transaction and answers with any JSON
// value, or nothing. It fails by throwing ApiError (the call answers with that error) or by
// answering an object holding "httpCode" (the client's error shape). A failure, an exception or a
// run past the time limit (error 1470) commits nothing, so a re-sent call starts from the same
// state.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/Clock.h"
#include "server/PlayerStore.h"
#include "server/PushBus.h"
#include "server/TitleStore.h"
#include "server/WorldStore.h"

namespace server {

class CloudFunctionContext {
 public:
  struct Parts {
    std::string titleId;
    bool developmentTitle = false;
    std::string playerId;
    nlohmann::json parameter;  // null when the call sent none
    PlayerStore* player = nullptr;
    const TitleStore* title = nullptr;
    WorldStore* world = nullptr;
    UtcTime now;
    std::function<UtcTime()> nextSaveTime;
    std::string latestReleasedVersion;  // ServiceOptions::latestReleasedVersion
  };
  explicit CloudFunctionContext(Parts parts) : _parts(std::move(parts)) {}

  const std::string& TitleId() const { return _parts.titleId; }
  bool IsDevelopmentTitle() const { return _parts.developmentTitle; }
  const std::string& PlayerId() const { return _parts.playerId; }  // the session's player
  const nlohmann::json& Parameter() const { return _parts.parameter; }
  PlayerStore& Player() { return *_parts.player; }
  const TitleStore& Title() const { return *_parts.title; }
  WorldStore& World() { return *_parts.world; }  // the title's shared state
  UtcTime Now() const { return _parts.now; }
  const std::string& LatestReleasedVersion() const { return _parts.latestReleasedVersion; }
  // A save time later than every one the service issued before, for an answer's record.
  UtcTime NextSaveTimeValue() { return _parts.nextSaveTime(); }
  // The same as its text (ISO 8601, seven digits), for an answer built as JSON.
  std::string NextSaveTime() { return protocol::FormatIsoDateTime(NextSaveTimeValue()); }
  // A push message to the topic, within this title; sent only once the call has committed.
  void Publish(const std::string& topic, std::map<std::string, std::string> data) {
    _outbox.push_back({_parts.titleId, topic, std::move(data)});
  }
  std::vector<PushMessage> TakeOutbox() { return std::exchange(_outbox, {}); }

 private:
  Parts _parts;
  std::vector<PushMessage> _outbox;
};

using CloudFunction = std::function<std::optional<nlohmann::json>(CloudFunctionContext&)>;

struct CloudFunctionSpec {
  CloudFunction run;
  std::chrono::milliseconds timeLimit{10'000};
  bool developmentOnly = false;  // refused on the production title
};

class CloudFunctionRegistry {
 public:
  void Register(const std::string& name, CloudFunctionSpec definition);  // replaces one of that name
  std::shared_ptr<const CloudFunctionSpec> Find(const std::string& name) const;

 private:
  mutable std::mutex _mutex;
  std::map<std::string, std::shared_ptr<const CloudFunctionSpec>, std::less<>> _functions;
};

}  // namespace server
