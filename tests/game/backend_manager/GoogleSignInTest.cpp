// The games sign-in: the phone's games service signs the player in and hands out a one-time code,
// which the backend checks (its key, its expiry, once) before it logs the player in.
#include <optional>
#include <string>

#include "ManagerFixture.h"
#include "Scripts/Manager/GoogleManager.h"
#include "device/GamesService.h"
#include "game/backend_manager/SentCalls.h"

namespace {

using device::GamesService;

// The backend tells the time by the phone's clock, as the embedded backend of the game does.
class PhoneClock final : public server::Clock {
 public:
  server::UtcTime UtcNow() override { return engine::Time::UtcNow(); }
  std::chrono::steady_clock::time_point Monotonic() override { return std::chrono::steady_clock::now(); }
};

class GoogleSignInTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    server::ServiceOptions options;
    options.passwordCost = server::PasswordCost::Minimal;
    options.contentDir = engine::Assets::Root();
    options.gamesServiceKey = GamesService::MakeServerKey();
    options.clock = std::make_shared<PhoneClock>();
    ConnectService(options);
    google = engine::GameObject::Create("GoogleManager")->AddComponent<game::GoogleManager>();
  }

  struct Result {
    int successes = 0;
    std::vector<std::string> errors;
  };
  Result SignIn() {
    Result result;
    google->LoginWithGoogle([&] { ++result.successes; }, [&](const std::string& e) { result.errors.push_back(e); });
    Until([&] { return result.successes > 0 || !result.errors.empty(); });
    Frames(2);
    return result;
  }
  // The backend's games login with that code, straight from the client.
  std::optional<backend::BackendError> LoginWith(const std::string& code) {
    bool done = false;
    std::optional<backend::BackendError> refusal;
    game::BackendConnection::Client().LoginWithGoogleAccount(
        {code, "ORBDEV", true}, [&](const backend::LoginResult&) { done = true; },
        [&](const backend::BackendError& e) {
          refusal = e;
          done = true;
        });
    Until([&] { return done; });
    return refusal;
  }
  std::size_t BackendLogins() const { return CallsNamed("LoginWithGoogleAccount").size(); }

  engine::Ref<game::GoogleManager> google;
};

TEST_F(GoogleSignInTest, ANewPlayerGetsAnAccountAndTheSameOneNextTime) {
  const Result first = SignIn();
  EXPECT_EQ(first.successes, 1);
  EXPECT_TRUE(first.errors.empty());
  EXPECT_TRUE(google->NewlyCreated());
  EXPECT_TRUE(log.Contains("loggin into playfab with google success"));
  const std::string player = game::BackendConnection::Client().SessionTicket();
  EXPECT_FALSE(player.empty());

  // Signed in already: signed out first, then in again, and the existing account is used.
  const Result second = SignIn();
  EXPECT_EQ(second.successes, 1);
  EXPECT_FALSE(google->NewlyCreated());
  EXPECT_TRUE(log.Contains("User was already authenitcated -> Signing out"));
  EXPECT_EQ(BackendLogins(), 2u);
}

struct FailureCase {
  std::string name;
  std::optional<std::string> refusal;
  bool withholdCodes;
  bool keyNotTheBackends;
  std::string error;
  std::size_t backendLogins;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
class GoogleSignInFailures : public GoogleSignInTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(GoogleSignInFailures, TellTheCallerWhy) {
  const auto& c = GetParam();
  GamesService::RefuseSignIn(c.refusal);
  GamesService::WithholdCodes(c.withholdCodes);
  if (c.keyNotTheBackends) GamesService::MakeServerKey();
  const Result result = SignIn();
  EXPECT_EQ(result.successes, 0);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0].rfind(c.error, 0), 0u) << result.errors[0];
  EXPECT_EQ(BackendLogins(), c.backendLogins);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoogleSignInFailures,
    ::testing::Values(FailureCase{"ServiceRefuses", "no network", false, false, "Could not sign in to Google: no network", 0u},
                      FailureCase{"NoCode", std::nullopt, true, false, "Could not get Server Authentication Code", 0u},
                      FailureCase{"BackendRefuses", std::nullopt, false, true, "Could not login to playfab through google: the server authentication code is not valid", 1u}),
    [](const auto& info) { return info.param.name; });

TEST_F(GoogleSignInTest, ACodeLogsInOnceAndNeverAfterItsExpiry) {
  GamesService::Authenticate({});
  const auto code = GamesService::GetServerAuthCode();
  ASSERT_TRUE(code);
  EXPECT_FALSE(LoginWith(*code));
  const auto again = LoginWith(*code);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Error, backend::ErrorCodes::InvalidCredentials);

  auto forged = *GamesService::GetServerAuthCode();
  forged.replace(0, 6, "other-");  // another account under the same signature
  EXPECT_TRUE(LoginWith(forged));

  const auto stale = GamesService::GetServerAuthCode();
  ASSERT_TRUE(stale);
  engine::Time::SetUtcNow(engine::Time::UtcNow() + GamesService::CODE_LIFETIME + std::chrono::seconds(1));
  EXPECT_TRUE(LoginWith(*stale)) << "expired";
  for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find(*code), std::string::npos) << "a code is never logged";
}

}  // namespace
