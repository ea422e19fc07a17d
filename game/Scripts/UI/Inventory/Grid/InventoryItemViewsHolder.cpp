/*
 * Looks up a cell's parts by path and builds the template whose object names those paths must
 * match. A renamed object leaves its reference null rather than failing at lookup, so the template
 * and the path constants have to change together.
 */
#include "Scripts/UI/Inventory/Grid/InventoryItemViewsHolder.h"

#include <string>

#include "ui/UiObject.h"

namespace game {

namespace {

// A missing views object, path or component gives a null reference, which is why users of the
// parts test each one.
template <class T>
engine::Ref<T> Under(const engine::Ref<engine::GameObject>& views, const char* path) {
  auto object = views ? views->Find(path) : engine::Ref<engine::GameObject>{};
  return object ? object->GetComponent<T>() : engine::Ref<T>{};
}

}  // namespace

void InventoryItemViewsHolder::CollectViews() {
  auto views = Find(ITEM_VIEWS);
  if (!views) return;
  // The slot image and the add-slots button sit on the views object itself, not on a child.
  Slot = views->GetComponent<ui::Image>();
  AddSlotsButton = views->GetComponent<ui::Button>();
  Name = Under<ui::Text>(views, ITEM_NAME);
  Image = Under<ui::Image>(views, ITEM_IMAGE);
  ItemImageBG = Under<ui::Image>(views, ITEM_BACKGROUND);
  // The same object as the background image, so the background is the area that takes the item's
  // taps.
  ItemImageButton = Under<ui::Button>(views, ITEM_BACKGROUND);
  Amount = Under<ui::Text>(views, ITEM_AMOUNT);
  NewItem = Under<ui::Image>(views, ITEM_NEW);
  Equipped = Under<ui::Image>(views, ITEM_EQUIPPED);
  RarityBorder = Under<ui::Image>(views, ITEM_RARITY);
}

engine::Ref<ui::RectTransform> InventoryItemViewsHolder::GetViews() const {
  auto views = Find(ITEM_VIEWS);
  return views ? views->GetComponent<ui::RectTransform>() : engine::Ref<ui::RectTransform>{};
}

// The root holds one views object, and the parts hang below it. Each is stretched over its parent
// by FillParent.
engine::Template InventoryItemViewsHolder::CellTemplate() {
  return {"InventoryCell", [](engine::GameObject& root) {
            ui::EnsureRectTransform(root);
            auto views = ui::CreateUiObject(ITEM_VIEWS, engine::Ref<engine::GameObject>(&root));
            views->GetComponent<ui::RectTransform>()->FillParent();
            views->AddComponent<ui::Image>();
            views->AddComponent<ui::Button>();
            auto child = [&](const std::string& name, const engine::Ref<engine::GameObject>& parent) {
              auto object = ui::CreateUiObject(name, parent);
              object->GetComponent<ui::RectTransform>()->FillParent();
              return object;
            };
            // The inner call runs first and makes "Name", then "Text" is put under it, giving the
            // path "Name/Text". The wrapper matters because the scroll-view helper shows or hides
            // the text through its parent. The amount is nested in the same way.
            child("Text", child("Name", views))->AddComponent<ui::Text>();
            child(ITEM_IMAGE, views)->AddComponent<ui::Image>();
            auto background = child(ITEM_BACKGROUND, views);
            background->AddComponent<ui::Image>();
            background->AddComponent<ui::Button>();
            // The marks over the background let the touches through to it.
            child("AmountText", child("Amount", views))->AddComponent<ui::Text>()->SetRaycastTarget(false);
            child(ITEM_NEW, views)->AddComponent<ui::Image>()->SetRaycastTarget(false);
            child(ITEM_EQUIPPED, views)->AddComponent<ui::Image>()->SetRaycastTarget(false);
            child(ITEM_RARITY, views)->AddComponent<ui::Image>()->SetRaycastTarget(false);
          }};
}

}  // namespace game
