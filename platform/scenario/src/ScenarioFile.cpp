#include "scenario/ScenarioFile.h"

#include <filesystem>
#include <fstream>

#include "MemberReader.h"
#include "StepParser.h"
#include "engine/Json.h"

namespace scenario {

namespace {

Answer ReadAnswer(const nlohmann::json& json, int number) {
  const std::string prefix = "answer " + std::to_string(number) + ": ";
  const detail::MemberReader r(json, prefix);
  if (!json.is_object()) r.Fail("an answer must be an object with \"when\" and \"steps\"");
  r.AllowOnly({"when", "sprite", "steps", "again_after", "note"}, "an answer");
  Answer answer;
  answer.when = *r.Text("when", true);
  answer.sprite = r.Text("sprite", false).value_or("");
  answer.steps = detail::ParseSteps(json, prefix, prefix, detail::StepsOf::Answer);
  answer.againAfter = r.Seconds("again_after", false);
  return answer;
}

Scenario ReadScenario(const nlohmann::json& json, const std::string& fallbackName) {
  const detail::MemberReader r(json, "");
  if (!json.is_object()) r.Fail("a scenario must be an object with \"steps\"");
  r.AllowOnly({"name", "note", "timeout", "steps", "answers"}, "a scenario");
  Scenario scenario;
  scenario.name = r.Text("name", false).value_or(fallbackName);
  scenario.timeout = r.Seconds("timeout", false).value_or(kDefaultTimeout);
  scenario.steps = detail::ParseSteps(json, "", "", detail::StepsOf::Scenario);
  if (const auto answers = json.find("answers"); answers != json.end()) {
    if (!answers->is_array()) r.Fail("answers", "must be a list of answers");
    int number = 0;
    for (const auto& answer : *answers) scenario.answers.push_back(ReadAnswer(answer, ++number));
  }
  return scenario;
}

}  // namespace

ParsedScenario ParseScenario(const std::string& text, const std::string& fallbackName) {
  auto json = engine::ParseJson(text, kMaxScenarioBytes, kMaxScenarioDepth);
  if (!json.value) return {std::nullopt, "not valid JSON: " + json.error};
  try {
    return {ReadScenario(*json.value, fallbackName), {}};
  } catch (const detail::ParseError& e) {
    return {std::nullopt, e.what()};
  }
}

ParsedScenario LoadScenarioFile(const std::string& path) {
  const std::string where = "scenario file \"" + path + "\": ";
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, where + "cannot be read"};
  // One byte past the cap is enough to tell that the file is over it.
  std::string text(kMaxScenarioBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return {std::nullopt, where + "cannot be read"};
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxScenarioBytes)
    return {std::nullopt, where + "is larger than " + std::to_string(kMaxScenarioBytes) + " bytes"};
  auto parsed = ParseScenario(text, std::filesystem::path(path).stem().string());
  if (!parsed.scenario) parsed.error = where + parsed.error;
  return parsed;
}

namespace {

// Each wait keeps its own file's timeout once its steps join another file's.
void KeepTimeouts(std::vector<Step>& steps, double timeout) {
  for (auto& step : steps) {
    step.timeout = step.timeout.value_or(timeout);
    if (auto* repeat = std::get_if<Repeat>(&step.action)) KeepTimeouts(repeat->steps, timeout);
  }
}

}  // namespace

void Append(Scenario& first, Scenario next) {
  KeepTimeouts(first.steps, first.timeout);
  KeepTimeouts(next.steps, next.timeout);
  for (auto& step : next.steps) first.steps.push_back(std::move(step));
  for (auto& answer : next.answers) first.answers.push_back(std::move(answer));
  first.name += ", then " + next.name;
}

Scenario Repeated(Scenario round, std::optional<int> times) {
  KeepTimeouts(round.steps, round.timeout);
  Scenario repeated;
  repeated.name = std::move(round.name);
  repeated.timeout = round.timeout;
  repeated.answers = std::move(round.answers);
  repeated.steps.push_back(Step{Repeat{std::move(round.steps), times}, std::nullopt, false});
  return repeated;
}

}  // namespace scenario
