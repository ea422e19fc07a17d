#include "Scripts/Manager/InventoryUpdateSender.h"

#include <algorithm>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "engine/Log.h"

namespace game {

namespace {

std::optional<std::string> CurrentPlayer() {
  auto* storage = LocalDataStorage::Instance();
  return storage ? storage->PersistentData.PlayFabPlayerId() : std::nullopt;
}

bool SameItem(const ItemInfo& a, const ItemInfo& b) {
  return a.Id.Value == b.Id.Value && a.InstancesIds.value_or(std::vector<int>{}) == b.InstancesIds.value_or(std::vector<int>{});
}

}  // namespace

void InventoryUpdateSender::Send(const std::vector<ItemInfo>& favouriteChanges) {
  if (_dirty && _pendingPlayer != CurrentPlayer()) Forget();
  // The backend sets each named mark to the value sent with it, so naming an item again is harmless.
  for (const auto& change : favouriteChanges)
    if (std::none_of(_pendingFavourites.begin(), _pendingFavourites.end(),
                     [&](const ItemInfo& kept) { return SameItem(kept, change); }))
      _pendingFavourites.push_back(change);
  auto* storage = LocalDataStorage::Instance();
  if (!storage || !storage->ServerData) return;
  const auto& player = storage->ServerData->Player;
  ServerResultData::InventoryUpdateRequest request;
  request.PlayerInventoryInstances = player.InventoryInstances();
  request.PlayerInventorySizes = player.InventorySizes();
  request.EquippedItems = player.EquippedItems();
  request.FavouriteItemsChanged = _pendingFavourites;
  SendRequest(request);
}

void InventoryUpdateSender::ResendPending() {
  if (!_dirty || !_pending) return;
  if (_pendingPlayer != CurrentPlayer()) {
    engine::Log::Warning("[InventoryUpdateSender] An update kept for another account is dropped");
    Forget();
    return;
  }
  SendRequest(*_pending);
}

void InventoryUpdateSender::Forget() {
  _dirty = false;
  _pending.reset();
  _pendingPlayer.reset();
  _pendingFavourites.clear();
  ListenForLogin(false);
}

void InventoryUpdateSender::SendRequest(const ServerResultData::InventoryUpdateRequest& request) {
  auto* backend = PlayFabManager::Instance();
  if (!backend) return;
  _dirty = true;
  _pending = request;
  _pendingPlayer = CurrentPlayer();
  ListenForLogin(true);
  const int number = ++_latest;
  auto self = engine::Ref<InventoryUpdateSender>(this);
  backend->UpdateInventoryItems(
      request,
      [self, number] {
        if (!self || number != self->_latest) return;
        self->Forget();
      },
      [self, number](const backend::BackendError& error) {
        engine::Log::Warning("[InventoryUpdateSender] - " + error.ErrorMessage +
                             (self && number == self->_latest ? "; the update is sent again later" : ""));
      });
}

void InventoryUpdateSender::ListenForLogin(bool listen) {
  if (listen == _listening || !PlayFabManager::Exist()) return;
  if (listen)
    _loginListener =
        PlayFabManager::Instance()->OnAllDataInitialized.Subscribe(this, &InventoryUpdateSender::OnDataInitialized);
  else
    _loginListener.Disconnect();
  _listening = listen;
}

void InventoryUpdateSender::OnDataInitialized() { ResendPending(); }

void InventoryUpdateSender::OnDestroy() {
  ListenForLogin(false);
  MonoSingleton<InventoryUpdateSender>::OnDestroy();
}

}  // namespace game
