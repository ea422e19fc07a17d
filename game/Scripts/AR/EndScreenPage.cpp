/*
 * Shows how a fight ended and offers one button to go on. SetPageType picks the visible content,
 * SetPageText fills the texts of that ending, SetActionButton sets up the button, and
 * PlayPageSound plays the matching sound. Enabling the page locks the button and disabling it
 * drops the click actions, so SetActionButton has to be called while the page is enabled.
 */
#include "Scripts/AR/EndScreenPage.h"

#include "Scripts/Manager/SoundManager.h"
#include "Scripts/UI/Extentions/UiBuilders.h"

namespace game {

namespace {

void ShowObject(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}
void Write(const engine::Ref<ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// The button starts locked at each showing and stays so until SetActionButton unlocks it.
void EndScreenPage::OnEnable() {
  Popup::OnEnable();
  if (_actionButton) _actionButton->SetInteractable(false);
}

// Click actions belong to one showing; left connected, they would run again the next time the page
// is used.
void EndScreenPage::OnDisable() {
  if (_actionButton) _actionButton->onClick.Clear();
  Popup::OnDisable();
}

// Every part is switched on each call, so changing from one type to another leaves nothing of the
// earlier ending visible. Only the player's death has a footer.
void EndScreenPage::SetPageType(EndPageType type) {
  ShowObject(_playerDeathContent, type == EndPageType::PlayerDeath);
  ShowObject(_playerDeathFooter, type == EndPageType::PlayerDeath);
  ShowObject(_playerRunAwayContent, type == EndPageType::PlayerRunAway);
  ShowObject(_alienDeathContent, type == EndPageType::AlienDeathPage);
  ShowObject(_alienCaughtContent, type == EndPageType::AlienCaughtPage);
}

// Only the texts of the given ending are written. The type must match the one given to
// SetPageType, or the words land on a hidden panel.
void EndScreenPage::SetPageText(EndPageType type, const std::string& status, const std::string& outcome) {
  switch (type) {
    case EndPageType::PlayerDeath: Write(_playerDeathStatusText, status); Write(_playerDeathOutcomeText, outcome); break;
    case EndPageType::AlienDeathPage: Write(_alienDeathStatusText, status); Write(_alienDeathOutcomeText, outcome); break;
    case EndPageType::AlienCaughtPage: Write(_alienCaughtStatusText, status); Write(_alienCaughtOutcomeText, outcome); break;
    case EndPageType::PlayerRunAway: Write(_playerRunAwayStatusText, status); Write(_playerRunAwayOutcomeText, outcome); break;
  }
}

// The label is written even when there is no button. An empty ButtonAction changes just the label
// and the locked state and leaves the connected actions alone.
void EndScreenPage::SetActionButton(const std::string& text, std::function<void()> ButtonAction, bool buttonEnabled) {
  Write(_buttonText, text);
  if (!_actionButton) return;
  _actionButton->SetInteractable(buttonEnabled);
  if (ButtonAction) _actionButton->onClick.Connect(std::move(ButtonAction), this);
}

void EndScreenPage::PlayPageSound(EndPageType type) {
  const bool won = type == EndPageType::AlienDeathPage || type == EndPageType::AlienCaughtPage;
  SoundManager::Instance()->PlayOneShotSFX(won ? "sfx_reward" : "sfx_lose");
}

engine::Template EndScreenPage::CreateTemplate() {
  return {TEMPLATE_NAME, [](engine::GameObject& root) {
            uibuild::MakeBlockingBackdrop(root, ui::Color{0.0f, 0.0f, 0.0f, 0.7f});
            auto page = root.AddComponent<EndScreenPage>();
            // Builds one ending's panel and fills the two text fields passed by reference, so the
            // four endings share the same size and arrangement.
            const auto content = [&](const std::string& name, engine::Ref<ui::Text>& status, engine::Ref<ui::Text>& outcome) {
              auto panel = uibuild::AddPanel(root, name, {900.0f, 900.0f}, ui::Color{0.09f, 0.11f, 0.16f, 0.95f});
              status = uibuild::AddText(*panel, "Status", "", 64, {0.0f, 250.0f}, {820.0f, 120.0f});
              outcome = uibuild::AddText(*panel, "Outcome", "", 44, {0.0f, 60.0f}, {820.0f, 240.0f});
              return panel;
            };
            page->_playerDeathContent = content("PlayerDeath", page->_playerDeathStatusText, page->_playerDeathOutcomeText);
            page->_playerDeathFooter = uibuild::AddPanel(root, "PlayerDeathFooter", {900.0f, 120.0f}, ui::Color{0.3f, 0.05f, 0.05f, 0.9f});
            page->_alienDeathContent = content("AlienDeath", page->_alienDeathStatusText, page->_alienDeathOutcomeText);
            page->_alienCaughtContent = content("AlienCaught", page->_alienCaughtStatusText, page->_alienCaughtOutcomeText);
            page->_playerRunAwayContent = content("PlayerRunAway", page->_playerRunAwayStatusText, page->_playerRunAwayOutcomeText);
            // The button sits on the root and not in a content panel, so it remains whichever
            // ending SetPageType shows.
            page->_actionButton = uibuild::AddButton(root, "ActionButton", "Continue", {0.0f, -600.0f});
            page->_buttonText = page->_actionButton->gameObject().Find("Label")->GetComponent<ui::Text>();
          }};
}

}  // namespace game
