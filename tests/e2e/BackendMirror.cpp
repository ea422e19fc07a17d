/*
 * Asks the service directly, under the game client's own title and session ticket, so the answer
 * shows what the backend stores and not the game's copy.
 */
#include "BackendMirror.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Scripts/Core/Playfab/BackendConnection.h"
#include "server/Service.h"

nlohmann::json BackendKey(server::Service& service, const char* key) {
  using nlohmann::json;
  const auto& client = game::BackendConnection::Client();
  const auto answer = service.Handle(client.TitleId(), "GetUserReadOnlyData", client.SessionTicket(),
                                     json{{"Keys", {key}}}.dump());
  EXPECT_EQ(answer.status, 200) << answer.body;
  if (answer.status != 200) return nullptr;
  const json body = json::parse(answer.body);
  // The payload may be wrapped in "data" or stand bare. Each value in it is JSON text, parsed a
  // second time; an absent key gives null.
  const json& data = body.contains("data") ? body["data"]["Data"] : body["Data"];
  return data.contains(key) ? json::parse(data[key]["Value"].get<std::string>()) : json();
}
