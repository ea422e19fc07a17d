// Runtime permissions: answers in a later frame, the three outcomes and what they leave behind,
// and the answers scripted by profile and at run time.
#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

#include "DeviceTest.h"
#include "device/Permissions.h"

namespace {

using device::PermissionAnswer;
using device::Permissions;
using device::ScriptedAnswer;
namespace permission = device::permission;

constexpr ScriptedAnswer kWait = std::nullopt;

struct Heard {
  std::string permission;
  PermissionAnswer answer;
  bool operator==(const Heard&) const = default;
};

class PermissionsTest : public devicetest::DeviceTest {
 protected:
  void Ask(const std::string& name) {
    Permissions::Request(name, [this](const std::string& p, PermissionAnswer a) { heard.push_back({p, a}); });
  }
  // The user's answers to the fine-location dialogs: these first, then always the last one.
  void UserAnswers(std::deque<ScriptedAnswer> answers, ScriptedAnswer then) {
    Configure([&](auto& p) {
      auto& fine = p.permissions[permission::kFineLocation];
      fine.answers = std::move(answers);
      fine.answer = then;
    });
  }
  std::vector<PermissionAnswer> AnswersHeard() const {
    std::vector<PermissionAnswer> answers;
    for (const auto& h : heard) answers.push_back(h.answer);
    return answers;
  }

  std::vector<Heard> heard;
};

TEST_F(PermissionsTest, EachOutcomeArrivesInALaterFrameAndDecidesTheNextRequest) {
  struct Case {
    PermissionAnswer answer;
    bool grantedAfter;
    bool nextOpensDialog;  // only a plain denial lets the app ask the user again
  };
  for (const Case c : {Case{PermissionAnswer::Granted, true, false}, Case{PermissionAnswer::Denied, false, true},
                       Case{PermissionAnswer::DeniedDontAskAgain, false, false}}) {
    SCOPED_TRACE(device::PermissionAnswerName(c.answer));
    Relaunch();
    heard.clear();
    UserAnswers({}, c.answer);
    Frames(3);

    Ask(permission::kFineLocation);
    EXPECT_TRUE(heard.empty()) << "never within the request";
    ASSERT_EQ(Permissions::Requests().size(), 1u);
    EXPECT_EQ(Permissions::Requests()[0].frame, 3);
    EXPECT_TRUE(Permissions::Requests()[0].openedDialog);
    EXPECT_EQ(Permissions::Requests()[0].answer, std::nullopt);

    Frames(1);
    EXPECT_EQ(heard, (std::vector<Heard>{{permission::kFineLocation, c.answer}}));
    EXPECT_EQ(Permissions::Requests()[0].answer, c.answer);
    EXPECT_EQ(Permissions::IsGranted(permission::kFineLocation), c.grantedAfter);
    EXPECT_FALSE(Permissions::IsGranted(permission::kBodySensors)) << "only the one asked for";

    Ask(permission::kFineLocation);
    Frames(1);
    ASSERT_EQ(Permissions::Requests().size(), 2u);
    EXPECT_EQ(Permissions::Requests()[1].openedDialog, c.nextOpensDialog);
    EXPECT_EQ(heard.back().answer, c.answer);
  }
}

TEST_F(PermissionsTest, AGrantedPermissionIsAnsweredWithoutADialogOrUsingUpTheQueue) {
  Configure([](auto& p) {
    p.permissions[permission::kBodySensors].granted = true;
    p.permissions[permission::kBodySensors].answers = {PermissionAnswer::Denied};
  });
  EXPECT_TRUE(Permissions::IsGranted(permission::kBodySensors));
  Ask(permission::kBodySensors);
  Ask(permission::kBodySensors);
  Frames(1);
  EXPECT_EQ(AnswersHeard(), (std::vector{PermissionAnswer::Granted, PermissionAnswer::Granted}));
  EXPECT_FALSE(Permissions::Requests()[0].openedDialog);
}

TEST_F(PermissionsTest, QueuedAnswersComeFirstThenTheStandingOne) {
  UserAnswers({PermissionAnswer::Denied, PermissionAnswer::Denied}, PermissionAnswer::Granted);
  EXPECT_TRUE(Permissions::QueueAnswer(permission::kFineLocation, PermissionAnswer::DeniedDontAskAgain));
  for (int i = 0; i < 5; ++i) {
    Ask(permission::kFineLocation);
    Frames(1);
  }
  EXPECT_EQ(AnswersHeard(), (std::vector{PermissionAnswer::Denied, PermissionAnswer::Denied,
                                         PermissionAnswer::DeniedDontAskAgain, PermissionAnswer::DeniedDontAskAgain,
                                         PermissionAnswer::DeniedDontAskAgain}));

  Relaunch();
  heard.clear();
  UserAnswers({PermissionAnswer::Denied}, PermissionAnswer::Granted);
  Permissions::QueueAnswer(permission::kFineLocation, PermissionAnswer::Denied);
  for (int i = 0; i < 3; ++i) {
    Ask(permission::kFineLocation);
    Frames(1);
  }
  EXPECT_EQ(AnswersHeard(), (std::vector{PermissionAnswer::Denied, PermissionAnswer::Denied, PermissionAnswer::Granted}));
}

TEST_F(PermissionsTest, AWaitingDialogStaysOpenUntilTheScriptAnswers) {
  UserAnswers({kWait}, PermissionAnswer::Denied);
  Ask(permission::kFineLocation);
  Frames(10);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(Permissions::IsDialogOpen(permission::kFineLocation));
  EXPECT_FALSE(Permissions::IsDialogOpen(permission::kBodySensors));

  EXPECT_TRUE(Permissions::Answer(permission::kFineLocation, PermissionAnswer::Granted));
  EXPECT_FALSE(Permissions::IsDialogOpen(permission::kFineLocation));
  EXPECT_TRUE(heard.empty()) << "the app hears it in a later frame";
  Frames(1);
  EXPECT_EQ(AnswersHeard(), (std::vector{PermissionAnswer::Granted}));
  EXPECT_TRUE(Permissions::IsGranted(permission::kFineLocation));

  EXPECT_FALSE(Permissions::Answer(permission::kFineLocation, PermissionAnswer::Denied));
  EXPECT_TRUE(log.Contains("[Device] No dialog for android.permission.ACCESS_FINE_LOCATION waits for an answer"));
}

TEST_F(PermissionsTest, TheAnswerTakesTheProfilesFrames) {
  Configure([](auto& p) { p.permissionAnswerFrames = 3; });
  Ask(permission::kActivityRecognition);
  Frames(2);
  EXPECT_TRUE(heard.empty());
  Frames(1);
  EXPECT_EQ(AnswersHeard(), (std::vector{PermissionAnswer::Granted}));
}

TEST_F(PermissionsTest, ARequestWhileTheDialogIsOpenJoinsIt) {
  UserAnswers({PermissionAnswer::Denied, PermissionAnswer::DeniedDontAskAgain}, PermissionAnswer::Granted);
  Ask(permission::kFineLocation);
  Ask(permission::kFineLocation);
  Frames(1);
  EXPECT_EQ(AnswersHeard(), (std::vector{PermissionAnswer::Denied, PermissionAnswer::Denied}));
  EXPECT_TRUE(Permissions::Requests()[0].openedDialog);
  EXPECT_FALSE(Permissions::Requests()[1].openedDialog);
  EXPECT_EQ(Permissions::Requests()[1].answer, PermissionAnswer::Denied);

  Ask(permission::kFineLocation);
  Frames(1);
  EXPECT_EQ(heard.back().answer, PermissionAnswer::DeniedDontAskAgain) << "one dialog used one queued answer";
}

TEST_F(PermissionsTest, APermissionTheAppDoesNotDeclareIsDenied) {
  const std::string microphone = "android.permission.RECORD_AUDIO";
  EXPECT_FALSE(Permissions::QueueAnswer(microphone, PermissionAnswer::Granted));
  Ask(microphone);
  Frames(1);
  EXPECT_EQ(heard, (std::vector<Heard>{{microphone, PermissionAnswer::Denied}}));
  EXPECT_FALSE(Permissions::IsGranted(microphone));
  EXPECT_TRUE(log.Contains("[Device] The app does not declare android.permission.RECORD_AUDIO; the request is denied"));

  Relaunch();
  Configure([&](auto& p) { p.permissions[microphone] = {}; });
  heard.clear();
  Ask(microphone);
  Frames(1);
  EXPECT_EQ(AnswersHeard(), (std::vector{PermissionAnswer::Granted})) << "declared by the profile";
}

TEST_F(PermissionsTest, CallbacksMayAskAgainAndAFailingOneStopsNoOther) {
  UserAnswers({PermissionAnswer::Denied}, PermissionAnswer::Granted);
  Permissions::Request(permission::kFineLocation, [](const std::string&, PermissionAnswer) {
    throw std::runtime_error("handler broke");
  });
  Permissions::Request(permission::kFineLocation, [this](const std::string& p, PermissionAnswer a) {
    heard.push_back({p, a});
    if (a == PermissionAnswer::Denied) Ask(p);
  });
  Frames(1);
  EXPECT_TRUE(log.Contains("[Device] A permission callback failed: handler broke"));
  EXPECT_EQ(AnswersHeard(), (std::vector{PermissionAnswer::Denied})) << "the new request waits for a later frame";
  Frames(1);
  EXPECT_EQ(AnswersHeard(), (std::vector{PermissionAnswer::Denied, PermissionAnswer::Granted}));
}

TEST_F(PermissionsTest, AFreshPhoneDropsTheDialogsTheScriptedAnswersAndTheRecord) {
  UserAnswers({kWait}, PermissionAnswer::Granted);
  Permissions::QueueAnswer(permission::kBodySensors, PermissionAnswer::Denied);
  Ask(permission::kFineLocation);
  Ask(permission::kActivityRecognition);
  device::Device::Configure({});
  Frames(2);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(Permissions::Requests().empty());
  EXPECT_FALSE(Permissions::IsDialogOpen(permission::kFineLocation));

  Ask(permission::kBodySensors);
  Frames(1);
  EXPECT_EQ(AnswersHeard(), (std::vector{PermissionAnswer::Granted}));
}

TEST_F(PermissionsTest, ACallbackThatConfiguresAFreshPhoneEndsTheOldAnswers) {
  Permissions::Request(permission::kFineLocation, [](const std::string&, PermissionAnswer) { device::Device::Configure({}); });
  Ask(permission::kFineLocation);
  Ask(permission::kBodySensors);
  Frames(2);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(Permissions::Requests().empty());
}

}  // namespace
