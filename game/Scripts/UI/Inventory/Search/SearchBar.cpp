/*
 * Filters the last item list it was sent and announces the result as the items to show. Typing
 * runs Search, and the list itself arrives through the list-changed event. Results go out by a
 * different event, so the stored list stays complete.
 */
#include "Scripts/UI/Inventory/Search/SearchBar.h"

#include "Scripts/UI/Inventory/InventoryEvents.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "protocol/Text.h"

namespace game {

namespace {

// Continuation bytes have the form 10xxxxxx and are skipped: "é" is the bytes C3 A9 and counts as
// one.
std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  for (const unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;  // every byte that starts a UTF-8 character
  return count;
}

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

void SearchBar::OnEnable() {
  if (SearchField) SearchField->onValueChanged.Connect([this](const std::string&) { Search(); }, this);
  if (_clearTextButton) _clearTextButton->onClick.Connect([this] { ClearText(true); }, this);
  ListenWhileEnabled(InventoryEvents::OnItemListChanged().Subscribe(this, &SearchBar::ChangeItemList));
}

void SearchBar::OnDisable() {
  if (SearchField) SearchField->onValueChanged.Clear();
  if (_clearTextButton) _clearTextButton->onClick.Clear();
}

void SearchBar::ShowClearButton() {
  if (_clearTextButton) _clearTextButton->gameObject().SetActive(HasText());
}

std::shared_ptr<InventoryItemInstance> SearchBar::FilterItems(const std::string& text,
                                                              const std::shared_ptr<InventoryItemInstance>& item) {
  if (!item || !item->ItemTemplate) return nullptr;  // an empty slot
  if (text.empty()) return item;
  if (CharacterCount(text) > MAX_SEARCH_LENGTH) return nullptr;
  const std::string& title = item->ItemTemplate->Title.Neutral;
  if (title.size() < text.size()) return nullptr;
  // Byte by byte from the start, so "sw" finds "Sword" but not "Broadsword". The size check above
  // keeps title[i] in range.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (FoldAscii(title[i]) != FoldAscii(text[i])) return nullptr;
  return item;
}

void SearchBar::Search() {
  ShowClearButton();
  const std::string text = SearchField ? std::string(protocol::Trimmed(SearchField->text())) : std::string();
  // Bypasses FilterItems, so empty slots stay in the list here, whereas a search drops them.
  if (text.empty()) {
    InventoryEvents::OnItemsShownInvoke(_relevantItemList);
    return;
  }
  // Remembers the text so that repeating the same search does not warn again.
  if (CharacterCount(text) > MAX_SEARCH_LENGTH && text != _lastWarnedText) {
    _lastWarnedText = text;
    engine::Log::Warning("[SearchBar] The search text is longer than " + std::to_string(MAX_SEARCH_LENGTH) +
                         " characters: nothing matches");
  }
  InventoryItemList found;
  for (const auto& entry : _relevantItemList)
    if (auto passed = FilterItems(text, entry)) found.push_back(passed);
  InventoryEvents::OnItemsShownInvoke(found);
}

void SearchBar::ClearText(bool invoke) {
  // Set without notifying, so that Search does not run and invoke alone decides whether the grid
  // hears of it.
  if (SearchField) SearchField->SetTextWithoutNotify("");
  ShowClearButton();
  if (invoke) InventoryEvents::OnItemsShownInvoke(_relevantItemList);
}

}  // namespace game
