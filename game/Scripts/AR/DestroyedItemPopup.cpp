/*
 * Fills a pop-up with one slot per destroyed item and removes the slots again when it is hidden.
 * SetItemInfo looks up icon, title and rarity by friendly ID, creates the slots under the content
 * object and remembers them in _deletedItems; Hide destroys what that list holds. CreateTemplate
 * builds the pop-up and gives it the slot template that SetItemInfo instantiates.
 */
#include "Scripts/AR/DestroyedItemPopup.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Manager/IconStorage.h"
#include "Scripts/UI/Extentions/UiBuilders.h"
#include "engine/Find.h"

namespace game {

// Slots are added to those already listed; only Hide empties the list. Every slot shows the amount
// "1", so an ID that occurs twice in items gets two slots, not one slot with a 2.
void DestroyedItemPopup::SetItemInfo(const std::vector<ItemInfo>& items) {
  const auto* storage = LocalDataStorage::Instance();
  const CatalogHandler* catalog = storage && storage->ServerData ? storage->ServerData->Catalog.Get() : nullptr;
  for (const auto& item : items) {
    const std::string& friendlyId = item.Id.Value;
    const auto icon = IconStorage::Instance()->GetIcon(friendlyId, CatalogItemType::None, SpriteSize::Default);
    // Without storage or server data the catalog is null and the definition stays empty, which
    // leads to the friendly ID as name and Common as rarity below.
    const auto definition = catalog ? catalog->GetItemByFriendlyID(friendlyId) : CatalogHandler::Definition{};
    auto slotObject = engine::Instantiate(_itemIconPrefab, _scrollContentTransform);
    auto slot = slotObject ? slotObject->GetComponent<InventoryItemSlot>() : engine::Ref<InventoryItemSlot>{};
    if (!slot) continue;
    slotObject->transform().SetLocalPosition(glm::vec3(0.0f));
    slotObject->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // An item the catalog does not know is still listed, by its friendly ID.
    const std::string name = definition ? definition->Title.Neutral : friendlyId;
    const auto rarity = definition ? definition->InventoryItemRarity : InventoryItemRarity::Common;
    slot->InitSlot(icon, name, std::string("1"), rarity);
    slot->ActivateSlot();
    _deletedItems.push_back(slot);
  }
}

// Clearing the list matters as much as destroying the objects: the next SetItemInfo then starts
// from nothing, and DeletedItems() names no slot that is gone.
void DestroyedItemPopup::Hide() {
  Popup::Hide();
  for (const auto& slot : _deletedItems)
    if (slot) engine::Destroy(slot->gameObject());
  _deletedItems.clear();
}

engine::Template DestroyedItemPopup::SlotTemplate() {
  return {"DestroyedItemSlot", [](engine::GameObject& root) {
            auto slot = root.AddComponent<InventoryItemSlot>();
            slot->_sprite = root.AddComponent<ui::Image>();
            slot->_name = uibuild::AddText(root, "Name", "", 28, {0.0f, -90.0f}, {200.0f, 40.0f});
            slot->_amount = uibuild::AddText(root, "Amount", "", 28, {70.0f, -60.0f}, {60.0f, 40.0f});
            auto border = engine::GameObject::Create("Border", engine::RefTo(&root));
            slot->_rarityBorder = border->AddComponent<ui::Image>();
          }};
}

engine::Template DestroyedItemPopup::CreateTemplate() {
  return {TEMPLATE_NAME, [](engine::GameObject& root) {
            uibuild::MakeBlockingBackdrop(root, ui::Color{0.0f, 0.0f, 0.0f, 0.6f});
            auto panel = uibuild::AddPanel(root, "Panel", {860.0f, 900.0f}, ui::Color{0.09f, 0.11f, 0.16f, 0.95f});
            uibuild::AddText(*panel, "Title", "Destroyed items", 48, {0.0f, 380.0f}, {780.0f, 80.0f});
            auto popup = root.AddComponent<DestroyedItemPopup>();
            popup->_scrollContentTransform = engine::GameObject::Create("Content", panel);
            popup->_itemIconPrefab = SlotTemplate();
            auto close = uibuild::AddButton(*panel, "CloseButton", "OK", {0.0f, -380.0f});
            // Hide is virtual, so binding the base method still runs DestroyedItemPopup::Hide, and
            // the button clears the slots too.
            close->onClick.Add<Popup>(popup.Get(), &Popup::Hide);
          }};
}

}  // namespace game
