#include "Scripts/UI/Narrative/UINarratorFrame.h"

namespace game {

void UINarratorFrame::SetText(const std::string& text) {
  if (Text) Text->SetText(text);
}

void UINarratorFrame::SetTapToContinueVisibility(bool visible) {
  ShowTapToContinueText = visible;
  if (TapToContinueText) TapToContinueText->gameObject().SetActive(visible);
}

}  // namespace game
