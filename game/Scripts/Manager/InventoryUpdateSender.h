#pragma once
// Delivers the inventory screens' one update ("OnInventoryUpdated") through the backend manager's
// queue, re-sent after a time-out. Until the backend has answered the latest update the sender is
// dirty: the favourite changes not yet delivered are kept and go with the next update, and when
// nothing else sends one, the next finished download (the next login) sends it again. The backend
// clears the new marks itself; the answer brings the cleared marks back into the local copy, so
// they are cleared here only once the backend has them. An update kept for one account is dropped
// when another account's download finishes.
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemInfo.h"
#include "Scripts/Core/Data/ServerResults/InventoryUpdate.h"
#include "Scripts/Core/MonoSingleton.h"

namespace game {

class InventoryUpdateSender : public MonoSingleton<InventoryUpdateSender> {
 public:
  // Sends the player's instances, sizes and equipment as they are now, with these favourite
  // changes and every one not yet delivered.
  void Send(const std::vector<ItemInfo>& favouriteChanges);
  // Sends the last update again when it has not arrived; nothing otherwise.
  void ResendPending();
  bool IsDirty() const { return _dirty; }
  const std::vector<ItemInfo>& PendingFavourites() const { return _pendingFavourites; }

 protected:
  void Init() override {}
  void OnDestroy() override;

 private:
  void SendRequest(const ServerResultData::InventoryUpdateRequest& request);
  void Forget();
  void ListenForLogin(bool listen);
  void OnDataInitialized();

  bool _dirty = false;
  bool _listening = false;
  engine::Connection _loginListener;
  int _latest = 0;  // the number of the last update sent
  std::vector<ItemInfo> _pendingFavourites;
  std::optional<ServerResultData::InventoryUpdateRequest> _pending;
  std::optional<std::string> _pendingPlayer;  // whose update it is: another account never gets it
};

}  // namespace game
