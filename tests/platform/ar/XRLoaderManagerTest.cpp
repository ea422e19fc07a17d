// The XR loader's life: initialise, start, stop, de-initialise, and each step failing.
#include <functional>
#include <string>

#include "ARDeviceTest.h"
#include "ar/ARSession.h"
#include "ar/XRLoaderManager.h"

namespace {

using ar::ARSession;
using ar::SessionState;
using ar::XRLoaderManager;

// Takes the AR loader through its steps on a scripted device and checks the loader flags, the
// session state and the log after them. Initialisation needs frames to finish, so a test runs it
// to its end before it starts the subsystems. Failures are scripted by setting switches in
// profile() ahead of the call that is to meet them.
class XRLoaderManagerTest : public artest::ARDeviceTest {
 protected:
  // Runs the loader's initialisation to its end.
  void Initialise() {
    const auto init = Run(XRLoaderManager::InitializeLoader());
    // Done means ended, not succeeded: an initialisation that finds no loader passes here too, so
    // callers check ActiveLoader themselves. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    ASSERT_TRUE(engine->RunUntil([&] { return init.IsDone(); }, 1.0));
  }
};

TEST_F(XRLoaderManagerTest, ARunGoesFromInitialisedThroughTrackingBackToNoLoader) {
  const auto init = Run(XRLoaderManager::InitializeLoader());
  EXPECT_FALSE(XRLoaderManager::ActiveLoader()) << "the loader takes its frames";
  Frames(2);
  ASSERT_TRUE(init.IsDone());
  EXPECT_TRUE(XRLoaderManager::ActiveLoader());
  EXPECT_TRUE(XRLoaderManager::IsInitializationComplete());

  // The subsystems run as soon as this call returns, but the session is still initialising then
  // and tracks one frame later.
  ASSERT_TRUE(XRLoaderManager::StartSubsystems());
  EXPECT_TRUE(XRLoaderManager::SubsystemsRunning());
  EXPECT_EQ(ARSession::state(), SessionState::SessionInitializing);
  Frames(1);
  EXPECT_EQ(ARSession::state(), SessionState::SessionTracking);

  ASSERT_TRUE(XRLoaderManager::StopSubsystems());
  EXPECT_FALSE(XRLoaderManager::SubsystemsRunning());
  EXPECT_EQ(ARSession::state(), SessionState::Ready);
  ASSERT_TRUE(XRLoaderManager::DeinitializeLoader());
  EXPECT_FALSE(XRLoaderManager::ActiveLoader());
  EXPECT_FALSE(XRLoaderManager::IsInitializationComplete());
}

TEST_F(XRLoaderManagerTest, NoLoaderInitialisesWithoutARToOffer) {
  struct Case {
    const char* what;
    std::function<void(device::ARProfile&)> script;
  };
  const Case cases[] = {
      {"scripted failure", [](device::ARProfile& p) { p.loaderInitialiseFails = true; }},
      {"device without AR", [](device::ARProfile& p) { p.supported = false; }},
      {"AR services missing", [](device::ARProfile& p) { p.needsInstall = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reboot first, script second, initialise last: the switch must be in the profile by the time
    // the loader initialises.
    Reboot();
    c.script(profile());
    Initialise();
    EXPECT_FALSE(XRLoaderManager::ActiveLoader());
    EXPECT_FALSE(XRLoaderManager::IsInitializationComplete());
    EXPECT_TRUE(log.Contains("[AR] No loader could be initialised"));
    EXPECT_FALSE(XRLoaderManager::StartSubsystems()) << "nothing to start";
    EXPECT_TRUE(log.Contains("[AR] The subsystems cannot start: no loader is initialised"));
  }
}

TEST_F(XRLoaderManagerTest, AnInstallMakesTheLoaderAvailable) {
  profile().needsInstall = true;
  Run(ARSession::CheckAvailability());
  Frames(2);
  // needsInstall alone leaves initialisation without a loader, as the last case above shows; once
  // the install has run to its end, the same call gives one.
  const auto install = Run(ARSession::Install());
  ASSERT_TRUE(engine->RunUntil([&] { return install.IsDone(); }, 1.0));
  Initialise();
  EXPECT_TRUE(XRLoaderManager::ActiveLoader());
}

TEST_F(XRLoaderManagerTest, AFailingStepLeavesTheRuntimeAsItWas) {
  Initialise();
  profile().subsystemsStartFails = true;
  EXPECT_FALSE(XRLoaderManager::StartSubsystems());
  EXPECT_TRUE(log.Contains("[AR] The subsystems failed to start"));
  EXPECT_FALSE(XRLoaderManager::SubsystemsRunning());
  EXPECT_TRUE(XRLoaderManager::IsInitializationComplete());

  // The failed start has not cost the loader: with the switch cleared, the subsystems start
  // without a second initialisation.
  profile().subsystemsStartFails = false;
  ASSERT_TRUE(XRLoaderManager::StartSubsystems());
  profile().subsystemsStopFails = true;
  EXPECT_FALSE(XRLoaderManager::StopSubsystems());
  EXPECT_TRUE(log.Contains("[AR] The subsystems failed to stop"));
  EXPECT_TRUE(XRLoaderManager::SubsystemsRunning());

  // subsystemsStopFails is still set, so both switches are on for this call, and the loader and
  // the subsystems both stay up.
  profile().loaderDeinitialiseFails = true;
  EXPECT_FALSE(XRLoaderManager::DeinitializeLoader());
  EXPECT_TRUE(log.Contains("[AR] The loader failed to de-initialise"));
  EXPECT_TRUE(XRLoaderManager::ActiveLoader());
  EXPECT_TRUE(XRLoaderManager::SubsystemsRunning());
}

TEST_F(XRLoaderManagerTest, DeinitialisingStopsRunningSubsystems) {
  Initialise();
  ASSERT_TRUE(XRLoaderManager::StartSubsystems());
  // No StopSubsystems comes first: de-initialising takes the running session to Ready by itself.
  ASSERT_TRUE(XRLoaderManager::DeinitializeLoader());
  EXPECT_FALSE(XRLoaderManager::SubsystemsRunning());
  EXPECT_EQ(ARSession::state(), SessionState::Ready);
}

TEST_F(XRLoaderManagerTest, InitialisingTwiceKeepsTheFirstLoader) {
  Initialise();
  // No frame runs before IsDone is read: with a loader present the request ends at once, whereas
  // the first one needed frames.
  EXPECT_TRUE(Run(XRLoaderManager::InitializeLoader()).IsDone());
  EXPECT_TRUE(log.Contains("[AR] A loader is initialised already"));
  EXPECT_TRUE(XRLoaderManager::IsInitializationComplete());
}

}  // namespace
