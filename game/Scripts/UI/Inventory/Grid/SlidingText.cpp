/*
 * Moves a long name leftwards in Update, between one estimated width right of its resting place
 * and one width left of it. ChangeName sets that width and the starting point, and the grid
 * adapter triggers it through OnNameChanged.
 */
#include "Scripts/UI/Inventory/Grid/SlidingText.h"

#include "Scripts/UI/Inventory/Grid/InventoryGridAdapter.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

namespace {

// Counts the bytes that do not have the UTF-8 continuation form 10xxxxxx, so a two-byte "é" counts
// as one character.
int CharacterCount(const std::string& text) {
  int count = 0;
  for (const unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

void SlidingText::Awake() {
  if (!_text) _text = GetComponent<ui::Text>();
  if (_text) _textRT = _text->GetComponent<ui::RectTransform>();
  // Where the designer put the text is where it rests and the line it scrolls along.
  if (_textRT) _startPos = _textRT->anchoredPosition();
  _inventoryGridAdapter = gameObject().GetComponentInParent<InventoryGridAdapter>();
}

void SlidingText::OnEnable() {
  if (_inventoryGridAdapter)
    ListenWhileEnabled(_inventoryGridAdapter->OnNameChanged.Subscribe(this, &SlidingText::ChangeName));
}

bool SlidingText::IsScrolling() const { return _text && CharacterCount(_text->text()) > _maxNameLength; }

void SlidingText::ChangeName(ui::Text& text) {
  if (!_textRT) return;
  if (&text == _text.Get() && IsScrolling()) {
    // Twenty characters at font size 20 give 20 * 20 * 0.6 = 240, so the text starts 240 to the
    // right and wraps at 240 to the left.
    _width = static_cast<float>(CharacterCount(text.text())) * static_cast<float>(text.fontSize()) * AVERAGE_GLYPH_WIDTH;
    _textRT->SetAnchoredPosition({_startPos.x + _width, _startPos.y});
    return;
  }
  _textRT->SetAnchoredPosition(_startPos);
}

void SlidingText::Update() {
  if (!_textRT || !IsScrolling()) return;
  auto position = _textRT->anchoredPosition();
  position.x -= _scrollSpeed * static_cast<float>(engine::Time::deltaTime());
  position.y = _startPos.y;
  if (position.x <= _startPos.x - _width) position.x = _startPos.x + _width;
  _textRT->SetAnchoredPosition(position);
}

}  // namespace game
