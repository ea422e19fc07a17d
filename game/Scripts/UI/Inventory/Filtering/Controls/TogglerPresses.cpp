#include "Scripts/UI/Inventory/Filtering/Controls/TogglerPresses.h"

#include "engine/GameObject.h"
#include "ui/Button.h"

namespace game {

void TogglerPresses::Connect(const std::vector<Toggler>& togglers, const std::function<void(const Toggler&)>& pressed,
                             const engine::Object* owner) {
  for (const auto& toggler : togglers) {
    if (!toggler) continue;
    auto button = toggler->_button ? toggler->_button : toggler->GetComponent<ui::Button>();
    if (!button) continue;
    _connections.emplace_back(button, button->onClick.Connect([pressed, toggler] { pressed(toggler); }, owner));
  }
}

void TogglerPresses::Disconnect() {
  for (const auto& [button, connection] : _connections)
    if (button) button->onClick.Disconnect(connection);
  _connections.clear();
}

}  // namespace game
