/*
 * Shows a result on a text object and hides it again through a named, delayed call on the owner.
 */
#include "Scripts/UI/TestScene/StatusLine.h"

namespace game {

namespace {
constexpr const char* kHideStatus = "HideStatusLine";
}

void ShowStatusLine(engine::Component& owner, const engine::Ref<ui::Text>& text, const StatusResponse& response,
                    float seconds) {
  if (!text) return;
  // Without this, a message shown 2 seconds into an earlier 3-second one would vanish after 1
  // second.
  owner.CancelInvoke(kHideStatus);
  text->SetText(response.StatusString);
  text->SetColor(response.Status ? STATUS_SUCCESS_COLOR : STATUS_FAILURE_COLOR);
  text->gameObject().SetActive(true);
  owner.Invoke(kHideStatus, seconds, [text] {
    if (text) text->gameObject().SetActive(false);
  });
}

}  // namespace game
