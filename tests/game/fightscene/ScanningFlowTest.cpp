/*
 * Plays the scanning part of the fight scene on a simulated AR session, from the first scan page
 * to the fight, a time-out or a refused camera. A case chooses its room or device profile first,
 * then boots the run and builds the scene. From there it steps the engine until an expected event
 * is heard, and compares the canvas page and the state of the parts at that moment.
 */
#include "FightSceneFixture.h"

namespace {

using fightscene::FightSceneFixture;
using Page = game::GameCanvasPageNumber;

// The default room: the camera sweeps the floor, the second floor patch and the wall, comes back to
// the floor, and walks to where the beacon stands at 30 to 34 s.
TEST_F(FightSceneFixture, ACameraSweepOverTheDefaultRoomLeadsToABeaconAChoiceAndTheFight) {
  BootRun(true);
  BuildScene();
  Frames(1);
  EXPECT_EQ(parts.canvas->CurrentPage(), Page::InitScan);

  ASSERT_TRUE(RunUntil([&] { return heard.Has("DoneInitWait"); }, 15.0));
  // Two horizontal planes and one vertical plane are what ends the first wait.
  EXPECT_EQ(parts.planeFinder->SeenHorizontal(), 2);
  EXPECT_EQ(parts.planeFinder->SeenVertical(), 1);
  EXPECT_EQ(parts.canvas->CurrentPage(), Page::ScanUI);

  ASSERT_TRUE(RunUntil([&] { return heard.Has("DoneSpawning"); }, 10.0));
  ASSERT_EQ(parts.placer->PlacedSpawnPoints.size(), 1u);
  const auto beacon = parts.placer->PlacedSpawnPoints[0];
  EXPECT_EQ(parts.canvas->CurrentPage(), Page::ChooseSpawnPage);
  const glm::vec3 where = beacon->transform().position();
  EXPECT_NEAR(where.y, 0.0f, 1e-4f) << "on the floor";

  // At 12 s the camera is still 18 s away from its walk to the beacon, so the choice is made from
  // outside the beacon's area.
  ASSERT_TRUE(RunUntil([&] { return SessionTime() >= 12.0; }, 10.0));
  TapAt(where);
  ASSERT_TRUE(heard.Has("SpawnChosen"));
  EXPECT_EQ(parts.scanning->ChosenSpawnPoint(), beacon);
  EXPECT_EQ(parts.canvas->CurrentPage(), Page::AlignPage);
  EXPECT_FALSE(heard.Has("SpawnAligned 5")) << "aligned, but the player stands outside the beacon's area";

  ASSERT_TRUE(RunUntil([&] { return heard.Has("SpawnAligned 5"); }, 30.0));
  EXPECT_GE(SessionTime(), 30.0) << "only once the camera walked into the area";
  EXPECT_EQ(parts.canvas->CurrentPage(), Page::CountDown);
  // Taken in the frame the alignment was heard, so the difference below measures the countdown
  // alone.
  const double alignedAt = engine::Time::time();

  ASSERT_TRUE(RunUntil([&] { return heard.Has("StartFight"); }, 7.0));
  EXPECT_NEAR(engine::Time::time() - alignedAt, 5.0, 0.05);
  ASSERT_EQ(heard.fightStarts.size(), 1u);
  EXPECT_EQ(heard.fightStarts[0], where);
  EXPECT_EQ(parts.canvas->CurrentPage(), Page::GameUI);
  EXPECT_FALSE(beacon->gameObject().activeSelf()) << "the beacon is turned off as the fight starts";
  EXPECT_FALSE(parts.planeManager->enabled());
  EXPECT_TRUE(parts.scanning->IsFinished());
}

}  // namespace

namespace {

using fightscene::FightSceneFixture;

// A room with one floor that never shows a wall: scanning never sees enough.
ar::VirtualRoom FloorOnlyRoom() {
  // One horizontal plane can never meet the need for two horizontal and one vertical, so the
  // time-out is the sole way out.
  ar::VirtualRoom room;
  ar::RoomPlane floor;
  floor.id = 1;
  floor.alignment = ar::PlaneAlignment::HorizontalUp;
  floor.center = {0, 0, 3};
  floor.normal = {0, 1, 0};
  floor.size = {5, 5};
  room.planes.push_back(floor);
  return room;
}

TEST_F(FightSceneFixture, WithoutEnoughPlanesTheScanTimesOutAfter20SecondsAndCanRunAgain) {
  ar::Simulator::SetRoom(FloorOnlyRoom());
  BootRun(true);
  BuildScene();
  const double start = engine::Time::time();
  ASSERT_TRUE(RunUntil([&] { return heard.Has("Timeout"); }, 21.0));
  EXPECT_NEAR(engine::Time::time() - start, 20.0, 0.1);
  EXPECT_EQ(parts.canvas->CurrentPage(), game::GameCanvasPageNumber::TimeoutPage);
  EXPECT_FALSE(parts.scanning->IsTimeOutCounting());

  parts.canvas->ScanAgain();
  EXPECT_EQ(parts.canvas->CurrentPage(), game::GameCanvasPageNumber::InitScan) << "back to the page before it";
  EXPECT_TRUE(parts.scanning->IsTimeOutCounting());
  // Has would still find the first time-out in the list, so the list is emptied before the second
  // count is watched.
  heard.events.clear();
  // 19.5 s without a time-out and then one within the next second places the new count at about 20
  // s.
  engine->RunFor(19.5);
  EXPECT_FALSE(heard.Has("Timeout"));
  ASSERT_TRUE(RunUntil([&] { return heard.Has("Timeout"); }, 1.0)) << "a fresh 20 s count";
}

TEST_F(FightSceneFixture, ARefusedCameraShowsItsPageInsteadOfATimeOut) {
  device::DeviceProfile phone;
  // The profile is handed to BootRun, so the refusal is in place before the scene is built.
  phone.permissions[device::permission::kCamera] = {false, {}, device::PermissionAnswer::DeniedDontAskAgain};
  BootRun(true, &phone);
  BuildScene();
  ASSERT_TRUE(RunUntil([&] { return heard.Has("CameraAccessNotGiven"); }, 1.0));
  EXPECT_EQ(parts.canvas->CurrentPage(), game::GameCanvasPageNumber::NoCamAccess);
  // 25 s is past the 20 s limit, so a count that was still running would have shown itself.
  engine->RunFor(25.0);
  EXPECT_FALSE(heard.Has("Timeout"));
}

}  // namespace
