#pragma once
// The scrolling ring of item views under the fight's buttons: the views it holds and whether it may
// be scrolled. Disabled, it does not scroll at all (the shield is up).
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
};

}  // namespace game
