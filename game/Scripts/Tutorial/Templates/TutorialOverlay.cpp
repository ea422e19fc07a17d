/*
 * Makes the common skeleton of an overlay and the pieces hung on its steps. MakeOverlay lays down
 * the background and the narrator's frame, and AddStepObject then slips each step between them, so
 * it must run afterwards. The markers all come from AddMarker, differ in size and sprite, and let
 * touches through; the invisible buttons are there to catch them. Overlay, steps and panels each
 * fill their parent, which is how a panel inside a step covers the whole canvas.
 */
#include "Scripts/Tutorial/Templates/TutorialOverlay.h"

#include "Scripts/Scriptables/DesignerAsset.h"
#include "Scripts/UI/Extentions/UiBuilders.h"
#include "ui/Image.h"
#include "ui/UiObject.h"

namespace game::tutorial_overlay {

namespace {

constexpr ui::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr ui::Color kFrameColor{0.08f, 0.12f, 0.2f, 0.95f};
constexpr glm::vec2 kFrameSize{980.0f, 360.0f};
constexpr glm::vec2 kFrameTextSize{900.0f, 240.0f};
constexpr glm::vec2 kFrameTextPosition{0.0f, 30.0f};
constexpr glm::vec2 kTapToContinueSize{600.0f, 60.0f};
constexpr glm::vec2 kTapToContinuePosition{0.0f, -140.0f};
constexpr int kFrameFontSize = 40;
constexpr int kTapToContinueFontSize = 30;
constexpr glm::vec2 kTapAnimationSize{160.0f, 160.0f};
constexpr glm::vec2 kArrowSize{120.0f, 160.0f};
constexpr glm::vec2 kGuideSize{900.0f, 900.0f};
constexpr float kStepShade = 0.6f;

}  // namespace

engine::Ref<TutorialPlayer> MakeOverlay(engine::GameObject& root, TutorialID id, bool darkenBackground,
                                        const OverlayTexts& texts) {
  ui::EnsureRectTransform(root)->FillParent();
  auto player = root.AddComponent<TutorialPlayer>();
  player->TutorialID = id;
  player->DarkenBackground = darkenBackground;
  // Created before the frame and the steps, so it is drawn beneath them. It gets its colour in
  // either case; DarkenBackground is left for the player to act on.
  auto background = ui::CreateUiObject("Background", engine::RefTo(&root));
  background->GetComponent<ui::RectTransform>()->FillParent();
  player->BgImage = background->AddComponent<ui::Image>();
  player->BgImage->SetColor(kShade);

  // Drawn over the steps' parts, and never in the way of a touch on what they point at.
  auto frame = ui::CreateUiObject("NarratorFrame", engine::RefTo(&root));
  // Anchored to the middle of the bottom edge and lifted by the player's _screenEdgeOffset, which
  // is why the player component is added before the frame. FramePosition is set to Down below to
  // agree with this.
  auto frameRect = frame->GetComponent<ui::RectTransform>();
  frameRect->SetSizeDelta(kFrameSize);
  frameRect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  frameRect->SetAnchoredPosition({0.0f, static_cast<float>(player->_screenEdgeOffset)});
  auto frameImage = frame->AddComponent<ui::Image>();
  frameImage->SetColor(kFrameColor);
  frameImage->SetRaycastTarget(false);
  player->NarratorFrame = frame->AddComponent<UINarratorFrame>();
  player->NarratorFrame->Text = uibuild::AddText(*frame, "Text", "", kFrameFontSize, kFrameTextPosition, kFrameTextSize);
  player->NarratorFrame->TapToContinueText = uibuild::AddText(*frame, "TapToContinue", "Tap to continue",
                                                              kTapToContinueFontSize, kTapToContinuePosition,
                                                              kTapToContinueSize);
  player->FramePosition = TutorialFramePosition::Down;
  player->MainTexts = texts.Main;
  player->OptionalTexts = texts.Optional;
  return player;
}

// main must not be null, as it is appended to a string; a null optional skips the second load and
// leaves Optional default-constructed.
OverlayTexts ShippedTexts(const char* main, const char* optional) {
  OverlayTexts texts{LoadDesignerAsset<StringStorage>(std::string("Settings/Strings/") + main), {}};
  if (optional) texts.Optional = LoadDesignerAsset<StringStorage>(std::string("Settings/Strings/") + optional);
  return texts;
}

TutorialStep CustomStep(const engine::Ref<TutorialAction>& action) { return {ChosenActionType::Custom, action}; }

// The new object is appended last and then moved one place down. After MakeOverlay the children
// are background and frame; the first step makes three, so it goes to index 3 - 2 = 1, and the
// second to 4 - 2 = 2, which keeps the steps in order of creation. On an overlay without those two
// children the index would come out as -1.
engine::Ref<engine::GameObject> AddStepObject(engine::GameObject& overlay, const std::string& name, bool active) {
  auto object = ui::CreateUiObject(name, engine::RefTo(&overlay));
  object->GetComponent<ui::RectTransform>()->FillParent();
  // The narrator's frame stays the overlay's last child, drawn over every step.
  object->SetSiblingIndex(static_cast<int>(overlay.children().size()) - 2);
  object->SetActive(active);
  return object;
}

engine::Ref<ui::RectTransform> AddScreenPanel(engine::GameObject& parent, const std::string& name, float alpha) {
  auto object = ui::CreateUiObject(name, engine::RefTo(&parent));
  auto rect = object->GetComponent<ui::RectTransform>();
  rect->FillParent();
  object->AddComponent<ui::Image>()->SetColor({0.0f, 0.0f, 0.0f, alpha});
  object->SetActive(false);
  return rect;
}

// Created at the origin, since an action positions it later. Raycasts are off because it lies over
// the control it points at and would otherwise take the press.
engine::Ref<ui::RectTransform> AddMarker(engine::GameObject& parent, const std::string& name, const glm::vec2& size,
                                         const std::string& sprite) {
  auto image = uibuild::AddImage(parent, name, {0.0f, 0.0f}, size);
  image->SetSprite(sprite);
  image->SetRaycastTarget(false);
  image->gameObject().SetActive(false);
  return image->rectTransform();
}

engine::Ref<ui::RectTransform> AddCutout(engine::GameObject& parent, const std::string& name, const glm::vec2& size) {
  return AddMarker(parent, name, size, "TutorialCutout");
}

engine::Ref<ui::RectTransform> AddTapAnimation(engine::GameObject& parent) {
  return AddMarker(parent, "TapAnimation", kTapAnimationSize, "TutorialTapAnimation");
}

engine::Ref<ui::RectTransform> AddArrowMarker(engine::GameObject& parent, const std::string& name) {
  return AddMarker(parent, name, kArrowSize, "TutorialArrow");
}

engine::Ref<engine::GameObject> AddGuide(engine::GameObject& parent, const std::string& name,
                                         const std::string& sprite) {
  return engine::RefTo(&AddMarker(parent, name, kGuideSize, sprite)->gameObject());
}

engine::Ref<ui::RectTransform> AddStepShade(engine::GameObject& step) {
  return AddScreenPanel(step, "BlackBackground", kStepShade);
}

engine::Ref<ui::Button> AddInvisibleButton(engine::GameObject& parent, const std::string& name, const glm::vec2& size) {
  auto image = uibuild::AddImage(parent, name, {0.0f, 0.0f}, size);
  // Alpha 0 hides the image but keeps it as the button's touch area, so the raycast target is not
  // switched off as it is for markers. The handler is bound by AddActionButton.
  image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  auto button = image->gameObject().AddComponent<ui::Button>();
  image->gameObject().SetActive(false);
  return button;
}

}  // namespace game::tutorial_overlay
