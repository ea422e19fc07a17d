// "LevellingTESTFUNCTION" (development title only): the test page adds XP and sees the level-ups.
#include "rules/common/Levelling.h"
#include "rules/common/Params.h"
#include "rules/common/RuleError.h"
#include "rules/player/PlayerFunctions.h"
#include "protocol/CloudFunctions.h"

namespace server::rules {

namespace {

constexpr int kMaxXp = 1'000'000;

json LevellingTest(CloudFunctionContext& context) {
  const int xp = ReadInt(context.Parameter(), "the parameter (an amount of XP)", 0, kMaxXp);
  LevellingPart levelling(context);
  levelling.AddExperience(xp);
  json answer = json::object();
  levelling.WriteTo(answer);
  answer["SaveTime"] = context.NextSaveTime();
  return answer;
}

}  // namespace

void RegisterLevellingTest(CloudFunctionRegistry& registry) {
  registry.Register(protocol::fn::LevellingTESTFUNCTION.name, Rule(LevellingTest, true));
}

}  // namespace server::rules
