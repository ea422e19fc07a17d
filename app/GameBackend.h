#pragma once
// Connects the game to its backend and its push service: the embedded service by default (its
// store in the data folder), or orbitsnare-backend over HTTP when a URL is given.
#include <memory>
#include <string>

namespace server {
class Service;
}

namespace app {

struct BackendChoice {
  std::string url;       // empty: the embedded service
  std::string dataDir;   // where the embedded service keeps its store
  std::string content;   // the content folder (title data and catalog seed)
};

// Returns an error message, or empty when connected. The embedded service is kept in *service.
std::string ConnectGameBackend(const BackendChoice& choice, std::shared_ptr<server::Service>* service);

}  // namespace app
