#include <algorithm>
#include <cstdlib>

#include "ManagerFixture.h"
#include "Scripts/Core/Playfab/PlayFabMethodsWrapper.h"
#include "game/backend_manager/SentCalls.h"
#include "protocol/DateTime.h"
#include "crashreport/CrashReport.h"
#include "server/TempContent.h"

namespace {

using game::PlayFabManager;

class LoginChainTest : public ManagerTest {
 protected:
  // Registers a new player through the manager and runs until the download ends or stalls.
  Outcome RegisterAndDownload() {
    Outcome out;
    Manager().RegisterUser(kEmail, kPassword, out.success(), out.error());
    Until([&] { return allData.raised > 0 || !out.errors.empty(); });
    Frames(5);
    return out;
  }
  // The position of the first call of that name, or -1.
  long PositionOf(const std::string& name) const {
    const auto names = CallNames();
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<long>(found - names.begin());
  }
  // The answers of every page request of that operation, in order.
  std::vector<std::size_t> PageSizes(const std::string& operation) const {
    std::vector<std::size_t> sizes;
    for (const auto& call : CallsNamed(operation)) sizes.push_back(call.answer.at("Items").size());
    return sizes;
  }
  // The log lines that hold the part, in order.
  std::vector<std::string> LinesWith(const std::string& part) const {
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries())
      if (entry.text.find(part) != std::string::npos) lines.push_back(entry.text);
    return lines;
  }
};

TEST_F(LoginChainTest, ANewPlayerRegistersAndEveryDownloadStepRunsInItsOrder) {
  ListenForAllData();
  // The success callback comes as soon as the backend accepts the account, before any download.
  bool downloadStartedBeforeSuccess = true;
  Outcome out;
  Manager().RegisterUser(
      kEmail, kPassword,
      [&] {
        ++out.successes;
        downloadStartedBeforeSuccess = PositionOf("GetTitleData") >= 0;
      },
      out.error());
  ASSERT_TRUE(Until([&] { return allData.raised > 0 || !out.errors.empty(); }));
  Frames(5);

  EXPECT_EQ(out.successes, 1);
  EXPECT_TRUE(out.errors.empty());
  EXPECT_FALSE(downloadStartedBeforeSuccess);
  EXPECT_EQ(allData.raised, 1);
  EXPECT_TRUE(Manager().IsLoggedIn());

  // Linking first, then the four chains at once; "OnAfterLogin" only after the last catalog page
  // and the inventory only after "OnAfterLogin".
  const long link = PositionOf("LinkAndroidDeviceID");
  const long title = PositionOf("GetTitleData");
  ASSERT_GE(link, 0);
  EXPECT_EQ(PositionOf("GetUserData"), title + 1);
  EXPECT_EQ(PositionOf("GetPlayerProfile"), title + 2);
  EXPECT_EQ(PositionOf("SearchItems"), title + 3);
  EXPECT_LT(link, title);
  const auto catalogPages = CallsNamed("SearchItems");
  const long lastCatalogPage = [&] {
    const auto names = CallNames();
    return static_cast<long>(std::find(names.rbegin(), names.rend(), "SearchItems").base() - names.begin()) - 1;
  }();
  EXPECT_GT(PositionOf("OnAfterLogin"), lastCatalogPage);
  EXPECT_GT(PositionOf("GetInventoryItems"), PositionOf("OnAfterLogin"));
  EXPECT_EQ(Received("OnAfterLogin").at(0), nlohmann::json(engine::Application::version()));

  // Everything is in.
  const auto& title_ = Mirror().Title;
  EXPECT_TRUE(title_.FitnessTitleData && title_.AlienXPTitleData && title_.DefaultInventorySizes &&
              title_.AlienTitleData && title_.HubTitleData && title_.TasksTitleData && title_.DamageTypesTitleData &&
              title_.InvasionsSetup);
  ASSERT_TRUE(Mirror().Player.PlayerFitnessInfo);
  EXPECT_EQ(Mirror().Player.PlayerFitnessInfo->Weight, 60);
  EXPECT_EQ(Mirror().Player.PlayerFitnessInfo->Height, 170);
  EXPECT_FALSE(Mirror().Catalog->CatalogItems.empty());
  EXPECT_TRUE(Mirror().Player.InventoryInstances());
  const std::string playerId = CallsNamed("RegisterPlayFabUser").at(0).answer.at("PlayFabId");
  EXPECT_EQ(Settings().PlayFabPlayerId(), playerId);
  EXPECT_EQ(crashreport::Tag("PlayFabPlayerId"), playerId);
  EXPECT_TRUE(log.Contains("[PlayfabManager] All catalog items downloaded!"));
  EXPECT_TRUE(log.Contains("[PlayfabManager] All inventory items downloaded!"));
}

TEST_F(LoginChainTest, AReturningPlayerLogsInByDeviceWithTheirStoredMeasuresNameAndItems) {
  CreateReturningPlayer();
  {  // What an earlier session left on the backend.
    Outcome out;
    Client().LoginWithAndroidDeviceID({kAndroidId, "ORBDEV", false}, [&](const auto&) {
      game::PlayFabMethodsWrapper::UpdatePlayerData({{{"PlayerFitnessInfo", R"({"Weight":82,"Height":191})"}}},
                                                    [&](const auto&) { ++out.successes; }, out.error());
      game::PlayFabMethodsWrapper::UpdateUserTitleDisplayName({"Nova"}, [&](const auto&) { ++out.successes; },
                                                              out.error());
    }, out.error());
    ASSERT_TRUE(Until([&] { return out.successes == 2; }));
    Client().ForgetAllCredentials();
  }
  Answer(PlayFabManager::FUNC_ONAFTERLOGIN_NAME, [](server::CloudFunctionContext& ctx) {
    if (!ctx.Player().Stack("ammo_small-bore")) ctx.Player().PutStack({"ammo_small-bore", 40, 200});
    return nlohmann::json{{"ReadOnlyData", ReadOnlyDataOf(ctx)}};
  });
  ListenForAllData();

  ForgetCalls();
  Outcome out;
  Manager().LoginWithDeviceId(out.success(), out.error());
  ASSERT_TRUE(Until([&] { return allData.raised > 0 || !out.errors.empty(); }));
  Frames(5);

  EXPECT_EQ(out.successes, 1);
  EXPECT_EQ(allData.raised, 1);
  EXPECT_EQ(PositionOf("LinkAndroidDeviceID"), -1);
  EXPECT_EQ(Settings().PlayFabPlayerId(), returningPlayerId);
  EXPECT_EQ(Mirror().Player.DisplayName, "Nova");
  ASSERT_TRUE(Mirror().Player.PlayerFitnessInfo);
  EXPECT_EQ(Mirror().Player.PlayerFitnessInfo->Weight, 82);
  EXPECT_EQ(Mirror().Player.PlayerFitnessInfo->Height, 191);
  EXPECT_EQ(Mirror().Inventory->GetInventoryItemCount("ammo_small-bore"), 40);
}

TEST_F(LoginChainTest, ANewerReleasedVersionStopsTheStartBeforeTheInventory) {
  AnswerWith(PlayFabManager::FUNC_ONAFTERLOGIN_NAME,
             nlohmann::json{{"ReadOnlyData", {{"TutorialsPlayed", "[]"}}}, {"UpdatedReleaseVersion", "9.9.9"}});
  ListenForAllData();
  const Outcome out = RegisterAndDownload();
  Frames(30);

  EXPECT_EQ(out.successes, 1);
  EXPECT_TRUE(out.errors.empty());
  EXPECT_EQ(allData.raised, 0);
  EXPECT_FALSE(CallsNamed("OnAfterLogin").empty());
  EXPECT_TRUE(CallsNamed("GetInventoryItems").empty());
  EXPECT_TRUE(log.ContainsPart("Please download version 9.9.9 to continue"));
}

TEST_F(LoginChainTest, OnAfterLoginTimeOutsAreSentAgainUpToThreeSendsInAll) {
  struct Case {
    int errorCode;
    int timeOuts;
    std::size_t sends;
    bool succeeds;
  };
  const Case cases[] = {
      {backend::ErrorCodes::CloudFunctionTimeout, 1, 2, true},
      {backend::ErrorCodes::CloudScriptTimeout, 2, 3, true},
      {backend::ErrorCodes::CloudFunctionTimeout, 3, 3, false},
      {backend::ErrorCodes::Internal, 1, 1, false},  // only time-outs are sent again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "error " << c.errorCode << ", time-outs " << c.timeOuts);
    Restart({});
    BootEmpty();
    StartService(engine::Assets::Root());
    log.Clear();
    ForgetReceived();
    allData = {};
    ListenForAllData();
    Client().Faults().FailNext("OnAfterLogin", c.errorCode, c.timeOuts, backend::FaultStage::AfterService);

    const Outcome out = RegisterAndDownload();
    Frames(10);

    EXPECT_EQ(Received("OnAfterLogin").size(), c.sends);
    EXPECT_EQ(allData.raised, c.succeeds ? 1 : 0);
    EXPECT_EQ(out.errors.size(), c.succeeds ? 0u : 1u);
    if (!c.succeeds) EXPECT_EQ(out.errors.at(0).Error, c.errorCode);
    EXPECT_TRUE(log.Contains("[PlayfabManager] Running login method, attempt " + std::to_string(c.sends)));
  }
}

TEST_F(LoginChainTest, CatalogAndInventoryComeInPagesOfFiftyAndArriveWholeInPageOrder) {
  TempContent content;
  content.WriteCatalog(120);
  StartService(content.Path());
  Answer(PlayFabManager::FUNC_ONAFTERLOGIN_NAME, [](server::CloudFunctionContext& ctx) {
    for (int i = 0; i < 120; ++i) {
      char id[16];
      std::snprintf(id, sizeof id, "friendly_%03d", i);
      ctx.Player().PutStack({id, 1, 10});
    }
    return nlohmann::json{{"ReadOnlyData", ReadOnlyDataOf(ctx)}};
  });
  int catalogBuilds = 0;
  struct Counter {
    int* count;
    void OnReady() { ++*count; }
  } counter{&catalogBuilds};
  Mirror().Catalog->OnCatalogItemsReady.Add(&counter, &Counter::OnReady);
  ListenForAllData();

  RegisterAndDownload();

  EXPECT_EQ(allData.raised, 1);
  EXPECT_EQ(PageSizes("SearchItems"), (std::vector<std::size_t>{50, 50, 20}));
  EXPECT_EQ(PageSizes("GetInventoryItems"), (std::vector<std::size_t>{50, 50, 20}));
  for (const auto& page : CallsNamed("SearchItems")) EXPECT_EQ(page.body.at("Count"), 50);
  // Each later page asks with the token of the page before.
  const auto pages = CallsNamed("GetInventoryItems");
  EXPECT_EQ(pages[1].body.value("ContinuationToken", ""), pages[0].answer.at("ContinuationToken"));
  EXPECT_EQ(pages[2].body.value("ContinuationToken", ""), pages[1].answer.at("ContinuationToken"));

  // One build of each, with all 120 items in page order (the test items have no definitions, so
  // each is reported by name).
  EXPECT_EQ(catalogBuilds, 1);
  std::vector<std::string> expectedCatalog;
  std::vector<std::string> expectedInventory;
  for (int i = 0; i < 120; ++i) {
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "%03d", i);
    expectedCatalog.push_back(std::string("Cannot create Scriptable with id friendly_") + suffix +
                              "! Please check it's content type!");
    expectedInventory.push_back(std::string("[InventoryHandler] Trying to get item with ID item-") + suffix +
                                " from the catalog, but it was not found!");
  }
  EXPECT_EQ(LinesWith("Cannot create Scriptable with id"), expectedCatalog);
  EXPECT_EQ(LinesWith("[InventoryHandler] Trying to get item with ID"), expectedInventory);
}

TEST_F(LoginChainTest, AFailedDownloadStepReachesTheErrorCallbackAndTheOthersGoOn) {
  Client().Faults().FailNext("GetTitleData", backend::ErrorCodes::Internal);
  ListenForAllData();
  const Outcome out = RegisterAndDownload();
  Frames(30);

  ASSERT_EQ(out.errors.size(), 1u);
  EXPECT_EQ(allData.raised, 0);
  EXPECT_FALSE(CallsNamed("GetInventoryItems").empty());  // the catalog chain went on to the end
  EXPECT_FALSE(Mirror().Title.FitnessTitleData);
}

TEST_F(LoginChainTest, LogOutForgetsTheAccountOnTheDeviceAndInMemory) {
  ListenForAllData();
  RegisterAndDownload();
  ASSERT_EQ(allData.raised, 1);
  ASSERT_TRUE(Settings().DeviceID());

  Manager().LogOut();

  EXPECT_FALSE(Manager().IsLoggedIn());
  EXPECT_FALSE(Settings().PlayFabPlayerId());
  EXPECT_FALSE(Settings().DeviceID());
  EXPECT_FALSE(Settings().DeviceType());
  EXPECT_FALSE(Client().IsClientLoggedIn());
  EXPECT_TRUE(Mirror().Catalog->CatalogItems.empty());
  EXPECT_FALSE(Mirror().Player.InventoryInstances());
  EXPECT_TRUE(Mirror().Title.FitnessTitleData);  // the title data stays
}

// Log-out, the loading time-out's reset and a new login all abandon the running download: its late
// answers change nothing, and the next login starts from the first page.
TEST_F(LoginChainTest, AnAbandonedDownloadNeverCarriesOverIntoTheNextLogin) {
  TempContent content;
  content.WriteCatalog(120);
  StartService(content.Path());
  CreateReturningPlayer();
  ListenForAllData();

  Outcome first;
  Manager().LoginWithDeviceId(first.success(), first.error());
  ASSERT_TRUE(Until([&] { return first.successes == 1; }));
  ASSERT_EQ(CallsNamed("SearchItems").size(), 1u);
  Manager().ResetPlayfabManagerProperties();  // while every chain's first request is out
  Frames(20);
  EXPECT_EQ(allData.raised, 0);
  EXPECT_FALSE(Manager().IsLoggedIn());
  EXPECT_EQ(CallsNamed("SearchItems").size(), 1u);  // its first page was dropped, not followed
  EXPECT_TRUE(log.ContainsPart("its download was abandoned"));

  Outcome second;
  Manager().LoginWithDeviceId(second.success(), second.error());
  ASSERT_TRUE(Until([&] { return allData.raised > 0 || !second.errors.empty(); }));
  Frames(5);

  EXPECT_EQ(allData.raised, 1);
  const auto pages = CallsNamed("SearchItems");
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[1].body.value("ContinuationToken", ""), "");
  EXPECT_EQ(LinesWith("Cannot create Scriptable with id").size(), 120u);
}

// After the reset the next login's answers are measured afresh: one saved before the last answer of
// the ended session is applied, not dropped.
TEST_F(LoginChainTest, ResetForgetsTheSaveTimesOfTheEndedSession) {
  ListenForAllData();
  RegisterAndDownload();
  const auto fitnessAnswer = [&](int level, engine::UtcTime savedAt) {
    AnswerWith(PlayFabManager::FUNC_UPDATEFITNESSDATA_NAME,
               nlohmann::json{{"CurrentStats", {{"Level", level}}}, {"SaveTime", protocol::FormatIsoDateTime(savedAt)}});
    Outcome out;
    Manager().UploadFitnessData(out.success(), out.error());
    EXPECT_TRUE(Until([&] { return out.done(); }));
    return Mirror().Player.PlayerStats() ? Mirror().Player.PlayerStats()->Level : 0;
  };
  const engine::UtcTime now = engine::Time::UtcNow();
  ASSERT_EQ(fitnessAnswer(5, now), 5);
  ASSERT_EQ(fitnessAnswer(3, now - std::chrono::hours(1)), 5);  // older: dropped

  Manager().ResetPlayfabManagerProperties();
  EXPECT_FALSE(Manager().IsLoggedIn());
  EXPECT_TRUE(Settings().PlayFabPlayerId());  // kept for the next login by device
  Outcome again;
  Manager().LoginWithDeviceId(again.success(), again.error());
  ASSERT_TRUE(Until([&] { return allData.raised == 2; }));

  EXPECT_EQ(fitnessAnswer(3, now - std::chrono::hours(1)), 3);
}

TEST_F(LoginChainTest, CallsOfAnEndedSessionAreNeitherSentNorApplied) {
  ListenForAllData();
  RegisterAndDownload();
  AnswerWith(PlayFabManager::FUNC_TASK_CREATE,
             nlohmann::json{{"ActiveTasks", nlohmann::json::object()}, {"SaveTime", protocol::FormatIsoDateTime(engine::Time::UtcNow())}});
  Outcome queued, direct;
  Manager().ResolveTask({1, false}, queued.success(), queued.error());
  Manager().ActivateTask(game::TaskType::None, direct.success(), direct.error());  // sent, answered later
  Manager().LogOut();
  ASSERT_TRUE(Until([&] { return queued.done() && direct.done(); }));
  Frames(5);

  EXPECT_TRUE(Received(PlayFabManager::FUNC_TASK_RESOLVE).empty());
  EXPECT_EQ(queued.errors.size(), 1u);
  EXPECT_EQ(direct.errors.size(), 1u);
  EXPECT_FALSE(Mirror().Player.TaskData());
}

TEST_F(LoginChainTest, TheDeveloperLoginWorksInTheDevelopmentEnvironmentOnly) {
  struct Case {
    game::OrbitsnareSettings::Environment environment;
    bool logsIn;
  };
  ::setenv(game::PlayfabAuthenticator::DEBUG_EMAIL_VARIABLE, kDeveloperEmail, 1);
  ::setenv(game::PlayfabAuthenticator::DEBUG_PASS_VARIABLE, kDeveloperPassword, 1);
  for (const Case c : {Case{game::OrbitsnareSettings::Environment::Development, true},
                       Case{game::OrbitsnareSettings::Environment::Production, false}}) {
    SCOPED_TRACE(static_cast<int>(c.environment));
    Client().ForgetAllCredentials();
    Manager()._gameSettings.CurrentEnvironment = c.environment;
    Outcome out;
    Manager().DebugLogin(out.success(), out.error());
    Frames(30);
    EXPECT_EQ(out.successes, c.logsIn ? 1 : 0);
    EXPECT_EQ(Client().IsClientLoggedIn(), c.logsIn);
  }
  ::unsetenv(game::PlayfabAuthenticator::DEBUG_EMAIL_VARIABLE);
  ::unsetenv(game::PlayfabAuthenticator::DEBUG_PASS_VARIABLE);
  EXPECT_TRUE(log.Contains("[DEBUG login] Login terminated! Cannot get email or password from player prefs, please check!"));
}

TEST_F(LoginChainTest, TheEnvironmentChoosesTheBackendTitle) {
  struct Case {
    game::OrbitsnareSettings settings;
    std::string title;
  };
  const Case cases[] = {
      {{game::OrbitsnareSettings::Environment::Development, "DEVTITLE", "PRODTITLE"}, "DEVTITLE"},
      {{game::OrbitsnareSettings::Environment::Production, "DEVTITLE", "PRODTITLE"}, "PRODTITLE"},
      {{game::OrbitsnareSettings::Environment::Production, "DEVTITLE", ""}, "ORBDEV"},  // none named: kept
  };
  int scene = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Client().SetTitleId("ORBDEV");
    // Built by a scene, so that the designer's settings are in before the manager wakes.
    const std::string name = "WithManager" + std::to_string(scene++);
    engine::SceneManager::Register(name, [&](engine::Scene&) {
      engine::GameObject::Create("PlayFabManager")->AddComponent<PlayFabManager>()->_gameSettings = c.settings;
    });
    engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    Frames(2);
    ASSERT_TRUE(PlayFabManager::Exist());
    EXPECT_EQ(Client().TitleId(), c.title);
    Manager().DestroyInstance();
    Frames(1);
  }
}

TEST_F(LoginChainTest, AccountOperationsReachTheBackendAndTheLocalCopy) {
  ListenForAllData();
  RegisterAndDownload();

  Outcome renamed;
  Manager().UpdateDisplayName("Nova", renamed.success(), [&](const std::string&) { renamed.errors.push_back({}); });
  ASSERT_TRUE(Until([&] { return renamed.done(); }));
  EXPECT_EQ(renamed.successes, 1);
  EXPECT_EQ(Mirror().Player.DisplayName, "Nova");

  Mirror().Player.PlayerFitnessInfo = game::PlayerFitnessInfo(75, 180);
  Outcome uploaded;
  Manager().UpdateFitnessInfoData(uploaded.success(), uploaded.error());
  ASSERT_TRUE(Until([&] { return uploaded.done(); }));
  Mirror().Player.PlayerFitnessInfo.reset();
  Outcome downloaded;
  Manager().GetPlayerData(downloaded.success(), downloaded.error());
  ASSERT_TRUE(Until([&] { return downloaded.done(); }));
  ASSERT_TRUE(Mirror().Player.PlayerFitnessInfo);
  EXPECT_EQ(Mirror().Player.PlayerFitnessInfo->Weight, 75);
  EXPECT_EQ(Mirror().Player.PlayerFitnessInfo->Height, 180);

  Outcome reset;
  Manager().ResetPassword(kEmail, reset.success(), [&](const std::string&) { reset.errors.push_back({}); });
  ASSERT_TRUE(Until([&] { return reset.done(); }));
  EXPECT_EQ(reset.successes, 1);
  Client().Faults().FailNext("SendAccountRecoveryEmail", backend::ErrorCodes::ServiceUnavailable);
  std::optional<std::string> resetMessage;
  Manager().ResetPassword(kEmail, {}, [&](const std::string& message) { resetMessage = message; });
  ASSERT_TRUE(Until([&] { return resetMessage.has_value(); }));
  EXPECT_FALSE(resetMessage->empty());
  EXPECT_TRUE(log.Contains("Error -> " + *resetMessage));
}

}  // namespace
