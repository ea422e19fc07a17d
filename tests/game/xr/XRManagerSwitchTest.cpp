// Switching the AR runtime on and off: every request is answered, with success or failure.
#include <algorithm>
#include <functional>
#include <string>

#include "XRManagerTest.h"
#include "ar/ARSession.h"
#include "ar/XRLoaderManager.h"

namespace {

using ar::XRLoaderManager;
using game::XRManager;
using xrtest::Answers;

class XRManagerSwitchTest : public xrtest::XRManagerTest {
 protected:
  void SetUp() override { manager = BootKnown(); }
  // A fresh run, for the next case of a table.
  void Reboot() {
    Restart({});
    log.Clear();
    answers.values.clear();
    manager = BootKnown();
  }

  // Asks for the runtime on and runs until the answer has come.
  bool SwitchOn() {
    const std::size_t before = answers.values.size();
    manager->SetXRActiveStatus(true, answers.Record());
    AwaitAnswers(answers, before + 1);
    return answers.values.size() > before && answers.values.back();
  }
  void ExpectOff() {
    EXPECT_FALSE(manager->IsARActive);
    EXPECT_FALSE(manager->IsProcessing());
    EXPECT_FALSE(XRLoaderManager::SubsystemsRunning());
  }

  engine::Ref<XRManager> manager;
  Answers answers;
};

TEST_F(XRManagerSwitchTest, OnThenOffBothAnswerSuccess) {
  manager->SetXRActiveStatus(true, answers.Record());
  EXPECT_TRUE(manager->IsProcessing());
  EXPECT_TRUE(answers.values.empty()) << "the loader takes its frames";
  AwaitAnswers(answers, 1);
  EXPECT_EQ(answers.values, std::vector<bool>{true});
  EXPECT_TRUE(manager->IsARActive);
  EXPECT_FALSE(manager->IsProcessing());
  EXPECT_TRUE(XRLoaderManager::SubsystemsRunning());
  EXPECT_EQ(ar::ARSession::state(), ar::SessionState::SessionTracking);

  manager->SetXRActiveStatus(false, answers.Record());
  EXPECT_EQ(answers.values, (std::vector<bool>{true, true})) << "a switch-off is over within the call";
  ExpectOff();
  EXPECT_FALSE(XRLoaderManager::ActiveLoader());
  EXPECT_EQ(ar::ARSession::state(), ar::SessionState::Ready);
}

TEST_F(XRManagerSwitchTest, AFailedStartIsAnsweredAndLeavesNothingStuck) {
  struct Case {
    const char* what;
    std::function<void(device::ARProfile&, bool)> script;
    const char* error;
  };
  const Case cases[] = {
      {"loader fails", [](device::ARProfile& p, bool fail) { p.loaderInitialiseFails = fail; },
       "[XR Manager] The XR loader failed to initialise; the AR session stays off"},
      {"subsystems fail", [](device::ARProfile& p, bool fail) { p.subsystemsStartFails = fail; },
       "[XR Manager] The AR subsystems failed to start; the AR session stays off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reboot();
    c.script(profile(), true);
    EXPECT_FALSE(SwitchOn());
    EXPECT_EQ(answers.values.size(), 1u);
    EXPECT_TRUE(log.Contains(c.error));
    ExpectOff();
    EXPECT_FALSE(XRLoaderManager::ActiveLoader()) << "no loader is left behind";

    c.script(profile(), false);
    EXPECT_TRUE(SwitchOn()) << "a later start is not blocked by the failed one";
    EXPECT_TRUE(manager->IsARActive);
  }
}

TEST_F(XRManagerSwitchTest, AStartWhileOneIsUnderWayIsAnsweredFalseAndTheFirstGoesOn) {
  manager->SetXRActiveStatus(true, answers.Record());
  manager->SetXRActiveStatus(true, answers.Record());
  EXPECT_EQ(answers.values, std::vector<bool>{false});
  EXPECT_TRUE(log.Contains("[XR Manager] An AR session start is already under way"));
  EXPECT_TRUE(manager->IsProcessing()) << "the first start is still under way";
  AwaitAnswers(answers, 2);
  EXPECT_EQ(answers.values, (std::vector<bool>{false, true}));
  EXPECT_TRUE(manager->IsARActive);
}

TEST_F(XRManagerSwitchTest, AStartWhileActiveIsAnsweredTrueAtOnce) {
  ASSERT_TRUE(SwitchOn());
  log.Clear();
  manager->SetXRActiveStatus(true, answers.Record());
  EXPECT_EQ(answers.values, (std::vector<bool>{true, true}));
  EXPECT_FALSE(log.ContainsPart("[AR] Loader")) << "the running session is left alone";
  EXPECT_TRUE(manager->IsARActive);
}

TEST_F(XRManagerSwitchTest, ASwitchOffCancelsAStartUnderWay) {
  profile().loaderInitialiseFrames = 3;
  manager->SetXRActiveStatus(true, answers.Record());
  Frames(1);
  manager->SetXRActiveStatus(false, answers.Record());
  EXPECT_EQ(answers.values, (std::vector<bool>{false, true})) << "the start is answered first, as cancelled";
  Frames(5);
  EXPECT_EQ(answers.values.size(), 2u);
  ExpectOff();
  EXPECT_FALSE(XRLoaderManager::ActiveLoader()) << "the cancelled start initialises nothing later";
}

TEST_F(XRManagerSwitchTest, AFailedStopIsAnsweredFalse) {
  struct Case {
    const char* what;
    bool subsystemsStopFail;
    bool deinitialiseFails;
    bool off;
  };
  for (const Case c : {Case{"subsystems refuse, the loader stops them", true, false, true},
                       Case{"the loader refuses", false, true, false}}) {
    SCOPED_TRACE(c.what);
    Reboot();
    ASSERT_TRUE(SwitchOn());
    profile().subsystemsStopFails = c.subsystemsStopFail;
    profile().loaderDeinitialiseFails = c.deinitialiseFails;
    manager->SetXRActiveStatus(false, answers.Record());
    EXPECT_EQ(answers.values, (std::vector<bool>{true, c.off}));
    EXPECT_EQ(log.Contains("[XR Manager] The AR session could not be stopped"), !c.off);
    EXPECT_FALSE(manager->IsARActive);
    EXPECT_FALSE(manager->IsProcessing());
  }
}

TEST_F(XRManagerSwitchTest, AStartWithALoaderLeftInitialisedStopsItFirst) {
  const auto leftover = manager->StartCoroutine(XRLoaderManager::InitializeLoader());
  ASSERT_TRUE(engine->RunUntil([&] { return leftover.IsDone(); }, 1.0));
  ASSERT_TRUE(XRLoaderManager::StartSubsystems());
  log.Clear();

  EXPECT_TRUE(SwitchOn());
  const auto lines = log.Entries();
  const auto at = [&](const std::string& text) {
    return std::find_if(lines.begin(), lines.end(), [&](const engine::LogEntry& e) { return e.text == text; });
  };
  ASSERT_NE(at("[AR] Loader de-initialised"), lines.end());
  EXPECT_LT(at("[AR] Loader de-initialised"), at("[AR] Loader DeviceARLoader initialised"));
  EXPECT_TRUE(manager->IsARActive);
}

TEST_F(XRManagerSwitchTest, AStartThatCannotStopTheLeftoverRuntimeIsAnsweredFalse) {
  ASSERT_TRUE(SwitchOn());
  profile().loaderDeinitialiseFails = true;
  manager->SetXRActiveStatus(false, answers.Record());
  ASSERT_EQ(answers.values.back(), false);

  EXPECT_FALSE(SwitchOn());
  EXPECT_TRUE(log.Contains("[XR Manager] The AR session could not be stopped before its start"));
  EXPECT_FALSE(manager->IsProcessing());

  profile().loaderDeinitialiseFails = false;
  EXPECT_TRUE(SwitchOn()) << "once the loader lets go, the session starts again";
}

TEST_F(XRManagerSwitchTest, AStartCutShortByDeactivationIsAnsweredFalse) {
  manager->SetXRActiveStatus(true, answers.Record());
  manager->gameObject().SetActive(false);
  EXPECT_EQ(answers.values, std::vector<bool>{false});
  EXPECT_FALSE(manager->IsProcessing());

  manager->gameObject().SetActive(true);
  EXPECT_TRUE(SwitchOn()) << "the next start begins afresh";
}

TEST_F(XRManagerSwitchTest, MerelyDisablingTheComponentLetsAStartFinish) {
  manager->SetXRActiveStatus(true, answers.Record());
  manager->SetEnabled(false);
  AwaitAnswers(answers, 1);
  EXPECT_EQ(answers.values, std::vector<bool>{true});
}

class XRManagerRefusalTest : public xrtest::XRManagerTest {};

TEST_F(XRManagerRefusalTest, RequestsAreRefusedUntilTheDeviceIsKnownToSupportAR) {
  struct Case {
    const char* what;
    bool supported;
    bool awaitCheck;
    const char* warning;
  };
  const Case cases[] = {
      {"while unknown", true, false, "[XR Manager] AR support is not known yet; the AR session stays off"},
      {"not compatible", false, true, "[XR Manager] This device does not support AR; the AR session stays off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart({});
    log.Clear();
    profile().supported = c.supported;
    profile().availabilityCheckFrames = 5;
    auto manager = Boot();
    if (c.awaitCheck) ASSERT_TRUE(engine->RunUntil([&] { return manager->IsCompatibilityKnown(); }, 1.0));
    Answers answers;
    for (const bool status : {true, false}) manager->SetXRActiveStatus(status, answers.Record());
    EXPECT_EQ(answers.values, (std::vector<bool>{false, false}));
    EXPECT_EQ(log.Count(c.warning), 2);
    EXPECT_FALSE(manager->IsProcessing());
    Frames(10);
    EXPECT_FALSE(XRLoaderManager::ActiveLoader());
  }
}

}  // namespace
