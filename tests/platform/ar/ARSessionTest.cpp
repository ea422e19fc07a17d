// The availability check and the install: the session state they go through and leave.
#include <string>

#include "ARDeviceTest.h"
#include "ar/ARSession.h"

namespace {

using ar::ARSession;
using ar::SessionState;

class ARSessionTest : public artest::ARDeviceTest {};

TEST_F(ARSessionTest, TheCheckLeavesTheDevicesSupport) {
  struct Case {
    bool supported;
    bool needsInstall;
    SessionState outcome;
  };
  for (const Case c : {Case{true, false, SessionState::Ready}, Case{true, true, SessionState::NeedsInstall},
                       Case{false, false, SessionState::Unsupported}, Case{false, true, SessionState::Unsupported}}) {
    SCOPED_TRACE(std::string("outcome ") + ar::SessionStateName(c.outcome));
    Reboot();
    profile().supported = c.supported;
    profile().needsInstall = c.needsInstall;
    profile().availabilityCheckFrames = 3;
    EXPECT_EQ(ARSession::state(), SessionState::None);

    const auto check = Run(ARSession::CheckAvailability());
    Frames(2);
    EXPECT_EQ(ARSession::state(), SessionState::CheckingAvailability);
    EXPECT_TRUE(check.IsRunning());
    Frames(1);
    EXPECT_EQ(ARSession::state(), c.outcome);
    EXPECT_TRUE(check.IsDone());
  }
}

// The phone's one profile scripts its AR side too, as a profile file or --device would.
TEST_F(ARSessionTest, TheConfiguredPhoneProfileDecidesTheSupport) {
  device::DeviceProfile phone;
  phone.ar.supported = false;
  phone.ar.availabilityCheckFrames = 2;
  device::Device::Configure(phone);

  const auto check = Run(ARSession::CheckAvailability());
  Frames(2);
  EXPECT_TRUE(check.IsDone());
  EXPECT_EQ(ARSession::state(), SessionState::Unsupported);
}

TEST_F(ARSessionTest, ACheckOnceTheAnswerIsKnownEndsAtOnce) {
  Run(ARSession::CheckAvailability());
  Frames(2);
  ASSERT_EQ(ARSession::state(), SessionState::Ready);
  EXPECT_TRUE(Run(ARSession::CheckAvailability()).IsDone());
}

TEST_F(ARSessionTest, ASecondCheckWaitsForTheFirstOne) {
  profile().availabilityCheckFrames = 3;
  const auto first = Run(ARSession::CheckAvailability());
  Frames(1);
  const auto second = Run(ARSession::CheckAvailability());
  EXPECT_TRUE(second.IsRunning());
  Frames(2);
  EXPECT_EQ(ARSession::state(), SessionState::Ready);
  Frames(1);
  EXPECT_TRUE(first.IsDone());
  EXPECT_TRUE(second.IsDone());
}

TEST_F(ARSessionTest, ACheckWhoseRoutineWasStoppedStillSettles) {
  host->StopCoroutine(Run(ARSession::CheckAvailability()));
  Frames(2);
  EXPECT_EQ(ARSession::state(), SessionState::Ready) << "a later check would otherwise wait for ever";
}

TEST_F(ARSessionTest, InstallGoesThroughInstallingAndEndsAsTheProfileSays) {
  for (const bool succeeds : {true, false}) {
    SCOPED_TRACE(succeeds ? "install succeeds" : "install fails");
    Reboot();
    profile().needsInstall = true;
    profile().installSucceeds = succeeds;
    Run(ARSession::CheckAvailability());
    Frames(2);
    ASSERT_EQ(ARSession::state(), SessionState::NeedsInstall);

    const auto install = Run(ARSession::Install());
    EXPECT_EQ(ARSession::state(), SessionState::Installing);
    Frames(2);
    EXPECT_TRUE(install.IsDone());
    EXPECT_EQ(ARSession::state(), succeeds ? SessionState::Ready : SessionState::NeedsInstall);
    EXPECT_EQ(log.Contains("[AR] Installing the AR services failed"), !succeeds);
  }
}

TEST_F(ARSessionTest, InstallOutsideNeedsInstallChangesNothing) {
  EXPECT_TRUE(Run(ARSession::Install()).IsDone());
  EXPECT_EQ(ARSession::state(), SessionState::None);
  Run(ARSession::CheckAvailability());
  Frames(2);
  EXPECT_TRUE(Run(ARSession::Install()).IsDone());
  EXPECT_EQ(ARSession::state(), SessionState::Ready);
}

}  // namespace
