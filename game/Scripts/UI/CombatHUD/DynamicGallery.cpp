/*
 * Makes a button for each equipped entry, gives their rects to the ring, and only then announces
 * the buttons, so listeners find the ring already filled.
 */
#include "Scripts/UI/CombatHUD/DynamicGallery.h"

#include "engine/Log.h"

namespace game {

void DynamicGallery::Init(const EquippedItemType& items) {
  const std::vector<EquippedItemData> none;
  const auto& entries = items.EquippedItemData ? *items.EquippedItemData : none;
  // Sized up front so that a view's index stays its entry's index. A failed button leaves an empty
  // reference here, whereas the button list simply skips it.
  std::vector<engine::Ref<ui::RectTransform>> views(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto object = engine::Instantiate(_buttonPrefab, _spawnTransform);
    auto button = object ? object->GetComponent<UIItemButton>() : engine::Ref<UIItemButton>{};
    if (!button) {
      engine::Log::Error("[DynamicGallery] The item button template has no item button");
      continue;
    }
    button->Init(entries[i].FriendlyId, false);
    if (button->BoundButton)
      button->BoundButton->onClick.Connect([this, button] { OnButtonClicked.Invoke(button); }, this);
    _buttonsInstantiated.push_back(button);
    views[i] = object->GetComponent<ui::RectTransform>();
  }
  if (_galleryManager) _galleryManager->SetItems(std::move(views), entries.size() > 1);
  OnItemsSpawned.Invoke(_buttonsInstantiated);
}

}  // namespace game
