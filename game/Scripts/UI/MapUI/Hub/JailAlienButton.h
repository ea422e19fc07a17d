#pragma once
// One caught alien on the jail's selection page: pressed, it is picked for the jail or let go; an
// alien whose tier has no free place is shown disabled.
#include <string>
#include <vector>

#include "Scripts/UI/MapUI/Hub/TieredAlienSlot.h"
#include "ui/Button.h"

namespace game {

class UIJailHubRoom;

enum class JailContextIndicator { Disabled = 0, Selected = 1, Unselected = 2 };

class JailAlienButton : public TieredAlienSlot {
 public:
  // Designer-set.
  engine::Ref<ui::Image> _contextIndicator;
  std::vector<std::string> _contextSprite;  // 0: the disabled mark, 1: the selected mark
  engine::Ref<ui::Button> _actionButton;

  void Init(const AlienInstance& alien, bool interactable, const engine::Ref<UIJailHubRoom>& jailRoom);
  void SetContext(JailContextIndicator context);
  void ToggleSelected();
  bool IsSelected() const { return _isSelected; }

 protected:
  void OnEnable() override;

 private:
  bool _isSelected = false;
  engine::Ref<UIJailHubRoom> _jailRoom;
};

}  // namespace game
