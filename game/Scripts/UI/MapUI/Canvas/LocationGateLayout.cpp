/*
 * Builds the gate's panel under the map canvas and hands its parts to the requester, whose methods
 * the two buttons call.
 */
#include "Scripts/UI/MapUI/Canvas/LocationGateLayout.h"

#include "Scripts/UI/Extentions/UiBuilders.h"
#include "ui/UiObject.h"

namespace game {

namespace {

constexpr ui::Color kShade{0.0f, 0.0f, 0.0f, 0.8f};
constexpr ui::Color kPanel{0.12f, 0.14f, 0.2f, 1.0f};

}  // namespace

void BuildLocationGate(const engine::Ref<engine::GameObject>& canvas, const engine::Ref<LocationRequester>& requester) {
  auto gate = ui::CreateUiObject("LocationGate", canvas);
  uibuild::MakeBlockingBackdrop(*gate, kShade);
  auto panel = uibuild::AddPanel(*gate, "Panel", {900.0f, 700.0f}, kPanel);
  requester->innerUI = gate;
  requester->statusText = uibuild::AddText(*panel, "StatusText", "", 40, {0.0f, 120.0f}, {840.0f, 360.0f});
  requester->requestAccessButton = uibuild::AddButton(*panel, "RequestAccessButton", "Allow location", {0.0f, -200.0f});
  requester->requestAccessButton->onClick.Add(requester.Get(), &LocationRequester::AskForAccess);
  // Both buttons have the same position, so the layout relies on just one of them being active at
  // a time.
  requester->quitApplicationButton = uibuild::AddButton(*panel, "QuitButton", "Quit", {0.0f, -200.0f});
  requester->quitApplicationButton->onClick.Add(requester.Get(), &LocationRequester::QuitApplication);
  // Hidden only once everything is wired; the requester can reach it through innerUI.
  gate->SetActive(false);
}

}  // namespace game
