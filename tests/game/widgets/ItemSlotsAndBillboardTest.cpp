// The derived item slots (the rewarded item and the alien kept, the icon only for an alien) and the
// billboard that turns about the vertical axis towards the camera.
#include <cmath>
#include <cstring>
#include <memory>

#include "Scripts/Misc/Helper/Billboard.h"
#include "Scripts/UI/Extentions/Widgets/AlienItemSlot.h"
#include "Scripts/UI/Extentions/Widgets/RewardItemSlot.h"
#include "Scripts/UI/Inventory/Grid/SlidingText.h"
#include "Scripts/UI/Screens/RewardScreens/RewardScreenTemplates.h"
#include "helpers/EngineTest.h"
#include "ui/UiObject.h"

namespace {

class ItemSlotsTest : public EngineTest {
 protected:
  ItemSlotsTest() { BootEmpty(); }
  template <class Slot>
  engine::Ref<Slot> Make() {
    auto object = ui::CreateUiObject("Slot");
    auto slot = object->AddComponent<Slot>();
    slot->_slot = object->AddComponent<ui::Image>();
    slot->_sprite = ui::CreateUiObject("Icon", object)->AddComponent<ui::Image>();
    slot->_name = ui::CreateUiObject("Name", object)->AddComponent<ui::Text>();
    slot->_amount = ui::CreateUiObject("Amount", object)->AddComponent<ui::Text>();
    return slot;
  }
};

// The reward screen's slot scrolls a name too long for it, as the inventory's cells do, along the
// line the designer put the name on; a short name rests there.
TEST_F(ItemSlotsTest, ALongRewardNameSlidesAndAShortOneRestsWhereItWasPut) {
  const auto slotOf = [] {
    auto object = engine::Instantiate(game::RewardScreenTemplates::RewardItemSlot(), {});
    return object->GetComponent<game::RewardItemSlot>();
  };
  const auto at = [](const engine::Ref<game::RewardItemSlot>& slot) {
    return slot->_name->GetComponent<ui::RectTransform>()->anchoredPosition();
  };
  auto longName = slotOf();
  ASSERT_TRUE(longName->_slidingText);
  const glm::vec2 rest = at(longName);
  longName->InitSlot(std::make_shared<game::ItemBase>(), std::nullopt, "Interstellar plasma rifle", "1");
  EXPECT_TRUE(longName->_slidingText->IsScrolling());
  EXPECT_FLOAT_EQ(at(longName).x, rest.x + longName->_slidingText->Width()) << "enters from the right";
  Frames(20);
  EXPECT_LT(at(longName).x, rest.x + longName->_slidingText->Width()) << "and runs left";
  EXPECT_EQ(at(longName).y, rest.y);

  auto shortName = slotOf();
  shortName->InitSlot(std::make_shared<game::ItemBase>(), std::nullopt, "Axe", "1");
  Frames(20);
  EXPECT_FALSE(shortName->_slidingText->IsScrolling());
  EXPECT_EQ(at(shortName), rest);
}

TEST_F(ItemSlotsTest, RewardAndAlienSlotsKeepWhatTheyShow) {
  auto reward = Make<game::RewardItemSlot>();
  auto item = std::make_shared<game::ItemBase>();
  item->FriendlyID = "item_large_potion";
  reward->InitSlot(item, "potion_icon", "Large potion", "3");
  EXPECT_EQ(reward->ItemBase(), item);
  EXPECT_EQ(reward->_amount->text(), "3");

  auto alien = Make<game::AlienItemSlot>();
  alien->_name->SetText("kept");
  game::AlienInstance caught;
  caught.FriendlyId = "alien_blob";
  alien->InitSlot(caught, "blob_icon");
  ASSERT_TRUE(alien->AlienInstance());
  EXPECT_EQ(alien->AlienInstance()->FriendlyId, "alien_blob");
  EXPECT_EQ(alien->_sprite->sprite(), "blob_icon");
  EXPECT_EQ(alien->_name->text(), "kept") << "an alien's slot shows only its icon";
}

struct BillboardCase {
  std::string name;
  glm::vec3 camera;
  bool flip;
  glm::vec3 forward;  // expected, flat
};

void PrintTo(const BillboardCase& c, std::ostream* os) { *os << c.name; }

engine::Ref<engine::GameObject> MainCamera(const glm::vec3& at) {
  auto cameraObject = engine::GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition(at);
  cameraObject->AddComponent<engine::Camera>();
  return cameraObject;
}

void ExpectFacing(const engine::GameObject& object, const glm::vec3& expected, const char* after) {
  SCOPED_TRACE(after);
  const glm::vec3 forward = object.transform().forward();
  EXPECT_NEAR(forward.x, expected.x, 1e-4);
  EXPECT_NEAR(forward.y, expected.y, 1e-4);
  EXPECT_NEAR(forward.z, expected.z, 1e-4);
}

class BillboardTurns : public EngineTest, public ::testing::WithParamInterface<BillboardCase> {};

TEST_P(BillboardTurns, TowardsTheCameraAboutTheVerticalAxis) {
  const auto& c = GetParam();
  BootEmpty();
  MainCamera(c.camera);
  auto board = engine::GameObject::Create("Board");
  board->transform().SetPosition({0, 2, 0});
  board->AddComponent<game::Billboard>()->_shouldFlip = c.flip;
  Frames(2);
  ExpectFacing(*board, c.forward, c.name.c_str());
}

// Resting, it keeps the turn it made; whatever moves (the camera, its parent's turn, its place)
// makes it face the camera again.
TEST_F(ItemSlotsTest, ABillboardFacesTheCameraAgainAfterEachMove) {
  auto cameraObject = MainCamera({10, 50, 0});
  auto hub = engine::GameObject::Create("Hub");
  hub->transform().SetPosition({0, 2, 0});
  auto board = engine::GameObject::Create("Board", hub);
  board->AddComponent<game::Billboard>();
  const auto expectFacing = [&](const glm::vec3& expected, const char* after) {
    ExpectFacing(*board, expected, after);
  };
  Frames(3);
  expectFacing({1, 0, 0}, "at rest");
  hub->transform().SetEulerAngles({0, 90, 0});
  Frames(1);
  expectFacing({1, 0, 0}, "its parent turned");
  cameraObject->transform().SetPosition({0, 50, -10});
  Frames(1);
  expectFacing({0, 0, -1}, "the camera moved");
  board->transform().SetLocalPosition({20, 0, 0});  // the hub's turn puts it south of the camera
  Frames(1);
  expectFacing({0, 0, 1}, "it moved");
  board->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  Frames(1);
  expectFacing({0, 0, 1}, "it was turned away");
}

// A billboard is looked at only when something it turns by moved: one moved while hidden or
// switched off faces the camera once it is back; one whose camera is hidden still faces it; one
// whose object another watcher follows still turns.
TEST_F(ItemSlotsTest, ABillboardBackOnShowOrSwitchedOnAgainFacesTheCamera) {
  auto cameraObject = MainCamera({10, 50, 0});
  auto hub = engine::GameObject::Create("Hub");
  auto board = engine::GameObject::Create("Board", hub);
  auto billboard = board->AddComponent<game::Billboard>();
  auto watched = engine::GameObject::Create("Watched");
  struct OtherWatcher final : engine::TransformWatcher {
    void WorldMoved(engine::Transform&) override {}
  } other;
  watched->transform().SetWatcher(&other);
  watched->AddComponent<game::Billboard>();
  Frames(2);
  ExpectFacing(*board, {1, 0, 0}, "at rest");

  hub->SetActive(false);
  hub->transform().SetPosition({20, 0, 0});
  Frames(1);
  ExpectFacing(*board, {1, 0, 0}, "hidden, it stands");
  hub->SetActive(true);
  Frames(1);
  ExpectFacing(*board, {-1, 0, 0}, "back on show");

  billboard->SetEnabled(false);
  hub->transform().SetPosition({0, 0, 0});
  Frames(1);
  billboard->SetEnabled(true);
  Frames(1);
  ExpectFacing(*board, {1, 0, 0}, "switched on again");

  cameraObject->SetActive(false);
  hub->transform().SetPosition({20, 0, 0});
  Frames(1);
  ExpectFacing(*board, {-1, 0, 0}, "its camera hidden, it still faces it");

  watched->transform().SetPosition({0, 0, 10});
  Frames(1);
  ExpectFacing(*watched, {0.7071f, 0, -0.7071f}, "watched by another");
  watched->transform().SetWatcher(nullptr);
}

// The turn keeps what it learnt of its parent between passes; what it sets must stay, bit for bit,
// what setting the world rotation would, also while the camera walks and the parent turns under it.
TEST_F(ItemSlotsTest, ABillboardsTurnIsTheWorldRotationSetUnderItsParentBitForBit) {
  auto cameraObject = MainCamera({10, 50, 0});
  auto root = engine::GameObject::Create("Tile");
  root->transform().SetEulerAngles({3, 17, 0});
  auto hub = engine::GameObject::Create("Hub", root);
  hub->transform().SetLocalPosition({4, 0, -7});
  hub->transform().SetLocalEulerAngles({0, 41, 2});
  auto probe = engine::GameObject::Create("Probe", hub);
  probe->transform().SetLocalPosition({0, 9, 0});
  engine::Ref<engine::GameObject> boards[2];  // facing the camera, and flipped
  for (int flip = 0; flip < 2; ++flip) {
    boards[flip] = engine::GameObject::Create("Board", hub);
    boards[flip]->transform().SetLocalPosition({0, 9, 0});
    boards[flip]->AddComponent<game::Billboard>()->_shouldFlip = flip == 1;
  }
  for (int frame = 0; frame < 24; ++frame) {
    SCOPED_TRACE(frame);
    cameraObject->transform().SetPosition({10.0f - 1.37f * frame, 50.0f, 0.61f * frame});
    if (frame % 7 == 3) hub->transform().SetLocalEulerAngles({0, 41.0f + 13.0f * frame, 2});
    Frames(1);
    const glm::vec3 to = cameraObject->transform().position() - probe->transform().position();
    for (int flip = 0; flip < 2; ++flip) {
      SCOPED_TRACE(flip == 1 ? "flipped" : "facing");
      const float yaw = std::atan2(to.x, to.z) + (flip == 1 ? glm::pi<float>() : 0.0f);
      probe->transform().SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
      const glm::quat turned = boards[flip]->transform().localRotation();
      const glm::quat expected = probe->transform().localRotation();
      EXPECT_EQ(std::memcmp(&turned, &expected, sizeof turned), 0)
          << turned.w << " " << turned.x << " " << turned.y << " " << turned.z;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BillboardTurns,
    ::testing::Values(BillboardCase{"CameraEastAndHigh", {10, 50, 0}, false, {1, 0, 0}},
                      BillboardCase{"CameraSouth", {0, 2, -5}, false, {0, 0, -1}},
                      BillboardCase{"FlippedShowsItsBack", {10, 50, 0}, true, {-1, 0, 0}},
                      BillboardCase{"CameraStraightAboveLeavesIt", {0, 30, 0}, false, {0, 0, 1}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
