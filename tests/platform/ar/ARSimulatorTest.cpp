// The simulated room: planes detected on its timeline, ray casts against the planes known so far,
// the camera on its path, the room's light, and a camera permission that can be refused.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ARDeviceTest.h"
#include "ar/ARCameraManager.h"
#include "ar/ARPlaneManager.h"
#include "ar/ARPoseDriver.h"
#include "ar/ARRaycastManager.h"
#include "ar/ARSession.h"
#include "ar/Simulator.h"
#include "ar/XRLoaderManager.h"
#include "device/Permissions.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "physics/Physics.h"

namespace {

using ar::ARPlanesChangedEventArgs;
using ar::ARRaycastHit;
using ar::TrackableType;

// Planes 1 and 2 appear together at 0.2 s; 1 grows at 0.5 s; 2 goes at 1.0 s; 3 comes at 1.5 s.
constexpr const char* kRoom = R"({
  "planes": [
    {"id": 2, "alignment": "HorizontalUp", "center": [3, 0, 1], "normal": [0, 1, 0], "size": [1, 1],
     "appearsAt": 0.2, "removedAt": 1.0},
    {"id": 1, "alignment": "HorizontalUp", "center": [0, 0, 3], "normal": [0, 1, 0], "size": [2, 2],
     "appearsAt": 0.2, "grows": [{"at": 0.5, "size": [3, 2]}]},
    {"id": 3, "alignment": "Vertical", "center": [0, 1, 5], "normal": [0, 0, -1], "size": [2, 2],
     "appearsAt": 1.5}
  ],
  "brightness": [{"at": 0, "value": 0.2}, {"at": 1, "value": 1.0}]
})";

ar::VirtualRoom Room(const char* json = kRoom) {
  auto load = ar::ParseRoom("test", json);
  EXPECT_TRUE(load.room) << load.error;
  return load.room.value_or(ar::VirtualRoom{});
}

std::string Ids(const std::vector<engine::Ref<ar::ARPlane>>& planes) {
  std::string out;
  for (const auto& p : planes) out += (out.empty() ? "" : ",") + std::to_string(p->trackableId());
  return out;
}

// Every report of a plane manager, written "+1,2 ~1 -2" at the session time it came.
class Reports : public engine::Component {
 public:
  void Watch(const engine::Ref<ar::ARPlaneManager>& m) { m->planesChanged.Add(this, &Reports::Heard); }
  std::vector<std::string> heard;

 private:
  void Heard(const ARPlanesChangedEventArgs& c) {
    std::string line;
    if (!c.added.empty()) line += "+" + Ids(c.added);
    if (!c.updated.empty()) line += (line.empty() ? "~" : " ~") + Ids(c.updated);
    if (!c.removed.empty()) line += (line.empty() ? "-" : " -") + Ids(c.removed);
    heard.push_back(line);
  }
};

class ARSimulatorTest : public artest::ARDeviceTest {
 public:  // the timeline scripts drive the fixture
  ARSimulatorTest() { Build(); }
  void Build() {
    auto origin = engine::GameObject::Create("XR Origin");
    planes = origin->AddComponent<ar::ARPlaneManager>();
    raycaster = origin->AddComponent<ar::ARRaycastManager>();
    reports = origin->AddComponent<Reports>();
    reports->Watch(planes);
  }
  void StartSession() {
    const auto init = Run(ar::XRLoaderManager::InitializeLoader());
    ASSERT_TRUE(engine->RunUntil([&] { return init.IsDone(); }, 1.0));
    ASSERT_TRUE(ar::XRLoaderManager::StartSubsystems());
  }
  // Runs until the session has tracked for t seconds.
  void RunTo(double t) {
    ASSERT_TRUE(engine->RunUntil([&] { return ar::Simulator::sessionTime() >= t - 1e-9; }, t + 2.0));
  }

  engine::Ref<ar::ARPlaneManager> planes;
  engine::Ref<ar::ARRaycastManager> raycaster;
  engine::Ref<Reports> reports;
};

struct TimelineCase {
  const char* name;
  std::function<void(ARSimulatorTest&)> script;  // runs the session to 2 s
  std::vector<std::string> reports;
  std::string trackedAfter;
};

void PrintTo(const TimelineCase& c, std::ostream* os) { *os << c.name; }

class DetectionTimeline : public ARSimulatorTest, public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(DetectionTimeline, ReportsOnceAFrameInIdOrder) {
  ar::Simulator::SetRoom(Room());
  StartSession();
  GetParam().script(*this);
  EXPECT_EQ(reports->heard, GetParam().reports);
  EXPECT_EQ(Ids(planes->trackables()), GetParam().trackedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Timelines, DetectionTimeline,
    ::testing::Values(
        TimelineCase{"all_along", [](ARSimulatorTest& t) { t.RunTo(2.0); },
                     {"+1,2", "~1", "-2", "+3"}, "1,3"},
        TimelineCase{"switched_off_meanwhile",
                     [](ARSimulatorTest& t) {
                       t.RunTo(0.3);
                       t.planes->SetEnabled(false);
                       t.RunTo(1.6);
                       EXPECT_EQ(t.reports->heard.size(), 1u) << "nothing while detection is off";
                       EXPECT_TRUE(t.planes->GetPlane(2)) << "the planes found stay";
                       t.planes->SetEnabled(true);
                       t.RunTo(2.0);
                     },
                     {"+1,2", "+3 ~1 -2"}, "1,3"},
        TimelineCase{"off_from_the_start",
                     [](ARSimulatorTest& t) {
                       t.planes->SetEnabled(false);
                       t.RunTo(2.0);
                     },
                     {}, ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ARSimulatorTest, NothingIsDetectedBeforeTheSessionTracksAndPlanesKeepTheirShape) {
  ar::Simulator::SetRoom(Room());
  engine->RunFor(1.0);
  EXPECT_TRUE(reports->heard.empty());
  EXPECT_EQ(ar::Simulator::sessionTime(), 0.0);
  StartSession();
  RunTo(1.6);
  const auto wall = planes->GetPlane(3);
  ASSERT_TRUE(wall);
  EXPECT_EQ(wall->alignment(), ar::PlaneAlignment::Vertical);
  EXPECT_EQ(wall->size(), glm::vec2(2, 2));
  EXPECT_EQ(wall->extents(), glm::vec2(1, 1));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(wall->normal(), glm::vec3(0, 0, -1), 1e-5f)));
  EXPECT_EQ(wall->center(), glm::vec3(0, 1, 5));
  EXPECT_EQ(wall->gameObject().parentObject(), &planes->gameObject());
  EXPECT_FALSE(planes->GetPlane(2)) << "removed";
  EXPECT_EQ(planes->GetPlane(1)->size(), glm::vec2(3, 2)) << "grown";
}

struct CastCase {
  const char* name;
  glm::vec3 origin;
  glm::vec3 toward;
  TrackableType mask;
  std::vector<ar::TrackableId> planes;  // hit, nearest first
  float firstDistance;
};

void PrintTo(const CastCase& c, std::ostream* os) { *os << c.name; }

class RayCasts : public ARSimulatorTest, public ::testing::WithParamInterface<CastCase> {};

TEST_P(RayCasts, MeetTheKnownPlanesWithinTheirBounds) {
  ar::Simulator::SetRoom(Room());
  StartSession();
  RunTo(1.6);  // planes 1 (3 x 2 m) and 3 known
  const CastCase& c = GetParam();
  std::vector<ARRaycastHit> hits;
  const bool any = raycaster->Raycast(engine::Ray{c.origin, glm::normalize(c.toward - c.origin)}, hits, c.mask);
  std::vector<ar::TrackableId> ids;
  for (const auto& h : hits) ids.push_back(h.trackableId);
  EXPECT_EQ(ids, c.planes);
  EXPECT_EQ(any, !c.planes.empty());
  if (!hits.empty()) {
    EXPECT_NEAR(hits[0].distance, c.firstDistance, 1e-4f);
    const glm::vec3 point = c.origin + glm::normalize(c.toward - c.origin) * hits[0].distance;
    EXPECT_TRUE(glm::all(glm::epsilonEqual(hits[0].pose.position, point, 1e-4f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(hits[0].pose.rotation * glm::vec3(0, 1, 0),
                                           planes->GetPlane(hits[0].trackableId)->normal(), 1e-5f)))
        << "the pose is turned as the plane";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casts, RayCasts,
    ::testing::Values(
        CastCase{"floor_centre", {0, 1, 0}, {0, 0, 3}, TrackableType::PlaneWithinPolygon, {1}, std::sqrt(10.0f)},
        CastCase{"floor_edge_included", {0, 1, 0}, {1.5f, 0, 3}, TrackableType::PlaneWithinPolygon, {1},
                 std::sqrt(1 + 2.25f + 9)},
        CastCase{"beyond_the_floor", {0, 1, 0}, {0, 0, 4.5f}, TrackableType::PlaneWithinPolygon, {}, 0},
        CastCase{"beyond_the_floor_on_its_extension", {0, 1, 0}, {0, 0, 4.5f}, TrackableType::PlaneWithinInfinity,
                 {1, 3}, std::sqrt(1 + 20.25f)},
        CastCase{"wall_straight_ahead", {0, 1, 0}, {0, 1, 5}, TrackableType::Planes, {3}, 5.0f},
        CastCase{"beside_the_wall", {0, 1, 0}, {2.5f, 1, 5}, TrackableType::PlaneWithinPolygon, {}, 0},
        CastCase{"behind_the_camera", {0, 1, 0}, {0, 1, -5}, TrackableType::Planes, {}, 0},
        CastCase{"removed_plane", {0, 1, 0}, {3, 0, 1}, TrackableType::PlaneWithinPolygon, {}, 0},
        CastCase{"wall_then_floor_extension", {0, 3, 0}, {0, 2, 2}, TrackableType::Planes, {3, 1},
                 std::sqrt(25 + 6.25f)},
        CastCase{"nothing_asked", {0, 1, 0}, {0, 0, 3}, TrackableType::None, {}, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ARSimulatorTest, ACameraSweepThroughTheDefaultRoomSeesItsPlanesInOrder) {
  engine::Screen::SetSize(1080, 1920);
  auto cameraObject = engine::GameObject::Create("AR Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>();
  cameraObject->AddComponent<ar::ARPoseDriver>();
  StartSession();
  std::vector<ar::TrackableId> seen;  // each plane the centre ray meets, when it changes
  std::vector<ARRaycastHit> hits;
  while (ar::Simulator::sessionTime() < 12.0) {
    Frames(1);
    if (raycaster->Raycast(glm::vec2(540, 960), hits) && (seen.empty() || seen.back() != hits[0].trackableId))
      seen.push_back(hits[0].trackableId);
  }
  EXPECT_EQ(seen, (std::vector<ar::TrackableId>{1, 2, 3, 1})) << "floor, the second floor patch, the wall, floor";
  EXPECT_EQ(cameraObject->transform().position(), glm::vec3(0, 1.4f, 0));

  ar::Simulator::SetCameraPose({glm::vec3(0, 1.4f, 0), engine::Transform::FromEuler({0, 180, 0})});
  Frames(1);
  EXPECT_FALSE(raycaster->Raycast(glm::vec2(540, 960), hits)) << "a test turns the camera to the empty side";
  ar::Simulator::ClearCameraPose();
  Frames(1);
  EXPECT_TRUE(raycaster->Raycast(glm::vec2(540, 960), hits));
}

TEST_F(ARSimulatorTest, PlanesCarryCollidersOnThePlanesLayer) {
  ar::Simulator::SetRoom(Room());
  StartSession();
  RunTo(0.3);
  const engine::Ray down{{3, 1, 1}, {0, -1, 0}};
  const auto hit = physics::Physics::Raycast(down, 5.0f, physics::LayerBit(ar::kPlanesLayer));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, engine::RefTo(&planes->GetPlane(2)->gameObject()));
  EXPECT_NEAR(hit->point.y, 0.0f, 1e-4f);
  EXPECT_FALSE(physics::Physics::Raycast(down, 5.0f, physics::LayerBit(0))) << "on the planes layer only";
  RunTo(1.05);
  EXPECT_FALSE(physics::Physics::Raycast(down, 5.0f)) << "a removed plane's collider goes with it";
}

struct LightCase {
  const char* name;
  double at;  // session seconds
  float brightness;
};

void PrintTo(const LightCase& c, std::ostream* os) { *os << c.name; }

class LightProfile : public ARSimulatorTest, public ::testing::WithParamInterface<LightCase> {};

// What the camera reports last, once the session has tracked for a while.
class LastLight : public engine::Component {
 public:
  void Watch(const engine::Ref<ar::ARCameraManager>& c) { c->frameReceived.Add(this, &LastLight::Heard); }
  std::optional<float> brightness;
  int frames = 0;

 private:
  void Heard(const ar::ARCameraFrameEventArgs& f) {
    ++frames;
    brightness = f.lightEstimate ? std::optional(f.lightEstimate->mainLightBrightness) : std::nullopt;
  }
};

TEST_P(LightProfile, FollowsTheRoomsBrightness) {
  ar::Simulator::SetRoom(Room());
  auto go = engine::GameObject::Create("AR Camera");
  auto camera = go->AddComponent<ar::ARCameraManager>();
  auto light = go->AddComponent<LastLight>();
  light->Watch(camera);
  StartSession();
  RunTo(GetParam().at);
  ASSERT_TRUE(light->brightness);
  EXPECT_NEAR(*light->brightness, GetParam().brightness, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Light, LightProfile,
                         ::testing::Values(LightCase{"dim_at_the_start", 0.02, 0.22f},
                                           LightCase{"halfway_up", 0.5, 0.6f},
                                           LightCase{"bright_after_the_last_key", 3.0, 1.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ARSimulatorTest, ARefusedCameraSeesNothing) {
  Restart({});
  device::DeviceProfile phone;
  phone.permissions[device::permission::kCamera] = {false, {}, device::PermissionAnswer::Denied};
  BootEmpty();
  device::Device::Configure(phone);
  host = engine::GameObject::Create("Host")->AddComponent<artest::Host>();
  Build();
  ar::Simulator::SetRoom(Room());
  auto go = engine::GameObject::Create("AR Camera");
  auto camera = go->AddComponent<ar::ARCameraManager>();
  auto light = go->AddComponent<LastLight>();
  light->Watch(camera);
  StartSession();
  engine->RunFor(3.0);
  EXPECT_FALSE(camera->permissionGranted());
  EXPECT_EQ(light->frames, 0);
  EXPECT_TRUE(reports->heard.empty());
  EXPECT_EQ(ar::ARSession::state(), ar::SessionState::SessionInitializing);
  EXPECT_EQ(ar::Simulator::sessionTime(), 0.0);
  ASSERT_EQ(device::Permissions::Requests().size(), 1u) << "asked once";
  EXPECT_EQ(device::Permissions::Requests()[0].permission, device::permission::kCamera);
  EXPECT_TRUE(log.Contains("[AR] The camera permission was refused; the session cannot track"));
}

TEST_F(ARSimulatorTest, ACameraGrantedWhenAskedStartsTracking) {
  Restart({});
  device::DeviceProfile phone;
  phone.permissions[device::permission::kCamera] = {false, {}, device::PermissionAnswer::Granted};
  BootEmpty();
  device::Device::Configure(phone);
  host = engine::GameObject::Create("Host")->AddComponent<artest::Host>();
  Build();
  ar::Simulator::SetRoom(Room());
  StartSession();
  engine->RunFor(1.0);
  EXPECT_EQ(ar::ARSession::state(), ar::SessionState::SessionTracking);
  EXPECT_FALSE(reports->heard.empty());
}

TEST(ARRooms, AFaultyRoomIsRefusedWithItsReason) {
  struct Bad {
    const char* json;
    const char* error;
  };
  for (const Bad& b : {Bad{"[", "AR room \"r\""},
                       Bad{R"({"planes": [{"id": 0}]})", "\"id\" must be a whole number from 1"},
                       Bad{R"({"planes": [{"id": 1, "alignment": "Sideways", "center": [0,0,0], "normal": [0,1,0], "size": [1,1]}]})",
                           "alignment \"Sideways\""},
                       Bad{R"({"planes": [{"id": 1, "alignment": "Vertical", "center": [0,0], "normal": [0,1,0], "size": [1,1]}]})",
                           "must be a list of 3 numbers"},
                       Bad{R"({"planes": [{"id": 1, "alignment": "Vertical", "center": [0,0,0], "normal": [0,0,0], "size": [1,1]}]})",
                           "\"normal\" must not be zero"},
                       Bad{R"({"planes": [{"id": 1, "alignment": "Vertical", "center": [0,0,0], "normal": [0,1,0], "size": [1,-1]}]})",
                           "must be above 0 both ways"},
                       Bad{R"({"planes": [{"id": 1, "alignment": "Vertical", "center": [0,0,0], "normal": [0,1,0], "size": [1,1], "appearsAt": 2, "removedAt": 1}]})",
                           "removed before it appears"},
                       Bad{R"({"brightness": [{"at": 0, "value": 2}]})", "from 0 to 1"}}) {
    const auto load = ar::ParseRoom("r", b.json);
    EXPECT_FALSE(load.room) << b.json;
    EXPECT_NE(load.error.find(b.error), std::string::npos) << load.error;
  }
  EXPECT_TRUE(ar::LoadRoom(ar::kDefaultRoom).room);
}

}  // namespace
