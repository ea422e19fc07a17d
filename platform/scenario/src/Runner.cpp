#include "scenario/Runner.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "EngineLife.h"
#include "LogWatch.h"
#include "StepDescription.h"
#include "StepWork.h"
#include "engine/Time.h"

namespace scenario {

using detail::LogWatch;
using detail::Progress;

struct Runner::Impl {
  Impl(engine::Engine& e, Scenario s, Meanings m)
      : engine(e), engineAlive(detail::EngineLife::Of(e)), scenario(std::move(s)), meanings(std::move(m)) {}

  // The frame hook: takes steps until one must wait for a later frame.
  void Advance() {
    while (!done && index < scenario.steps.size()) {
      const Step& step = scenario.steps[index];
      if (!begun) {
        begun = true;
        stepStart = engine::Time::unscaledTime();
        LogWatch::Say(engine::LogLevel::Info, "[Scenario] Step " + std::to_string(index + 1) + " of " +
                                                  std::to_string(scenario.steps.size()) + ": " + detail::Describe(step, meanings));
      }
      const double elapsed = engine::Time::unscaledTime() - stepStart;
      const Progress progress = detail::TryStep(step, texts[index], elapsed, log ? &*log : nullptr);
      if (progress.state == Progress::State::Failed) return Fail(progress.why);
      if (progress.state == Progress::State::Waiting) {
        const double timeout = step.timeout.value_or(scenario.timeout);
        // A hair of slack: frame times add up to the timeout only within rounding.
        if (detail::CanTimeOut(step.action) && elapsed + 1e-9 >= timeout)
          Fail("timed out after " + detail::Seconds(timeout) + ": " + progress.why);
        return;
      }
      ++index;
      begun = false;
      if (detail::IsAction(step.action)) break;
    }
    if (!done && index == scenario.steps.size()) Finish();
  }

  // Every step's text with the variables filled in, up front, so that a missing value fails the run
  // before its first step rather than halfway.
  bool FillTexts(const Variables& variables) {
    for (index = 0; index < scenario.steps.size(); ++index) {
      const std::string* text = detail::TemplateOf(scenario.steps[index].action);
      auto expanded = Expand(text ? *text : std::string{}, variables);
      if (!expanded.error.empty()) {
        Fail(expanded.error);
        return false;
      }
      texts.push_back(std::move(expanded.text));
    }
    index = 0;
    return true;
  }

  void Fail(const std::string& why) {
    failure = "step " + std::to_string(index + 1) + " (" + detail::Describe(scenario.steps[index], meanings) + "): " + why;
    LogWatch::Say(engine::LogLevel::Error, "[Scenario] Failed: " + failure);
    Stop();
  }

  void Finish() {
    LogWatch::Say(engine::LogLevel::Info, "[Scenario] Passed " + detail::Quoted(scenario.name));
    Stop();
  }

  void Stop() {
    done = true;
    log.reset();
    if (hook >= 0 && *engineAlive) engine.RemovePhaseHook(hook);
    hook = -1;
  }

  engine::Engine& engine;
  std::shared_ptr<const bool> engineAlive;
  Scenario scenario;
  Meanings meanings;
  std::vector<std::string> texts;  // each step's text, variables filled in
  std::optional<LogWatch> log;
  int hook = -1;
  std::size_t index = 0;
  bool begun = false;
  double stepStart = 0.0;
  bool done = false;
  std::string failure;
};

Runner::Runner(engine::Engine& engine, Scenario scenario, const Variables& variables, const Meanings& meanings)
    : _impl(std::make_unique<Impl>(engine, std::move(scenario), meanings)) {
  Impl& run = *_impl;
  const auto& steps = run.scenario.steps;
  LogWatch::Say(engine::LogLevel::Info, "[Scenario] Playing " + detail::Quoted(run.scenario.name) + ": " +
                                            std::to_string(steps.size()) + (steps.size() == 1 ? " step" : " steps"));
  if (!run.FillTexts(variables)) return;
  if (steps.empty()) {
    run.Finish();
    return;
  }
  const bool waitsForLines = std::any_of(steps.begin(), steps.end(),
                                         [](const Step& step) { return std::holds_alternative<WaitLog>(step.action); });
  if (waitsForLines) run.log.emplace();
  run.hook = engine.AddPhaseHook(engine::Phase::Input, [&run] { run.Advance(); });
}

Runner::~Runner() {
  if (!_impl->done) _impl->Stop();
}

bool Runner::Done() const { return _impl->done; }

bool Runner::Failed() const { return !_impl->failure.empty(); }

const std::string& Runner::Failure() const { return _impl->failure; }

std::string Runner::Underway() const {
  const Impl& run = *_impl;
  if (run.done || run.index >= run.scenario.steps.size()) return {};
  const double waited = run.begun ? engine::Time::unscaledTime() - run.stepStart : 0.0;
  // Tenths are enough for a reader; frame times leave long tails.
  return "step " + std::to_string(run.index + 1) + " of " + std::to_string(run.scenario.steps.size()) + " (" +
         detail::Describe(run.scenario.steps[run.index], run.meanings) + "), waiting for " +
         detail::Seconds(std::round(waited * 10) / 10);
}

const std::string& Runner::Name() const { return _impl->scenario.name; }

void Runner::Abandon(const std::string& reason) {
  if (_impl->done) return;
  _impl->Fail(reason);
}

}  // namespace scenario
