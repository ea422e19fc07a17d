// The camera's frames: one per engine frame while the session runs, each with the scripted light.
#include <optional>
#include <vector>

#include "ARDeviceTest.h"
#include "ar/ARCameraManager.h"
#include "ar/XRLoaderManager.h"

namespace {

using ar::ARCameraFrameEventArgs;
using device::LightEstimate;
using ar::XRLoaderManager;

// What a camera delivered: per frame, the brightness, or none for a frame without an estimate.
class FrameLog : public engine::Component {
 public:
  void Watch(const engine::Ref<ar::ARCameraManager>& camera) { camera->frameReceived.Add(this, &FrameLog::Heard); }
  std::vector<std::optional<float>> frames;

 private:
  void Heard(const ARCameraFrameEventArgs& frame) {
    frames.push_back(frame.lightEstimate ? std::optional(frame.lightEstimate->mainLightBrightness) : std::nullopt);
  }
};

class ARCameraManagerTest : public artest::ARDeviceTest {
 protected:
  ARCameraManagerTest() {
    auto go = engine::GameObject::Create("AR Camera");
    camera = go->AddComponent<ar::ARCameraManager>();
    heard = go->AddComponent<FrameLog>();
    heard->Watch(camera);
  }
  void StartSession() {
    const auto init = Run(XRLoaderManager::InitializeLoader());
    ASSERT_TRUE(engine->RunUntil([&] { return init.IsDone(); }, 1.0));
    ASSERT_TRUE(XRLoaderManager::StartSubsystems());
  }

  engine::Ref<ar::ARCameraManager> camera;
  engine::Ref<FrameLog> heard;
};

using Delivered = std::vector<std::optional<float>>;

TEST_F(ARCameraManagerTest, FramesCarryTheScriptedLightInOrderAndTheLastOneStays) {
  profile().lightEstimates = {LightEstimate::Grey(0.5f), std::nullopt, LightEstimate::Grey(0.2f)};
  StartSession();
  EXPECT_TRUE(heard->frames.empty()) << "no frames before the session runs";
  Frames(4);
  EXPECT_EQ(heard->frames, (Delivered{0.5f, std::nullopt, 0.2f, 0.2f}));

  ASSERT_TRUE(XRLoaderManager::StopSubsystems());
  Frames(2);
  EXPECT_EQ(heard->frames.size(), 4u) << "no frames once stopped";
}

TEST_F(ARCameraManagerTest, WithoutScriptedLightInAnUnlitRoomFramesHaveNoEstimate) {
  profile().room = "";
  StartSession();
  Frames(2);
  EXPECT_EQ(heard->frames, (Delivered{std::nullopt, std::nullopt}));
}

TEST_F(ARCameraManagerTest, ADisabledCameraDeliversNothing) {
  profile().lightEstimates = {LightEstimate::Grey(0.7f)};
  StartSession();
  camera->SetEnabled(false);
  Frames(2);
  EXPECT_TRUE(heard->frames.empty());
  camera->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(heard->frames, (Delivered{0.7f}));
}

}  // namespace
