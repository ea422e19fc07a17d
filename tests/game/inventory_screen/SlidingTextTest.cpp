// A long item name enters from the right, runs left and starts over; a short one stays put.
#include "Scripts/UI/Inventory/Grid/SlidingText.h"
#include "helpers/EngineTest.h"
#include "ui/UiObject.h"

namespace {

class SlidingTextTest : public EngineTest {
 protected:
  SlidingTextTest() { BootEmpty(); }
  engine::Ref<game::SlidingText> Name(const std::string& text) {
    auto object = ui::CreateUiObject("Name");
    auto label = object->AddComponent<ui::Text>();
    label->SetText(text);
    label->SetFontSize(10);
    auto sliding = object->AddComponent<game::SlidingText>();
    // Names of more than five characters slide: "Plasma rifle" has 12, "Axe" has 3.
    sliding->_maxNameLength = 5;
    sliding->_scrollSpeed = 60;
    return sliding;
  }
  static float X(const engine::Ref<game::SlidingText>& name) {
    return name->GetComponent<ui::RectTransform>()->anchoredPosition().x;
  }
};

TEST_F(SlidingTextTest, ALongNameEntersFromTheRightRunsLeftAndStartsOver) {
  auto name = Name("Plasma rifle");  // 12 characters, 72 units wide
  name->ChangeName(*name->GetComponent<ui::Text>());
  // The name starts one full width to the right of its resting place at 0, before any frame has
  // run.
  EXPECT_FLOAT_EQ(X(name), name->Width());
  Frames(30);
  EXPECT_LT(X(name), name->Width()) << "moving left";
  // Long enough for the name to have run on well to the left, so the check covers the jump back as
  // well as the movement.
  Frames(300);
  EXPECT_GT(X(name), -name->Width()) << "never past its width on the left: it starts over";
}

TEST_F(SlidingTextTest, AShortNameAndAnotherCellsNameLeaveItInPlace) {
  auto name = Name("Axe");
  name->ChangeName(*name->GetComponent<ui::Text>());
  Frames(30);
  EXPECT_EQ(X(name), 0.0f);
  auto other = Name("Plasma rifle");
  other->ChangeName(*other->GetComponent<ui::Text>());
  // The component compares the text object it is given with its own. Being handed the other
  // object's label ends the slide that the line above started and sets the position back to 0.
  other->ChangeName(*name->GetComponent<ui::Text>());
  EXPECT_EQ(X(other), 0.0f) << "another cell's name puts this one back";
}

}  // namespace
