/*
 * Checks the single rules of scanning: how planes are counted, when beacons appear, which taps
 * count, and what an instant start, a tutorial or a run without AR changes. Most cases aim the
 * camera themselves with LookAt, which sets a fixed simulator pose and runs a few frames so that
 * planes in view are detected. The order of these looks matters, because beacons come only after
 * enough planes were seen. The events heard, the plane finder and the placer are then read to see
 * what each look brought about.
 */
#include "FightSceneFixture.h"

#include "Scripts/AR/NonARScene.h"
#include "Scripts/UI/Extentions/Widgets/UISmoothProgressBar.h"

namespace {

using fightscene::FightSceneFixture;

ar::RoomPlane Plane(ar::TrackableId id, ar::PlaneAlignment alignment, glm::vec3 center, glm::vec3 normal, glm::vec2 size) {
  ar::RoomPlane plane;
  plane.id = id;
  plane.alignment = alignment;
  plane.center = center;
  // Normalised here so that callers may give a plain direction such as {1, 1, 0}.
  plane.normal = glm::normalize(normal);
  plane.size = size;
  return plane;
}

// A floor, a ceiling, a wall and a slanted board; the floor goes away at 8 s.
ar::VirtualRoom CountingRoom() {
  ar::VirtualRoom room;
  auto floor = Plane(1, ar::PlaneAlignment::HorizontalUp, {0, 0, 3}, {0, 1, 0}, {4, 4});
  // Counted in session time, which is why the case waits on the simulator's clock and not on
  // engine time.
  floor.removedAt = 8.0;
  room.planes = {floor, Plane(2, ar::PlaneAlignment::HorizontalDown, {0, 3, 3}, {0, -1, 0}, {4, 4}),
                 Plane(3, ar::PlaneAlignment::Vertical, {0, 1.5f, 6}, {0, 0, -1}, {6, 3}),
                 Plane(4, ar::PlaneAlignment::NotAxisAligned, {-3, 0.5f, 3}, {1, 1, 0}, {2, 2})};
  return room;
}

// A large floor and a wall, seen at once from the start.
ar::VirtualRoom OpenRoom() {
  ar::VirtualRoom room;
  // The floor spans x from -6 to 6 and the second patch -9.5 to -6.5. The gap of 0.5 keeps them
  // two separate horizontal planes, as many as scanning needs. The wall stands at the floor's far
  // edge, 4 + 6 = 10.
  room.planes = {Plane(1, ar::PlaneAlignment::HorizontalUp, {0, 0, 4}, {0, 1, 0}, {12, 12}),
                 Plane(2, ar::PlaneAlignment::HorizontalUp, {-8, 0, 4}, {0, 1, 0}, {3, 3}),
                 Plane(3, ar::PlaneAlignment::Vertical, {0, 1.5f, 10}, {0, 0, -1}, {12, 3})};
  return room;
}

// Aims the camera by fixed poses. The simulator's pose is static state, so it is cleared before
// the base tear-down and does not carry over into the next test.
class ScanningSteps : public FightSceneFixture {
 protected:
  // The camera at eye height looks at the point for a few frames.
  void LookAt(const glm::vec3& point, int frames = 3) {
    // The probe serves to turn a point to look at into a rotation. The simulator receives the
    // resulting pose.
    engine::Transform probe = camera->transform();
    probe.SetPosition({0.0f, 1.4f, 0.0f});
    probe.LookAt(point);
    ar::Simulator::SetCameraPose({{0.0f, 1.4f, 0.0f}, probe.rotation()});
    Frames(frames);
  }
  void TearDown() override {
    ar::Simulator::ClearCameraPose();
    FightSceneFixture::TearDown();
  }
};

TEST_F(ScanningSteps, DistinctPlanesAreCountedByAlignmentOnceEachAndRemovedOnesNoLonger) {
  ar::Simulator::SetRoom(CountingRoom());
  BootRun(true);
  BuildScene();
  const auto& finder = *parts.planeFinder;
  LookAt({0, 0, 3});
  EXPECT_EQ(finder.SeenHorizontal(), 1);
  // Up to the ceiling, then back to the floor. The floor is found a second time, but its id is
  // already known, so the count becomes 2 and not 3.
  LookAt({0, 3, 3});
  LookAt({0, 0, 3});
  EXPECT_EQ(finder.SeenHorizontal(), 2) << "floor and ceiling, the floor's second sighting counts nothing";
  LookAt({-3, 0.5f, 3});
  EXPECT_EQ(finder.SeenPlanes.size(), 3u) << "the slanted board is listed";
  EXPECT_EQ(finder.SeenHorizontal(), 2);
  EXPECT_EQ(finder.SeenVertical(), 0);
  EXPECT_FALSE(heard.Has("DoneInitWait")) << "two horizontal planes and no vertical one are not enough";

  ASSERT_TRUE(RunUntil([] { return ar::Simulator::sessionTime() >= 8.1; }, 10.0));
  EXPECT_EQ(finder.SeenHorizontal(), 1) << "the removed floor";
  EXPECT_EQ(finder.SeenPlanes.size(), 2u);
  // With the floor gone this makes one horizontal and one vertical plane. A horizontal plane that
  // was removed must not help to end the wait.
  LookAt({0, 1.5f, 6});
  EXPECT_EQ(finder.SeenVertical(), 1);
  EXPECT_FALSE(heard.Has("DoneInitWait")) << "one horizontal plane left";
}

TEST_F(ScanningSteps, BeaconsComeTwoSecondsApartAndNeverWhereOneStands) {
  ar::Simulator::SetRoom(OpenRoom());
  BootRun(true);
  BuildScene();
  // Three are allowed so that the limit does not interfere: this case ends with two beacons.
  parts.scanning->_maxBeaconsToSpawn = 3;
  // Second patch, floor and wall in turn: two horizontal planes and a vertical one, which ends the
  // first wait.
  LookAt({-8, 0, 4});
  LookAt({0, 0, 1});
  LookAt({0, 1.5f, 10});
  ASSERT_TRUE(heard.Has("DoneInitWait"));

  LookAt({0, 0, 4});
  ASSERT_EQ(parts.placer->NumSpawnedBeacons, 1);
  const double first = engine::Time::time();
  EXPECT_TRUE(heard.Has("SpawnCreated 1/3"));
  LookAt({3, 0, 4});
  ASSERT_TRUE(RunUntil([&] { return parts.placer->NumSpawnedBeacons == 2; }, 3.0));
  EXPECT_NEAR(engine::Time::time() - first, 2.0, 0.05) << "the cool-down";
  // The beacon stands where the camera looks, here at x = 3, well clear of the first one at x = 0.
  EXPECT_NEAR(parts.placer->PlacedSpawnPoints[1]->transform().position().x, 3.0f, 0.01f);

  LookAt({0, 0, 4});
  // 5 s is longer than the 2 s cool-down and a third beacon is still allowed, so the beacon
  // already standing there is the one thing holding it back.
  engine->RunFor(5.0);
  EXPECT_EQ(parts.placer->NumSpawnedBeacons, 2) << "a beacon stands there already";
}

TEST_F(ScanningSteps, TapsCountOnlyOnceTheBarIsFullAndOnlyOnABeacon) {
  ar::Simulator::SetRoom(OpenRoom());
  BootRun(true);
  BuildScene();
  parts.canvas->_progressScanFillSpeed = 2.0f;  // time for a tap while the bar fills
  LookAt({-8, 0, 4});
  LookAt({0, 0, 1});
  LookAt({0, 1.5f, 10});
  // A single frame, so that the tap comes while the bar is still filling.
  LookAt({0, 0, 4}, 1);
  ASSERT_TRUE(heard.Has("SpawnCreated 1/1"));
  const glm::vec3 beacon = parts.placer->PlacedSpawnPoints[0]->transform().position();
  TapAt(beacon);
  EXPECT_FALSE(heard.Has("SpawnChosen")) << "the bar is still filling";
  // The bar counts as full within 0.001 of it.
  auto& bar = *parts.canvas->ScannerProgressBarBar();
  // The event is raised by hand to test the limit itself: 0.998 is 0.002 short of full and does
  // not count, while 0.9995 is 0.0005 short and does.
  bar.OnChangeComplete.Invoke(0.998f);
  Frames(2);
  EXPECT_FALSE(heard.Has("DoneSpawning"));
  bar.OnChangeComplete.Invoke(0.9995f);
  Frames(2);
  ASSERT_TRUE(heard.Has("DoneSpawning"));
  TapAt({1.2f, 0, 4});
  EXPECT_FALSE(heard.Has("SpawnChosen")) << "a tap beside every beacon";
  TapAt(beacon);
  EXPECT_TRUE(heard.Has("SpawnChosen"));
  EXPECT_FALSE(heard.Has("SpawnAligned 5")) << "in view, but the camera is not in the beacon's area";

  const auto chosen = parts.scanning->ChosenSpawnPoint();
  // One unit from the beacon along z, then five units in the pose further down. Both pitches aim
  // at the floor near z = 4, so the beacon stays ahead and the distance is what changes.
  ar::Simulator::SetCameraPose({{0.0f, 1.4f, 3.0f}, engine::Transform::FromEuler({40.0f, 0.0f, 0.0f})});
  engine->RunFor(0.1);
  EXPECT_TRUE(chosen->HasPlayer());
  ar::Simulator::SetCameraPose({{0.0f, 1.4f, -1.0f}, engine::Transform::FromEuler({15.0f, 0.0f, 0.0f})});
  engine->RunFor(0.1);
  EXPECT_FALSE(chosen->HasPlayer()) << "left the area again";
}

TEST_F(ScanningSteps, AnInstantStartEndsTheScanningForGood) {
  BootRun(true);
  BuildScene();
  Frames(10);
  parts.scanning->InstantlyStartFight({1, 0, 2});
  ASSERT_EQ(heard.fightStarts.size(), 1u);
  EXPECT_EQ(heard.fightStarts[0], glm::vec3(1, 0, 2));
  EXPECT_FALSE(parts.planeManager->enabled());
  engine->RunFor(25.0);
  // Comparing the whole list shows that nothing else was heard, before the start or in the 25 s
  // after it, which is longer than the 20 s time-out.
  EXPECT_EQ(heard.events, (std::vector<std::string>{"StartFight"})) << "no scanning and no time-out after it";
}

TEST_F(ScanningSteps, AScanningTutorialThatCannotStartLeavesDetectionOn) {
  BootRun(true);
  auto* tutorials = game::TutorialManager::Instance();
  tutorials->SetTutorialsEnabled(true);
  // The builder adds nothing to the object, so the tutorial is listed but has nothing to play it.
  // It is listed before BuildScene, because scanning asks for it as the scene starts.
  tutorials->TutorialList.push_back({game::TutorialID::Scanning, {"NoPlayer", [](engine::GameObject&) {}}});
  BuildScene();
  Frames(2);
  EXPECT_TRUE(log.Contains("[TutorialManager] Cannot instantiate tutorial Scanning! Check if it exists!"));
  EXPECT_TRUE(parts.planeManager->enabled());
  EXPECT_TRUE(parts.scanning->IsTimeOutCounting());
}

TEST_F(ScanningSteps, WithoutAScanningTutorialScanningGoesOnAsAfterIt) {
  BootRun(true);
  game::TutorialManager::Instance()->SetTutorialsEnabled(true);
  BuildScene();
  Frames(2);
  EXPECT_FALSE(log.ContainsPart("[TutorialManager]")) << "nothing is asked of a tutorial that does not exist";
  EXPECT_TRUE(parts.planeManager->enabled());
  EXPECT_TRUE(parts.scanning->IsTimeOutCounting());
}

TEST_F(ScanningSteps, WithoutARTheFirstSpawnPlaceStandsAheadEvenWhenThePlayerLooksDown) {
  BootRun(false);
  engine::SceneManager::Register("NonARScene", game::BuildNonARScene);
  BuildScene();
  // The pose is set before the room is loaded, so the spawn places are laid out from it.
  camera->transform().SetPosition({0.0f, 1.6f, 0.0f});
  camera->transform().SetEulerAngles({80.0f, 90.0f, 0.0f});  // nearly straight down, facing +x
  const auto room = engine::SceneManager::LoadSceneAsync("NonARScene", engine::LoadSceneMode::Additive);
  ASSERT_TRUE(RunUntil([&] { return room->isDone(); }, 1.0));
  ASSERT_TRUE(RunUntil([&] { return parts.placer->ReadyToSpawn(); }, 1.0));
  ASSERT_FALSE(parts.placer->_validSpawnPlaces.empty());
  const glm::vec3 first = parts.placer->_validSpawnPlaces.front()->transform().position();
  // The place lies 5 units along the level heading. Following the view itself, 80 degrees down,
  // would give only 5 * cos(80) = 0.87 in x.
  EXPECT_NEAR(first.x, 5.0f, 1e-3f);
  EXPECT_NEAR(first.y, 0.1f, 1e-5f);
  EXPECT_NEAR(first.z, 0.0f, 1e-3f);
  EXPECT_TRUE(heard.Has("DoneInitWait")) << "without AR there are no planes to wait for";
}

}  // namespace
