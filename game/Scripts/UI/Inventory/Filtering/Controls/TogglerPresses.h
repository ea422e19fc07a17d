#pragma once
// Hears the presses of a set of togglers (each pressed through the button on its object) while the
// owner is enabled: Connect on enabling, Disconnect on disabling.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "Scripts/UI/Extentions/Widgets/UIElementToggler.h"
#include "engine/Ref.h"

namespace game {

class TogglerPresses {
 public:
  using Toggler = engine::Ref<UIElementToggler>;

  void Connect(const std::vector<Toggler>& togglers, const std::function<void(const Toggler&)>& pressed,
               const engine::Object* owner);
  void Disconnect();

 private:
  std::vector<std::pair<engine::Ref<ui::Button>, std::uint64_t>> _connections;
};

}  // namespace game
