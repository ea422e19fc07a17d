// The stat bubbles: their texts, one bubble under a spawn transform at a time, gone after their
// lifetime.
#include "Scripts/UI/ItemInfo/Bubbles/InteractableUIElement.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreenTemplates.h"
#include "engine/Find.h"
#include "helpers/EngineTest.h"
#include "ui/UiObject.h"

namespace {

using game::InteractableUIType;

// For labels that depend on data, such as a tier or an ammunition group, `set` supplies that data.
// It stays empty where the type alone decides the text.
struct LabelCase {
  const char* name;
  InteractableUIType type;
  std::function<void(game::InteractableUIElement&)> set;
  const char* text;
};

// GoogleTest finds this overload through the argument's namespace and names a case by it, where it
// would otherwise dump the struct's bytes.
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class InfoBubbleTest : public EngineTest {
 protected:
  InfoBubbleTest() {
    BootEmpty();
    screen = ui::CreateUiObject("Screen");
  }
  // Every element made here spawns its bubble under the same `screen`, the condition under which
  // one bubble replaces another.
  engine::Ref<game::InteractableUIElement> Element(const std::string& name, InteractableUIType type) {
    auto object = ui::CreateUiObject(name, screen);
    object->AddComponent<ui::Button>();
    auto element = object->AddComponent<game::InteractableUIElement>();
    element->_type = type;
    element->_spawnTransform = screen;
    element->_popupInfoPrefab = game::ItemInfoScreenTemplates::PopupInfo();
    element->_popupLifeTime = 1.0f;
    // The fields are filled in after AddComponent, so the object is switched off and on to enable
    // the element again with all of them set.
    object->SetActive(false);
    object->SetActive(true);
    return element;
  }
  engine::Ref<engine::GameObject> screen;
};

class InfoBubbleLabelTest : public InfoBubbleTest, public testing::WithParamInterface<LabelCase> {};

TEST_P(InfoBubbleLabelTest, NamesTheStat) {
  const auto& c = GetParam();
  auto element = Element("Stat", c.type);
  // Calling an empty std::function throws, hence the check.
  if (c.set) c.set(*element);
  EXPECT_EQ(element->ParseEnum(), c.text);
}

// The rows with a setter cover the mapped texts: Large_bore gets a hyphen, an unknown group reads
// None, BodySecond is spelled out and Fire passes unchanged. The closing lambda turns each case's
// name into part of the test's name, so the names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Labels, InfoBubbleLabelTest,
    testing::Values(LabelCase{"Magazine", InteractableUIType::MagazineSize, {}, "Magazine size"},
                    LabelCase{"Damage", InteractableUIType::Damage, {}, "Damage"},
                    LabelCase{"None", InteractableUIType::None, {}, "None"},
                    LabelCase{"AlreadyMet", InteractableUIType::AlreadyMet, {}, "Already met"},
                    LabelCase{"Tier", InteractableUIType::Tier, [](auto& e) { e.SetTier(2); }, "Tier 2"},
                    LabelCase{"AmmoLargeBore", InteractableUIType::AmmoGroup, [](auto& e) { e.SetAmmo("Large_bore"); }, "Large-bore"},
                    LabelCase{"AmmoUnknown", InteractableUIType::AmmoGroup, [](auto& e) { e.SetAmmo("default"); }, "None"},
                    LabelCase{"BodyLayer", InteractableUIType::Type, [](auto& e) { e.SetType("BodySecond"); }, "Body second layer"},
                    LabelCase{"PlainType", InteractableUIType::Type, [](auto& e) { e.SetType("Fire"); }, "Fire"}),
    [](const testing::TestParamInfo<LabelCase>& info) { return info.param.name; });

TEST_F(InfoBubbleTest, ASecondStatReplacesTheBubbleWhichGoesAfterItsLifetime) {
  auto damage = Element("Damage", InteractableUIType::Damage);
  auto reload = Element("Reload", InteractableUIType::ReloadTime);
  // The second press follows after a single frame, well inside the 1 s lifetime, so finding one
  // bubble means it was replaced and had not simply expired.
  damage->_button->onClick.Invoke();
  Frames(1);
  reload->_button->onClick.Invoke();
  Frames(1);
  auto bubbles = screen->GetComponentsInChildren<game::PopupInfo>(true);
  ASSERT_EQ(bubbles.size(), 1u);
  EXPECT_EQ(bubbles[0]->_text->text(), "Reload time");
  Frames(90);  // past the 1 s lifetime
  EXPECT_TRUE(screen->GetComponentsInChildren<game::PopupInfo>(true).empty());
}

}  // namespace
