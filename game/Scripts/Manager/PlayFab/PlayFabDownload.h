#pragma once
// The backend manager's download after a login: title data, the player's user data, the profile, and
// catalog -> "OnAfterLogin" -> inventory -> charge timers, in four parallel chains; once all four
// are in, the all-data event. Each login starts a new download, and the answers of an abandoned
// one (log-out, reset or a newer login) are dropped before they change anything.
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Scripts/Core/Data/ServerResultParser.h"
#include "Scripts/Core/Data/ServerTimerParser.h"
#include "Scripts/Core/PartRef.h"
#include "Scripts/Manager/PlayFab/PlayFabCommon.h"
#include "engine/Event.h"

namespace game {

class PlayFabDownload {
 public:
  static constexpr int SEARCH_MAX_COUNT = 50;

  using Callback = playfab::Callback;
  using ErrorCallback = playfab::ErrorCallback;
  using ProfileCallback = std::function<void(const backend::PlayerProfileModel&)>;

  // The owner's life bounds every answer's handling; `allDataInitialized` is raised once per
  // download, when the last of the four chains is in.
  PlayFabDownload(engine::Component& owner, ServerResultParser& parser, ServerTimerParser& timers,
                  engine::Event<>& allDataInitialized);

  // Abandons the download under way: ready flags, page tokens and pages go, and its answers still
  // on their way are ignored.
  void ClearLoginState();
  // The four chains of a login, all reporting failures to onError.
  void GetDataAfterLogin(ErrorCallback onError);

  // All keys when `keys` is none.
  void GetTitleData(const std::optional<std::vector<std::string>>& keys, Callback onSuccess, ErrorCallback onError);
  void GetPlayerData(Callback onSuccess, ErrorCallback onError);
  void GetPlayerProfileInfo(ProfileCallback onSuccess, ErrorCallback onError);
  void GetGameCatalog(Callback onSuccess, ErrorCallback onError);
  void GetInventory(Callback onSuccess, ErrorCallback onError);
  void GetReadOnlyData(const std::vector<std::string>& keys, Callback onSuccess, ErrorCallback onError);

 private:
  // A list the backend hands out in pages: the items so far and the next page's token.
  template <class Item>
  struct PagedList {
    std::vector<Item> items;
    std::optional<std::string> token;
    void Clear() {
      items.clear();
      token.reset();
    }
  };
  // Downloads the next page of the list (Operation: SearchItems or GetInventoryItems) and the pages
  // after it; after the last, complete gets the whole list, the list is cleared and onSuccess runs.
  template <class Operation, class Item>
  void DownloadPages(PagedList<Item> PlayFabDownload::*list,
                     std::type_identity_t<std::function<void(const std::vector<Item>&)>> complete, Callback onSuccess,
                     ErrorCallback onError);
  // The login's own cloud function: its answers belong to the download, not to the session.
  // `attempt` is this call's own send count (1 for the first send), carried into each re-send, so
  // no other call can reset it.
  void CallOnAfterLogin(int attempt, ErrorCallback onError);
  void AfterLoginActions(const backend::ExecuteFunctionResult& answer, ErrorCallback onError);
  void TryStartGame();
  // Whether a download step started under that generation still belongs to the current download.
  bool IsCurrentDownload(int generation, const char* step) const;
  ErrorCallback DownloadFailure(const char* step, ErrorCallback onError);
  PartRef<PlayFabDownload> Self() { return {_owner, *this}; }

  engine::Component& _owner;
  ServerResultParser& _serverResultParser;
  ServerTimerParser& _serverTimerParser;
  engine::Event<>& _allDataInitialized;

  PagedList<backend::CatalogItem> _catalog;
  PagedList<backend::InventoryItem> _inventory;
  // Bumped by every login and clear, so that the answers of an abandoned download are ignored.
  int _downloadGeneration = 0;

  bool _titleDataReady = false;
  bool _playerDataReady = false;
  bool _playerProfileInfoReady = false;
  bool _catalogInventoryAfterLoginDataReady = false;
};

}  // namespace game
