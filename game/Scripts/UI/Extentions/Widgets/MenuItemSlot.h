#pragma once
// A slot that shows an icon, a name and an amount; only what is given is changed.
#include <optional>
#include <string>

#include "engine/All.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

class MenuItemSlot : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<ui::Image> _slot;
  engine::Ref<ui::Image> _sprite;
  engine::Ref<ui::Text> _amount;
  engine::Ref<ui::Text> _name;

  bool IsEmpty() const { return _isEmpty; }

  virtual void InitSlot(const std::optional<std::string>& sprite, const std::optional<std::string>& name,
                        const std::optional<std::string>& amount);
  void ActivateSlot();
  void DeactivateSlot();

 private:
  void Switch(bool on);
  bool _isEmpty = false;
};

}  // namespace game
