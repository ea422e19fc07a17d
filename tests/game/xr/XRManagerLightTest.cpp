// The camera's light estimate turned into the low-light verdict, and its periodic broadcast.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "XRManagerTest.h"
#include "ar/ARCameraManager.h"

namespace {

using device::LightEstimate;
using game::XRManager;
using xrtest::Answers;
using Lights = std::vector<std::optional<LightEstimate>>;

// Counts the camera's frames, to know which scripted light the manager has seen last.
class FrameCounter : public engine::Component {
 public:
  void Watch(const engine::Ref<ar::ARCameraManager>& camera) { camera->frameReceived.Add(this, &FrameCounter::Heard); }
  int frames = 0;

 private:
  void Heard(const ar::ARCameraFrameEventArgs&) { ++frames; }
};

Lights Greys(std::vector<float> brightness) {
  Lights lights;
  for (float b : brightness) lights.emplace_back(LightEstimate::Grey(b));
  return lights;
}

class XRManagerLightTest : public xrtest::XRManagerTest {
 protected:
  void Boot(const Design& design = {}) {
    manager = BootKnown(design);
    auto go = engine::GameObject::Create("AR Camera");
    camera = go->AddComponent<ar::ARCameraManager>();
    counter = go->AddComponent<FrameCounter>();
    counter->Watch(camera);
  }
  void SwitchOn() {
    manager->SetXRActiveStatus(true, answers.Record());
    AwaitAnswers(answers, answers.values.size() + 1);
  }
  // Runs until the camera has delivered its frame-th frame of the session.
  void RunToCameraFrame(int frame) {
    ASSERT_TRUE(engine->RunUntil([&] { return counter->frames >= frame; }, 2.0));
  }

  engine::Ref<XRManager> manager;
  engine::Ref<ar::ARCameraManager> camera;
  engine::Ref<FrameCounter> counter;
  Answers answers;
};

TEST_F(XRManagerLightTest, TheVerdictAveragesTheHistoryOfObservedFrames) {
  Lights tenHalvesThenDark = Greys(std::vector<float>(10, 0.5f));
  tenHalvesThenDark.emplace_back(LightEstimate::Grey(0.2f));
  struct Checkpoint {
    int frame;
    bool low;
  };
  struct Case {
    const char* what;
    float historyLength;
    Lights lights;
    std::vector<Checkpoint> checkpoints;
  };
  const Case cases[] = {
      {"length 10: low at the fourth 0.2, not the third", 10.0f, tenHalvesThenDark,
       {{10, false}, {13, false}, {14, true}}},
      {"length 0 counts as 1: each frame decides alone", 0.0f, Greys({0.9f, 0.9f, 0.1f, 0.9f}),
       {{2, false}, {3, true}, {4, false}}},
      {"the sample is the mean of the colour, not the brightness", 1.0f,
       Lights{LightEstimate{device::Color{0.6f, 0.3f, 0.0f, 1.0f}, 0.9f}}, {{1, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart({});
    profile().lightEstimates = c.lights;
    Boot([&c](XRManager& m) { m._brightnessHistoryLength = c.historyLength; });
    // Observed before the start, so that the manager sees every frame of the session.
    manager->SetARCamera(camera);
    SwitchOn();
    for (const Checkpoint& point : c.checkpoints) {
      RunToCameraFrame(point.frame);
      EXPECT_EQ(manager->IsLowLight(), point.low) << "after frame " << point.frame;
    }
  }
}

TEST_F(XRManagerLightTest, AFrameWithoutAnEstimateGivesTheForcedVerdict) {
  for (const bool forceLowLight : {false, true}) {
    SCOPED_TRACE(forceLowLight ? "forced low light" : "not forced");
    Restart({});
    profile().lightEstimates = {LightEstimate::Grey(0.1f), std::nullopt};
    Boot([forceLowLight](XRManager& m) { m._forceLowLight = forceLowLight; });
    manager->SetARCamera(camera);
    SwitchOn();
    RunToCameraFrame(1);
    EXPECT_TRUE(manager->IsLowLight());
    RunToCameraFrame(2);
    EXPECT_EQ(manager->IsLowLight(), forceLowLight);
  }
}

TEST_F(XRManagerLightTest, TheBroadcastComesWithTheStartThenEveryTickUntilTheSwitchOff) {
  Boot();
  std::vector<std::pair<std::int64_t, double>> broadcasts;  // frame and time of each
  XRManager::OnLowLightCheck().Connect([&](bool) { broadcasts.emplace_back(engine::Time::frameCount(), engine::Time::time()); });
  std::int64_t answeredAt = -1;
  manager->SetXRActiveStatus(true, [&](bool) { answeredAt = engine::Time::frameCount(); });
  ASSERT_TRUE(engine->RunUntil([&] { return answeredAt >= 0; }, 1.0));
  ASSERT_EQ(broadcasts.size(), 1u);
  EXPECT_EQ(broadcasts.front().first, answeredAt) << "the first broadcast comes at once";

  engine->RunFor(1.0);
  ASSERT_GE(broadcasts.size(), 5u);
  const double frame = engine->config().frameDelta;
  for (std::size_t i = 1; i < broadcasts.size(); ++i) {
    const double gap = broadcasts[i].second - broadcasts[i - 1].second;
    EXPECT_GE(gap, 0.2 - 1e-9);
    EXPECT_LE(gap, 0.2 + frame + 1e-9) << "within a frame of the tick";
  }
  manager->SetXRActiveStatus(false, {});
  const std::size_t atStop = broadcasts.size();
  engine->RunFor(1.0);
  EXPECT_EQ(broadcasts.size(), atStop);
}

TEST_F(XRManagerLightTest, ForcedLowLightIsBroadcastFromTheFirstObservedFrameOn) {
  profile().lightEstimates = Greys({0.9f});
  Boot([](XRManager& m) { m._forceLowLight = true; });
  std::vector<bool> broadcasts;
  XRManager::OnLowLightCheck().Connect([&](bool low) { broadcasts.push_back(low); });
  SwitchOn();
  EXPECT_EQ(broadcasts, std::vector<bool>{false}) << "no frame observed yet";
  manager->SetARCamera(camera);
  engine->RunFor(1.0);
  ASSERT_GT(broadcasts.size(), 1u);
  EXPECT_EQ(std::count(broadcasts.begin() + 1, broadcasts.end(), false), 0);
}

TEST_F(XRManagerLightTest, TheSameCameraTwiceCountsEachFrameOnce) {
  profile().lightEstimates = Greys({0.9f, 0.9f, 0.9f, 0.1f});
  Boot([](XRManager& m) { m._brightnessHistoryLength = 2.0f; });
  manager->SetARCamera(camera);
  manager->SetARCamera(camera);
  SwitchOn();
  RunToCameraFrame(4);
  EXPECT_FALSE(manager->IsLowLight()) << "mean of 0.9 and 0.1, not of 0.1 twice";
}

TEST_F(XRManagerLightTest, AnEmptyCameraIsLoggedAndTheObservedOneKept) {
  profile().lightEstimates = Greys({0.9f, 0.1f});
  Boot([](XRManager& m) { m._brightnessHistoryLength = 1.0f; });
  manager->SetARCamera(camera);
  manager->SetARCamera({});
  EXPECT_TRUE(log.Contains("[XR Manager] AR CameraManager passed in was null"));
  SwitchOn();
  RunToCameraFrame(2);
  EXPECT_TRUE(manager->IsLowLight());
}

TEST_F(XRManagerLightTest, TheCameraIsForgottenWhenDisabledOrSwitchedOff) {
  for (const bool byDisabling : {true, false}) {
    SCOPED_TRACE(byDisabling ? "disabled" : "switched off");
    Restart({});
    answers.values.clear();
    profile().lightEstimates = Greys({0.9f, 0.9f, 0.1f});
    Boot([](XRManager& m) { m._brightnessHistoryLength = 1.0f; });
    manager->SetARCamera(camera);
    SwitchOn();
    RunToCameraFrame(1);
    if (byDisabling) {
      manager->SetEnabled(false);
    } else {
      manager->SetXRActiveStatus(false, {});
      SwitchOn();
    }
    RunToCameraFrame(4);
    EXPECT_FALSE(manager->IsLowLight()) << "the dark frames were not observed";
  }
}

}  // namespace
