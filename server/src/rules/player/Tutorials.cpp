// "OnTutorialFinished" adds a tutorial to the played set and answers the whole list, which
// replaces the client's. "TutorialReset" clears the tutorials from the given one on (the replay
// button sends 0: all of them), so they play again after the next login; special rewards stay
// granted.
#include <algorithm>

#include "rules/common/Params.h"
#include "rules/common/PlayerKeys.h"
#include "rules/common/RuleError.h"
#include "rules/player/PlayerFunctions.h"
#include "protocol/CloudFunctions.h"

namespace server::rules {

namespace {

constexpr int kLastTutorial = 5;  // TutorialID: StarterPack 0 ... Hub 5

json Played(const PlayerStore& player) {
  json played = json::array();
  for (const auto& id : ReadKey(player, keys::kTutorialsPlayed))
    if (id.is_number_integer() && id.get<int>() >= 0 && id.get<int>() <= kLastTutorial) played.push_back(id);
  return played;
}

json TutorialFinished(CloudFunctionContext& context) {
  // A whole number is required; one that names no tutorial is ignored, as the client may know
  // tutorials this service does not.
  const int id = ReadInt(context.Parameter(), "the parameter (a TutorialID)", INT32_MIN, INT32_MAX);
  auto& player = context.Player();
  json played = Played(player);
  if (id >= 0 && id <= kLastTutorial && std::find(played.begin(), played.end(), json(id)) == played.end()) {
    played.push_back(id);
    WriteKey(player, keys::kTutorialsPlayed, played);
  }
  return played;
}

json TutorialReset(CloudFunctionContext& context) {
  const int from = ReadInt(context.Parameter(), "the parameter (a TutorialID)", 0, kLastTutorial);
  auto& player = context.Player();
  json kept = json::array();
  for (const auto& id : Played(player))
    if (id.get<int>() < from) kept.push_back(id);
  WriteKey(player, keys::kTutorialsPlayed, kept);
  return kept;
}

}  // namespace

void RegisterTutorials(CloudFunctionRegistry& registry) {
  registry.Register(protocol::fn::OnTutorialFinished.name, Rule(TutorialFinished));
  registry.Register(protocol::fn::TutorialReset.name, Rule(TutorialReset));
}

}  // namespace server::rules
