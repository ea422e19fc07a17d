// The answer records as the backend writes them: the two save times of a record with one of its
// own, the errors a cloud function lists, and the after-login shape.
#include <string>

#include "Scripts/Core/Data/ServerResults/InventoryUpdate.h"
#include "Scripts/Core/Data/ServerResults/OnAfterLoginResponse.h"
#include "Scripts/Core/Data/ServerResults/ServerResultEquippedItems.h"
#include "Scripts/Core/Data/ServerResults/ServerResultLevelling.h"
#include "game/data/JsonCases.h"
#include "game/results/ResultTest.h"

namespace {

using namespace game;
using namespace game::ServerResultData;

class ResultRecordsJsonTest : public ResultTest {};

const std::string kT1 = "\"2026-03-01T12:00:01.0000000Z\"";
const std::string kT2 = "\"2026-03-01T12:00:02.0000000Z\"";

TEST_F(ResultRecordsJsonTest, ARecordWithASaveTimeOfItsOwnKeepsItsBasesBeside) {
  CheckRoundTrips<ServerResultFitness>({
      {"fitness",
       R"({"LevellingSaveTime":)" +
           kT1 + R"(,"FitnessData":null,"SaveTime":)" + kT2 + "}",
       [](const ServerResultFitness& r) {
         EXPECT_EQ(r.SaveTime, At(2));
         EXPECT_EQ(r.ServerResultLevelling::SaveTime, At(1));
       }},
  });
  CheckRoundTrips<ServerResultDeletedItems>({
      {"deleted items",
       R"({"Errors":null,"EquippedItems":null,"EquippingSaveTime":)" + kT1 +
           R"(,"InventoryInstances":null,"InventorySizes":null,"SaveTime":)" + kT2 + "}",
       [](const ServerResultDeletedItems& r) {
         EXPECT_EQ(r.SaveTime, At(2));
         EXPECT_EQ(r.ServerResultEquippedItems::SaveTime, At(1));
       }},
  });
  CheckRoundTrips<InventoryUpdateResponse>({
      {"an inventory update has only the inherited one",
       R"({"Errors":null,"EquippedItems":{"EquippedWeapons":null,"EquippedItems":null,"EquippedShields":null,
           "EquippedOutfits":null},"SaveTime":)" +
           kT1 + R"(,"PlayerInventoryInstances":null,"PlayerInventorySizes":null})",
       [](const InventoryUpdateResponse& r) {
         EXPECT_EQ(r.SaveTime, At(1));
         EXPECT_TRUE(r.EquippedItems.has_value());
       }},
  });
}

TEST_F(ResultRecordsJsonTest, ListedErrorsAreReadWithoutRegardToCaseAndLogged) {
  const auto result = FromJsonText<ServerResultBase>(
      R"({"errors":[{"httpCode":400,"error":1001,"errorMessage":"Hub not found"},{"ErrorMessage":"Too late"}]})", "t");
  ASSERT_TRUE(result && result->Errors);
  EXPECT_EQ(result->Errors->at(0).HttpCode, 400);
  EXPECT_EQ(result->Errors->at(0).Error, 1001);
  parser.ParseBaseResult(*result);
  EXPECT_TRUE(log.Contains("ServerResultBase had an error! Hub not found"));
  EXPECT_TRUE(log.Contains("ServerResultBase had an error! Too late"));
  EXPECT_FALSE(FromJsonText<ServerResultBase>(R"({"Errors":[{"Error":"many"}]})", "t").has_value())
      << "a malformed error list fails the answer instead of being half read";
}

TEST_F(ResultRecordsJsonTest, TheAfterLoginAnswerTellsAnAnnouncedReleaseEvenWhenEmpty) {
  const auto none = FromJsonText<OnAfterLoginResponse>(
      R"({"ReadOnlyData":{"PlayerStats":"{\"Level\":3}"},"UpdatedReleaseVersion":null})", "t");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->ReadOnlyData->at("PlayerStats"), R"({"Level":3})");
  EXPECT_FALSE(none->UpdatedReleaseVersion.has_value());
  const auto empty = FromJsonText<OnAfterLoginResponse>(R"({"UpdatedReleaseVersion":""})", "t");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->UpdatedReleaseVersion, "");
  EXPECT_FALSE(empty->ReadOnlyData.has_value());
}

TEST_F(ResultRecordsJsonTest, SimpleResultsCallBackOnlyOnSuccess) {
  struct Case {
    std::string name;
    std::string simple;
    bool calledBack;
  };
  for (const auto& c : {Case{"success", R"({"ResultOK":true})", true},
                        Case{"failure", R"({"ResultOK":false,"Errors":[{"ErrorMessage":"no"}]})", false}}) {
    SCOPED_TRACE(c.name);
    log.Clear();
    int calls = 0;
    parser.ParseSimpleResult(Answer<ServerResultSimple>(c.simple), [&] { ++calls; });
    parser.ParseSimpleResultLevelling(Answer<ServerResultSimpleLevelling>(c.simple), [&] { ++calls; });
    EXPECT_EQ(calls, c.calledBack ? 2 : 0);
    EXPECT_EQ(log.Count("SimpleResult had an unsuccesful call!"), c.calledBack ? 0 : 2);
  }
  parser.ParseHubInvasionResult(Answer<ServerResultHubInvasion>(R"({"HubName":"h1","Topics":["t1","t2"]})"));
  EXPECT_TRUE(log.Contains("[FirebaseManager] INVASION AZURE FUNCTION RESULT OK! Topics sent: t1 t2"));
}

}  // namespace
