#pragma once
// Connects the game to its backend and its push service: the embedded service by default (its
// store in the data folder), or orbitsnare-backend over HTTP when a URL is given.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "BackendReach.h"
#include "engine/AnswerPacer.h"
#include "backend/Transport.h"

namespace server {
class Service;
}

namespace app {

struct BackendChoice {
  std::string url;       // empty: the embedded service
  std::string dataDir;   // where the embedded service keeps its store
  std::string content;   // the content folder (title data and catalog seed)
  std::optional<std::uint64_t> seed;  // a repeatable session: the embedded backend's draws are seeded
  bool paced = false;  // over HTTP: the answers handed on at the frames the embedded service gives them
};

struct Connected {
  std::string error;          // empty when connected
  bool badArgument = false;   // the error is the URL's
  std::shared_ptr<BackendReach> reach;  // over HTTP: whether its calls reach it
  std::shared_ptr<engine::AnswerPacer> paced;  // when paced: the answers of both connections
};

// A transport of its own to the backend the game played on (the embedded service, or the URL's).
std::unique_ptr<backend::Transport> AskingTransport(const std::string& url, const std::shared_ptr<server::Service>& embedded);

// Connects the game's backend. The embedded service (on the phone's clock) is kept in *service; an
// error names the store file and the cause.
Connected ConnectGameBackend(const BackendChoice& choice, std::shared_ptr<server::Service>* service);

}  // namespace app
