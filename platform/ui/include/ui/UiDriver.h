#pragma once
// Works the interface as a player would, for tests and scripted sessions. Widgets are found by
// object path ("Canvas/LoginScreen/EmailField": a root object's name in any loaded scene, then the
// names of children; of several objects on one path the first active one, else the first; objects
// being destroyed are gone). Every call returns what came of it and never throws. An action works only what a finger could: the object must be active, its widget
// enabled and interactable, and some point of it on the screen must take the touch, so a pop-up
// that covers a button makes pressing that button fail, naming the pop-up (an outcome that says
// it is covered, so that a caller may try again once the pop-up went). The action then
// goes through the event system as touches do. Messages never hold the text typed.
//
// "Takes the touch" means: a touch at that point lands on the widget or on something inside it,
// and the widget's handlers get it (a button inside a panel takes the touches on it for itself).
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/Color.h"
#include "ui/Outcome.h"
#include "ui/RichText.h"

namespace ui {

class UiDriver {
 public:
  // The pointer the driver's touches use.
  static constexpr int kPointerId = 0;

  static Reading<engine::Ref<engine::GameObject>> Find(std::string_view path);
  static bool Exists(std::string_view path);

  // A tap on the widget (a button, a toggle, or anything with pointer handlers).
  static Outcome Press(std::string_view path);
  // Whether Press would work now (or why not), without touching anything.
  static Outcome CanPress(std::string_view path);
  // The same, without putting why not into words: for checks made every frame whose reason
  // nobody reports.
  static bool Pressable(std::string_view path);
  // A finger put down on the widget and kept there, for widgets that react to holding; Release
  // lifts it where it is.
  static Outcome PressDown(std::string_view path);
  static Outcome Release();
  // A tap on the field, the text typed (replacing what was there; an empty text clears it), and
  // the edit ended.
  static Outcome Type(std::string_view path, std::string_view text);
  // A tap on the drop-down, then on the option with that text (or at that index).
  static Outcome Choose(std::string_view path, std::string_view option);
  static Outcome ChooseIndex(std::string_view path, int index);
  // A tap on the toggle when it is not in that state already.
  static Outcome SetToggle(std::string_view path, bool on);
  // The slider set to the value, as a drag would.
  static Outcome SetSlider(std::string_view path, float value);

  // An input field's text, a drop-down's chosen option, or the text of the object's Text or of the
  // first Text under it; raw keeps the rich-text tags, plain reads as shown.
  static Reading<std::string> ReadText(std::string_view path);
  static Reading<std::string> ReadPlainText(std::string_view path);
  // The runs of the object's Text or of the first Text under it.
  static Reading<std::vector<TextRun>> ReadRuns(std::string_view path);
  // The colour of the object's graphic (an image or a text), as set, without the state tint.
  static Reading<Color> ReadColor(std::string_view path);
  static Reading<float> ReadFill(std::string_view path);
  static Reading<std::string> ReadSprite(std::string_view path);
  static Reading<bool> IsActive(std::string_view path);
  // The widget is interactable and enabled (whether its object is active aside).
  static Reading<bool> IsInteractable(std::string_view path);
  static Reading<bool> IsOn(std::string_view path);
  static Reading<float> ReadSliderValue(std::string_view path);
  static Reading<std::string> ReadChoice(std::string_view path);
};

}  // namespace ui
