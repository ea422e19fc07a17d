/*
 * Builds the bag cell's layout and later looks its parts up again. Both sides use the same two
 * child names and the same nesting, so a change to one needs the other.
 */
#include "Scripts/UI/AlienBag/AlienInstanceViewsHolder.h"

#include "ui/UiObject.h"

namespace game {

void AlienInstanceViewsHolder::CollectViews() {
  auto views = Find(VIEWS);
  if (!views) return;
  SlotIcon = views->GetComponent<ui::Image>();
  SlotButton = views->GetComponent<ui::Button>();
  if (auto icon = views->Find(ALIEN_ICON)) AlienIcon = icon->GetComponent<ui::Image>();
}

engine::Template AlienInstanceViewsHolder::CellTemplate() {
  return {"AlienCell", [](engine::GameObject& root) {
            ui::EnsureRectTransform(root);
            auto views = ui::CreateUiObject(VIEWS, engine::Ref<engine::GameObject>(&root));
            views->GetComponent<ui::RectTransform>()->FillParent();
            views->AddComponent<ui::Image>();
            views->AddComponent<ui::Button>();
            auto icon = ui::CreateUiObject(ALIEN_ICON, views);
            icon->GetComponent<ui::RectTransform>()->FillParent();
            // The picture covers the whole cell, so it takes no raycasts and presses reach the
            // button's own image beneath it.
            icon->AddComponent<ui::Image>()->SetRaycastTarget(false);
          }};
}

}  // namespace game
