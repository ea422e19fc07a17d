/*
 * Signs a player in by registering one, stores the returned id, then gives the cloud functions
 * their default answers.
 */
#include "game/backend_manager/FunctionsFixture.h"

#include "game/backend_manager/SentCalls.h"

void FunctionsTest::SetUp() {
  ManagerTest::SetUp();
  Outcome in;
  game::PlayfabAuthenticator auth;
  auth.RegisterUser(kEmail, kPassword, [&](const backend::RegisterPlayFabUserResult& r) {
    Settings().SetPlayFabPlayerId(r.PlayFabId);
    playerId = r.PlayFabId;
    ++in.successes;
  }, in.error());
  ASSERT_TRUE(Until([&] { return in.done(); }));
  ASSERT_EQ(in.successes, 1);
  for (const auto& name : FUNCTIONS) AnswerWith(name, nlohmann::json::object());
  // Not part of FUNCTIONS: its answer is read as a list, so an empty object wouldn't do.
  AnswerWith(PlayFabManager::FUNC_ONTUTORIALFINISHED, nlohmann::json::array());
}
