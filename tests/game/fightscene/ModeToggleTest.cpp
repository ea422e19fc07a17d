/*
 * Checks what the fight scene does with and without AR, booting each case with the setting it
 * needs. One part builds a small scene around the toggler and compares two sets of components and
 * objects; the other builds the full scanning scene and reads where the ground plane ends up. In
 * both, the mode has to be chosen by BootRun before the scene loads, because the parts act on it
 * as they wake or start.
 */
#include "FightSceneFixture.h"

#include "Scripts/AR/ARGroundBaseGroundPlane.h"
#include "Scripts/AR/ARToggler.h"

namespace {

using fightscene::FightSceneFixture;

struct ModeCase {
  const char* name;
  bool useAR;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class ModeToggle : public FightSceneFixture, public ::testing::WithParamInterface<ModeCase> {};

// A dummy part of each set.
class Part : public engine::Component {};

// All fields are assigned inside the builder, so the toggler has both sets and its camera before
// it acts. The camera starts at a height of 1.4 and ends at 3.4, an offset of 2 in either mode.
TEST_P(ModeToggle, TheTogglerSwitchesEachSetOnExactlyInItsMode) {
  BootRun(GetParam().useAR);
  engine::Ref<Part> arPart, nonARPart;
  engine::Ref<engine::GameObject> arObject, nonARObject, eye;
  engine::SceneManager::Register("Fight", [&](engine::Scene&) {
    eye = engine::GameObject::Create("Camera");
    eye->transform().SetPosition({0.0f, 1.4f, 0.0f});
    auto camera = eye->AddComponent<engine::Camera>();
    arPart = engine::GameObject::Create("ARPart")->AddComponent<Part>();
    nonARPart = engine::GameObject::Create("NonARPart")->AddComponent<Part>();
    arObject = engine::GameObject::Create("ARObject");
    nonARObject = engine::GameObject::Create("NonARObject");
    auto toggler = engine::GameObject::Create("Toggler")->AddComponent<game::ARToggler>();
    toggler->_camera = camera;
    toggler->_arComponenets = {arPart};
    toggler->_nonARComponents = {nonARPart};
    toggler->_arObjects = {arObject};
    toggler->_nonARObjects = {nonARObject};
  });
  const auto load = engine::SceneManager::LoadSceneAsync("Fight", engine::LoadSceneMode::Additive);
  ASSERT_TRUE(RunUntil([&] { return load->isDone(); }, 1.0));
  const bool ar = GetParam().useAR;
  EXPECT_EQ(arPart->enabled(), ar);
  EXPECT_EQ(nonARPart->enabled(), !ar);
  EXPECT_EQ(arObject->activeSelf(), ar);
  EXPECT_EQ(nonARObject->activeSelf(), !ar);
  EXPECT_NEAR(eye->transform().position().y, 3.4f, 1e-5f) << "raised by the offset in both modes";
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeToggle, ::testing::Values(ModeCase{"with_ar", true}, ModeCase{"without_ar", false}),
                         [](const auto& p) { return std::string(p.param.name); });

struct GroundCase {
  const char* name;
  bool useAR;
  bool planes;
  float floor;
};

void PrintTo(const GroundCase& c, std::ostream* os) { *os << c.name; }

class GroundPlane : public FightSceneFixture, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(GroundPlane, StandsUnderTheSpawnAtTheLowestPlaneSeen) {
  const auto& c = GetParam();
  ar::VirtualRoom room;
  if (c.planes) {
    ar::RoomPlane low;
    low.id = 1;
    low.alignment = ar::PlaneAlignment::HorizontalUp;
    low.center = {0, -0.2f, 3};
    low.size = {4, 4};
    ar::RoomPlane table = low;
    table.id = 2;
    table.center = {2, 0.7f, 2};
    room.planes = {low, table};
  }
  // The room is set before the session starts, so that tracking finds these planes and not those
  // of the default room.
  ar::Simulator::SetRoom(room);
  BootRun(c.useAR);
  BuildScene();
  // Half a second gives the session time to report the planes before the fight starts.
  engine->RunFor(0.5);
  parts.scanning->InstantlyStartFight({1.0f, 0.9f, 2.0f});
  const auto ground = parts.groundPlane->GroundPlane();
  ASSERT_TRUE(ground);
  EXPECT_EQ(ground->transform().position(), glm::vec3(1.0f, c.floor, 2.0f));
}

INSTANTIATE_TEST_SUITE_P(Floors, GroundPlane,
                         ::testing::Values(GroundCase{"lowest_of_the_planes", true, true, -0.2f},
                                           GroundCase{"no_plane_seen", true, false, -1.0f},
                                           GroundCase{"virtual_room_floor", false, false, 0.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
