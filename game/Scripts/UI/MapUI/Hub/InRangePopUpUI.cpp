/*
 * Shows a short hint for a point of interest and, on request, the panel for its kind. The kind is
 * read from the tag of the point's parent. ActivateInRangeUI remembers the point, and Activate
 * later reads that memory to choose the panel.
 */
#include "Scripts/UI/MapUI/Hub/InRangePopUpUI.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}

}  // namespace

std::string InRangePopUpUI::ParentTag(const engine::Ref<engine::GameObject>& poi) {
  if (!poi) return {};
  const auto parent = poi->parent();
  return parent ? parent->tag() : std::string();
}

void InRangePopUpUI::ActivateInRangeUI(const engine::Ref<engine::GameObject>& poi) {
  // Only the shelter tag is tested, so a null point, a missing parent or an unknown tag gets the
  // hub text.
  Show(poi, ParentTag(poi) == SHELTER ? SHELTER_NEARBY : HUB_NEARBY, true);
  tapped = poi;
}

void InRangePopUpUI::ActivateNotInRangeUI(const engine::Ref<engine::GameObject>& poi) {
  Show(poi, ParentTag(poi) == SHELTER ? SHELTER_NOT_IN_RANGE : HUB_NOT_IN_RANGE, false);
}

void InRangePopUpUI::Show(const engine::Ref<engine::GameObject>& /*poi*/, const char* text, bool withButton) {
  SetPopUpText(text);
  SetActive(_inner, true);
  SetActive(_button, withButton);
  Invoke("MakeDissapear", SHOW_TIME, [this] { MakeDissapear(); });
}

void InRangePopUpUI::MakeDissapear() { SetActive(_inner, false); }

// The hint closes even when the remembered point's tag matches no panel.
void InRangePopUpUI::Activate() {
  SetActive(_inner, false);
  const std::string tag = ParentTag(tapped);
  if (tag == SMALL_HUB) SetActive(_smallHubInner, true);
  else if (tag == MAIN_HUB) SetActive(_mainHubInner, true);
  else if (tag == SHELTER) SetActive(_shelterInner, true);
}

void InRangePopUpUI::SetPopUpText(const std::string& text) {
  if (_popText) _popText->SetText(text);
}

}  // namespace game
