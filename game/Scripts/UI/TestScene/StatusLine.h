#pragma once
// The status line of the developer tools: a result shown in green or red for a while, on game time.
#include "Scripts/UI/TestScene/StatusResponse.h"
#include "engine/All.h"
#include "ui/Color.h"
#include "ui/Text.h"

namespace game {

inline constexpr ui::Color STATUS_SUCCESS_COLOR{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr ui::Color STATUS_FAILURE_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

// Cancels the owner's pending hide, shows the response on text, and hides it after seconds.
void ShowStatusLine(engine::Component& owner, const engine::Ref<ui::Text>& text, const StatusResponse& response,
                    float seconds);

}  // namespace game
