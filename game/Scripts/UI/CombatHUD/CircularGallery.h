#pragma once
// The scrolling ring of item views under the fight's buttons: the views it holds, whether it may be
// scrolled, and the view it shows in front. Disabled, it does not scroll at all (the shield is up).
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/RectTransform.h"

namespace game {

class CircularGallery : public engine::Component {
 public:
  std::vector<engine::Ref<ui::RectTransform>> Items;
  bool Scrollable = false;

  void SetItems(std::vector<engine::Ref<ui::RectTransform>> items, bool scrollable) {
    Items = std::move(items);
    Scrollable = scrollable;
  }
  bool CanScroll() const { return enabled() && Scrollable; }
  // Turns the ring to the view at that index (the combat tutorial points at an item).
  void ShowItem(int index) {
    if (index >= 0 && index < static_cast<int>(Items.size())) ShownIndex = index;
  }
  int ShownIndex = 0;
};

}  // namespace game
