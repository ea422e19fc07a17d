// The map's surroundings: building shading by distance, flattening the building the avatar stands
// in, and the day-and-night blend by local time.
#include <chrono>

#include "Scripts/Boot/MapScene.h"
#include "Scripts/Map/BuildingInRangeCheck.h"
#include "Scripts/Map/MapBuildingCollisions.h"
#include "Scripts/Map/MapVisualChanger.h"
#include "helpers/EngineTest.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"

namespace {

using game::MapVisualChanger;

// Checks what the map's surroundings do as the avatar and the clock move: a trigger sphere on the
// avatar shades buildings by distance, another flattens the building it stands in, and the time of
// day sets the blend of map and sky. Contacts are found while frames run, so each move is followed
// by a few steps before anything is read. Most tests build a sensor by hand to control its radius,
// and one uses the sensors and building template of the map scene itself. The last two tests take
// the time first from chosen values and then from the engine's clock.
class MapSurroundingsTest : public EngineTest {
 protected:
  MapSurroundingsTest() { BootEmpty(); }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine->Frame(0.02);
  }
  // A square building of side 2 centred at (x, 0, z) with a collider.
  engine::Ref<maptiles::Building> MakeBuilding(float x, float z) {
    auto go = engine::GameObject::Create("Building");
    go->transform().SetPosition({x, 0, z});
    go->AddComponent<maptiles::Feature>();
    auto building = go->AddComponent<maptiles::Building>();
    building->SetOutline({{x - 1, z - 1}, {x + 1, z - 1}, {x + 1, z + 1}, {x - 1, z + 1}});
    go->AddComponent<physics::BoxCollider>()->SetSize({2, 2, 2});
    return building;
  }
  // The sphere's radius is the far limit of the shading, and within close a building gets the full
  // value 1. With a radius no larger than close there is no span left to fade over.
  engine::Ref<game::BuildingInRangeCheck> MakeSensor(float radius, float close = 10.0f) {
    auto avatar = engine::GameObject::Create("Avatar");
    avatar->AddComponent<physics::Rigidbody>()->isKinematic = true;
    auto sphere = avatar->AddComponent<physics::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(true);
    auto check = avatar->AddComponent<game::BuildingInRangeCheck>();
    check->_collider = sphere;
    check->player = avatar;
    check->_rangeClose = close;
    return check;
  }
  // The tests read this value with -1 as the fallback, which tells a building that was never
  // written to from one that was reset to 0.
  static constexpr const char* kValue = "_1_is_Building_in_range";
};

TEST_F(MapSurroundingsTest, BuildingsAreShadedByTheirDistance) {
  struct Case {
    const char* name;
    float radius, close, distance, value;
  };
  // Between the two ranges the value is (radius - distance) / (radius - close): at 20 m (30 - 20)
  // / (30 - 10) = 0.5, and at 29.9 m 0.1 / 20 = 0.005. Inside the near range it stays at 1.
  for (const Case& c : {Case{"inside the near range", 30, 10, 5, 1.0f}, Case{"half way", 30, 10, 20, 0.5f},
                        Case{"at the far edge", 30, 10, 29.9f, 0.005f},
                        Case{"sensor no wider than near: inside", 10, 10, 9, 1.0f},
                        Case{"sensor narrower than near", 8, 10, 7.9f, 1.0f}}) {
    SCOPED_TRACE(c.name);
    auto check = MakeSensor(c.radius, c.close);
    auto building = MakeBuilding(c.distance, 0);
    Step(2);
    engine->RunFor(1.0);
    EXPECT_NEAR(building->GetFloat(kValue, -1), c.value, 1e-3f);
    // Both go at once, before the next case begins; a 30 m sensor left at the origin would also
    // shade the next case's building.
    engine::DestroyImmediate(check->gameObject());
    engine::DestroyImmediate(building->gameObject());
  }
  auto flat = MakeSensor(10, 10);
  // At exactly 10 m with both ranges 10, the fading formula would be 0 / 0. The edge counts as
  // outside and gives 0, while 9 m is inside and gives 1.
  EXPECT_EQ(flat->ValueAt(10.0f), 0.0f) << "no division by a zero span";
  EXPECT_EQ(flat->ValueAt(9.0f), 1.0f);
}

TEST_F(MapSurroundingsTest, ALeavingBuildingIsResetBeforeItIsForgotten) {
  auto check = MakeSensor(30);
  auto building = MakeBuilding(5, 0);
  Step(2);
  engine->RunFor(1.0);
  EXPECT_EQ(building->GetFloat(kValue, -1), 1.0f);
  // 100 m is far beyond the 30 m sphere, so the contact ends within the next frames.
  building->transform().SetPosition({100, 0, 0});
  Step(2);
  // The reset has to come with the exit. Once the building is off the list nothing would update it
  // again, and it would keep its full shading.
  EXPECT_EQ(building->GetFloat(kValue, -1), 0.0f);
  EXPECT_TRUE(check->_buildings.empty());
}

TEST_F(MapSurroundingsTest, TheBuildingTheAvatarStandsInIsFlattenedAndGetsItsOwnScaleBack) {
  auto avatar = engine::GameObject::Create("Avatar");
  avatar->AddComponent<physics::Rigidbody>()->isKinematic = true;
  auto sphere = avatar->AddComponent<physics::SphereCollider>();
  // A sphere this small makes the contact mean that the avatar stands in the building, not merely
  // near it.
  sphere->SetRadius(0.2f);
  sphere->SetIsTrigger(true);
  avatar->AddComponent<game::MapBuildingCollisions>();
  // It starts 50 m from the avatar, so that the first step runs without contact and the scale set
  // below is still untouched when the avatar arrives.
  auto building = MakeBuilding(50, 0);
  building->transform().SetLocalScale({2, 3, 2});
  Step();
  avatar->transform().SetPosition({50, 0, 0});
  Step();
  // Only the height changes, from 3 to 0.01; the width and depth of 2 stay.
  EXPECT_EQ(building->transform().localScale(), glm::vec3(2, 0.01f, 2));
  avatar->transform().SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(building->transform().localScale(), glm::vec3(2, 3, 2)) << "its own scale, not (1, 1, 1)";
}

TEST_F(MapSurroundingsTest, TheMapScenesBuildingsAndAvatarSensorsShadeAndFlatten) {
  // As the map makes a tile's building: its outline first, then the designers' look.
  const auto makeBuilding = [](float x, float z, float half) {
    const engine::Template look{"building", [=](engine::GameObject& root) {
                                  root.AddComponent<maptiles::Feature>();
                                  root.AddComponent<maptiles::Building>()->SetOutline(
                                      {{x - half, z - half}, {x + half, z - half}, {x + half, z + half}, {x - half, z + half}});
                                  game::BuildingTemplate().build(root);
                                }};
    return engine::Instantiate(look)->GetComponent<maptiles::Building>();
  };
  auto player = engine::GameObject::Create("Avatar");
  player->SetTag("Player");
  // Adds the shading and the flattening to one avatar, as the map scene does, so this test also
  // shows that the two work side by side.
  game::AddAvatarSensors(player);
  auto near = makeBuilding(20, 0, 2);  // its centre 20 m away: half shaded (near 10 m, radius 30 m)
  auto under = makeBuilding(0, 60, 5);
  Step(60);
  EXPECT_NEAR(near->GetFloat(kValue, -1), 0.5f, 1e-3);
  // The fallback comes back, so nothing was ever written to this building.
  EXPECT_EQ(under->GetFloat(kValue, -1), -1) << "60 m away: never in the sensor";
  // One metre off the building's centre on both axes, well inside its half width of 5 m.
  player->transform().SetPosition({1, 0, 61});
  Step(3);
  EXPECT_FLOAT_EQ(under->transform().localScale().y, game::MapBuildingCollisions::PLAYER_IN_BUILDING_SCALE);
  // If flattening the box ended the contact, the building would spring up and be flattened again
  // during these frames.
  Step(10);
  EXPECT_FLOAT_EQ(under->transform().localScale().y, game::MapBuildingCollisions::PLAYER_IN_BUILDING_SCALE)
      << "the flattened box still holds the avatar: no flicker";
  player->transform().SetPosition({0, 0, 0});
  Step(3);
  EXPECT_EQ(under->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(MapSurroundingsTest, DayAndNightFollowTheTimeOfDay) {
  struct Case {
    int hour, minute;
    float progress, sunrise, sunset;
    bool day;
  };
  auto changer = engine::GameObject::Create("MapVisuals")->AddComponent<MapVisualChanger>();
  // With this set the time comes from chosenHour and chosenMin, so each case fixes its own time
  // without touching the engine's clock.
  changer->_debug = true;
  Step();
  // The sunrise cases run from 7:00 to 9:00: 8:00 is 60 of 120 minutes, so Progress is 0.5, and
  // SunRise is twice that, 1.0, reaching 2.0 at 9:00. That last minute still belongs to the
  // transition and is not yet day. At noon Progress stays 1 while both sun values are back at 0.
  for (const Case& c : {Case{8, 0, 0.5f, 1.0f, 0.0f, false}, Case{17, 30, 0.5f, 0.0f, 1.0f, false},
                        Case{7, 0, 0.0f, 0.0f, 0.0f, false}, Case{9, 0, 1.0f, 2.0f, 0.0f, false},
                        Case{12, 0, 1.0f, 0.0f, 0.0f, true}, Case{23, 0, 0.0f, 0.0f, 0.0f, false}}) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    changer->chosenHour = c.hour;
    changer->chosenMin = c.minute;
    const auto p = changer->CalculateTransitionTimeValue();
    EXPECT_FLOAT_EQ(p.Progress, c.progress);
    EXPECT_FLOAT_EQ(p.SunRise, c.sunrise);
    EXPECT_FLOAT_EQ(p.SunSet, c.sunset);
    EXPECT_EQ(changer->IsDayTime(changer->GetCurrentTime()), c.day);
  }
}

TEST_F(MapSurroundingsTest, AStartAtNightWritesTheNightLookOnceAndTheClockDrivesTheBlend) {
  engine::Time::SetUtcNow(engine::UtcTime{std::chrono::hours(24 * 20000 + 3)});  // 03:00 UTC
  // Sets local time equal to UTC, so the start is at night whatever time zone the machine is in.
  engine::Time::SetLocalOffset(std::chrono::minutes(0));
  auto map = std::make_shared<engine::Material>("map");
  auto sky = std::make_shared<engine::Material>("sky");
  auto changer = engine::GameObject::Create("MapVisuals")->AddComponent<MapVisualChanger>();
  changer->_transitionMaterials = {map};
  changer->_SkyBoxMaterials = {sky};
  Step(3);
  // Three frames but one write: the night look must be written at the start even though nothing
  // has changed, and then not again while the blend stays the same.
  EXPECT_EQ(map->writes(), 1);
  EXPECT_EQ(map->GetFloat("_Transition", -1), 0.0f);
  EXPECT_EQ(sky->GetFloat("_Transition_Night_to_Sunrise", -1), 0.0f);
  // UTC stays at about 03:00 and only the offset moves, which shows that the blend follows local
  // time. 08:00 is half way through sunrise, hence 0.5 for the map and 1.0 for the sky.
  engine::Time::SetLocalOffset(std::chrono::minutes(5 * 60));  // 08:00 local
  Step(1);
  // A tolerance is needed because the frames have moved the clock on by a few hundredths of a
  // second.
  EXPECT_NEAR(map->GetFloat("_Transition"), 0.5f, 1e-3f);
  EXPECT_NEAR(sky->GetFloat("_Transition_Night_to_Sunrise"), 1.0f, 1e-3f);
}

}  // namespace
