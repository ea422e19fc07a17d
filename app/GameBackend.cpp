/*
 * Connects the game's backend calls and its push connection either to a service over HTTP or, when
 * choice.url is empty, to one run in this process. ConnectGameBackend builds both transports,
 * hands them to the game and returns failures as text; over HTTP it also returns the BackendReach
 * that watches the calls and, when paced, the pacer both transports share. AskingTransport makes a
 * further transport to the same backend, which no BackendReach watches.
 */
#include "GameBackend.h"

#include <charconv>
#include <cstdlib>

#include "EngineClock.h"

#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Manager/PushConnection.h"
#include "backend/EmbeddedTransport.h"
#include "backend/HttpTransport.h"
#include "backend/PacedTransport.h"
#include "device/GamesService.h"
#include "engine/Log.h"
#include "push/EmbeddedPushTransport.h"
#include "push/HttpPushTransport.h"
#include "push/PacedPushTransport.h"
#include "server/Service.h"
#include "server/StoreFile.h"
#include "server/TitleIds.h"

namespace app {

namespace {

// "http://host:port" with the host an address of this machine's choosing; nothing else is read.
bool ParseHttpUrl(const std::string& url, backend::HttpTransportOptions& out) {
  const std::string prefix = "http://";
  if (url.rfind(prefix, 0) != 0) return false;
  std::string rest = url.substr(prefix.size());
  if (!rest.empty() && rest.back() == '/') rest.pop_back();
  // The last colon parts host from port, so a host with colons of its own stays whole: "[::1]:80"
  // gives "[::1]" and 80.
  const auto colon = rest.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  out.host = rest.substr(0, colon);
  const std::string port = rest.substr(colon + 1);
  int value = 0;
  const auto [end, failure] = std::from_chars(port.data(), port.data() + port.size(), value);
  // from_chars stops at the first character that is no digit, so "80a" is caught by end falling
  // short of the text; an empty port sets failure.
  if (failure != std::errc() || end != port.data() + port.size() || value <= 0 || value > 65535) return false;
  out.port = value;
  return true;
}

}  // namespace

std::unique_ptr<backend::Transport> AskingTransport(const std::string& url,
                                                    const std::shared_ptr<server::Service>& embedded) {
  // Shares the service the game plays on, so the answer comes from the same store. Null, here or
  // for a URL that cannot be read, is what AskHeldTotalsAtExit reports as a backend that could not
  // be asked.
  if (url.empty()) return embedded ? std::make_unique<backend::EmbeddedTransport>(embedded) : nullptr;
  backend::HttpTransportOptions options;
  if (!ParseHttpUrl(url, options)) return nullptr;
  options.workers = 1;
  return std::make_unique<backend::HttpTransport>(options);
}

// The service pointer is written only without a URL, where it must not be null; with one it is
// left as it was.
Connected ConnectGameBackend(const BackendChoice& choice, std::shared_ptr<server::Service>* service) {
  if (!choice.url.empty()) {
    backend::HttpTransportOptions options;
    if (!ParseHttpUrl(choice.url, options)) return {"--backend wants http://HOST:PORT, got " + choice.url, true, nullptr, nullptr};
    auto reach = std::make_shared<BackendReach>(choice.url);
    std::shared_ptr<engine::AnswerPacer> paced;
    if (choice.paced) {
      // One call at a time, as the embedded service runs them: the service sees them in their order.
      options.workers = 1;
      // The sum leaves room for a call that uses up its connect time-out and then its read
      // time-out.
      paced = std::make_shared<engine::AnswerPacer>(options.connectTimeout + options.readTimeout);
      game::BackendConnection::Connect(std::make_unique<backend::PacedTransport>(
          BackendReach::Watch(reach, std::make_unique<backend::HttpTransport>(options)), paced));
    } else {
      game::BackendConnection::Connect(BackendReach::Watch(reach, std::make_unique<backend::HttpTransport>(options)));
    }
    // The games service signs its codes with the key the backend service was started with.
    if (const char* key = std::getenv("ORBITSNARE_GAMES_SERVICE_KEY"); key && *key) device::GamesService::SetServerKey(key);
    // Push goes to the same host and port but not through BackendReach, so its failures do not
    // count towards giving the run up.
    push::HttpPushOptions push;
    push.host = options.host;
    push.port = options.port;
    push.notice = [](const std::string& text) { engine::Log::Warning(text); };
    std::unique_ptr<push::PushTransport> pushTransport = std::make_unique<push::HttpPushTransport>(push);
    if (paced) pushTransport = std::make_unique<push::PacedPushTransport>(std::move(pushTransport), paced);
    game::PushConnection::Connect(std::move(pushTransport));
    return {{}, false, std::move(reach), std::move(paced)};
  }
  const std::string store = choice.dataDir + "/" + server::kStoreFileName;
  server::TitleIds titles;
  try {
    titles = server::LoadTitleIds(choice.content);
  } catch (const std::exception& e) {
    return {"the embedded backend cannot read the content folder " + choice.content + ": " + e.what(), false, nullptr, nullptr};
  }
  // When the service cannot be built, *service keeps what it held and the game has not been
  // connected to anything.
  try {
    server::ServiceOptions options;
    options.databasePath = store;
    options.contentDir = choice.content;
    options.developmentTitleId = titles.development;
    options.productionTitleId = titles.production;
    options.clock = std::make_shared<EngineClock>();
    options.drawSeed = choice.seed;
    // The phone's games service and the backend beside it share a key made for this run.
    options.gamesServiceKey = device::GamesService::MakeServerKey();
    *service = std::make_shared<server::Service>(std::move(options));
  } catch (const std::exception& e) {
    return {"the embedded backend cannot use its store " + store + ": " + e.what(), false, nullptr, nullptr};
  }
  // Both transports hold the same service, so pushes come from the one that handles the game's
  // calls.
  game::BackendConnection::Connect(std::make_unique<backend::EmbeddedTransport>(*service));
  game::PushConnection::Connect(std::make_unique<push::EmbeddedPushTransport>(*service));
  return {};
}

}  // namespace app
