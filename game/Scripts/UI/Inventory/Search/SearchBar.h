#pragma once
// Narrows the inventory grid to the items whose title begins with the typed text. The match is on
// the trimmed text, without case for ASCII letters (other characters, digits and non-ASCII letters
// included, as typed), up to MAX_SEARCH_LENGTH characters; a longer text finds nothing and says
// so once. The searched list does not change, so a shorter text finds again what a longer hid.
#include <string>

#include "Scripts/UI/Inventory/InventoryItemList.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Button.h"
#include "ui/InputField.h"

namespace game {

class SearchBar : public engine::Component {
 public:
  static constexpr std::size_t MAX_SEARCH_LENGTH = 40;  // characters, not bytes

  // Designer-set.
  engine::Ref<ui::Button> _clearTextButton;
  engine::Ref<ui::InputField> SearchField;

  void Search();
  void ClearText(bool invoke);
  // The entry when it passes the search text (already trimmed), else none.
  static std::shared_ptr<InventoryItemInstance> FilterItems(const std::string& text,
                                                            const std::shared_ptr<InventoryItemInstance>& item);
  void ChangeItemList(const InventoryItemList& list) { _relevantItemList = list; }
  bool HasText() const { return SearchField && !SearchField->text().empty(); }
  const InventoryItemList& RelevantItemList() const { return _relevantItemList; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowClearButton();

  InventoryItemList _relevantItemList;
  std::string _lastWarnedText;
};

}  // namespace game
