#pragma once
// The fight's gallery of the equipped potions and throwables: one item button per equipped item, in
// the ring of the circular gallery (scrollable only with more than one item).
#include <vector>

#include "Scripts/Core/Data/Inventory/EquippedItemTypes.h"
#include "Scripts/UI/CombatHUD/CircularGallery.h"
#include "Scripts/UI/Extentions/Widgets/UIItemButton.h"
#include "engine/Event.h"
#include "engine/Template.h"

namespace game {

class DynamicGallery : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<CircularGallery> _galleryManager;
  engine::Ref<engine::GameObject> _spawnTransform;
  engine::Template _buttonPrefab;

  engine::Event<const std::vector<engine::Ref<UIItemButton>>&> OnItemsSpawned;
  engine::Event<const engine::Ref<UIItemButton>&> OnButtonClicked;

  void Init(const EquippedItemType& items);
  const std::vector<engine::Ref<UIItemButton>>& ButtonsInstantiated() const { return _buttonsInstantiated; }

 private:
  std::vector<engine::Ref<UIItemButton>> _buttonsInstantiated;
};

}  // namespace game
