#include "scenario/Runner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "EngineLife.h"
#include "LogWatch.h"
#include "StepDescription.h"
#include "StepWork.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/UiDriver.h"

namespace scenario {

using detail::LogWatch;
using detail::Progress;

namespace {

// A list of steps being played: the scenario's own, or one answer's.
struct Track {
  const std::vector<Step>* steps = nullptr;
  std::string name;  // "step" for the scenario's own, "answer 2 step" for an answer's
  std::vector<std::string> texts;  // each step's text, variables filled in
  std::size_t index = 0;
  bool begun = false;
  double stepStart = 0.0;
  detail::StepState state;

  bool Finished() const { return index >= steps->size(); }
  const Step& Current() const { return (*steps)[index]; }
  std::string Numbered() const { return name + " " + std::to_string(index + 1); }
};

// A repeat under way among the scenario's own steps: its steps, played round after round.
struct Loop {
  std::size_t step = 0;  // the repeat's index among the scenario's steps
  const Repeat* repeat = nullptr;
  Track body;
  int played = 0;  // whole rounds
  std::string Numbered() const { return "step " + std::to_string(step + 1); }
};

struct AnswerState {
  const Answer* answer = nullptr;
  Track track;
  bool armed = true;  // the widget could not be pressed since the answer last played
  int pressableChecks = 0;  // checks in a row that found the widget could be pressed
  double lastPlayed = -std::numeric_limits<double>::infinity();
  // The objects' tree when the widget was found missing or switched off at the last check: while it
  // stands, the widget still is, and cannot be pressed (engine::GameObject::TreeStamp).
  std::optional<std::uint64_t> hiddenOnTree;
};

bool AnyWaitForLines(const std::vector<Step>& steps) {
  return std::any_of(steps.begin(), steps.end(),
                     [](const Step& step) { return std::holds_alternative<WaitLog>(step.action); });
}

}  // namespace

struct Runner::Impl {
  Impl(engine::Engine& e, Scenario s, Meanings m)
      : engine(e), engineAlive(detail::EngineLife::Of(e)), scenario(std::move(s)), meanings(std::move(m)) {
    main.steps = &scenario.steps;
    main.name = "step";
    for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
      const auto* repeat = std::get_if<Repeat>(&scenario.steps[i].action);
      if (!repeat) continue;
      Loop& loop = loops[i];
      loop.step = i;
      loop.repeat = repeat;
      loop.body.steps = &repeat->steps;
      loop.body.name = loop.Numbered() + ", step";
    }
    for (std::size_t i = 0; i < scenario.answers.size(); ++i) {
      AnswerState state;
      state.answer = &scenario.answers[i];
      state.track.steps = &scenario.answers[i].steps;
      state.track.name = "answer " + std::to_string(i + 1) + " step";
      answers.push_back(std::move(state));
    }
  }

  // The scenario's own steps being played: a repeat's under way, else the scenario's.
  Track& Own() { return loop ? loop->body : main; }
  const Track& Own() const { return loop ? loop->body : main; }
  Track& Playing() { return playing ? answers[*playing].track : Own(); }
  const Track& Playing() const { return playing ? answers[*playing].track : Own(); }

  void BeginLoop(Loop& begun) {
    loop = &begun;
    StartRound();
  }

  void StartRound() {
    Track& body = loop->body;
    body.index = 0;
    body.begun = false;
    body.name = loop->Numbered() + ", round " + std::to_string(loop->played + 1) + ", step";
  }

  // A round's last step is done: the next round begins in the next frame (a round of checks alone
  // must not spin within one frame), or, once the count is played, the step after the repeat.
  void EndRound() {
    ++loop->played;
    const auto& times = loop->repeat->times;
    LogWatch::Say(engine::LogLevel::Info, "[Scenario] " + Capitalised(loop->Numbered()) + ": round " +
                                              std::to_string(loop->played) +
                                              (times ? " of " + std::to_string(*times) : std::string{}) + " played");
    if (times && loop->played >= *times) {
      loop = nullptr;
      ++main.index;
      main.begun = false;
      return;
    }
    StartRound();
  }

  // The frame hook: takes steps until one must wait for a later frame.
  void Advance() {
    // A camera that follows a target that went away holds where it was.
    if (following) detail::AimCamera(*following);
    if (phoneFollowing) detail::TurnPhoneTo(*phoneFollowing);
    while (!done) {
      Track& track = Playing();
      if (track.Finished() && loop && &track == &loop->body) {
        EndRound();
        break;
      }
      if (track.Finished()) return Finish();
      const Step& step = track.Current();
      const double now = engine::Time::unscaledTime();
      if (!track.begun) {
        track.begun = true;
        track.stepStart = now;
        track.state = {};
        LogWatch::Say(engine::LogLevel::Info, "[Scenario] " + Capitalised(track.Numbered()) + " of " +
                                                  std::to_string(track.steps->size()) + ": " +
                                                  detail::Describe(step, meanings));
      }
      if (std::holds_alternative<Repeat>(step.action)) {
        // Files cannot say so; a repeat put together in code might.
        if (&track != &main) return Fail("a repeat cannot hold another repeat");
        BeginLoop(loops.at(main.index));
        continue;
      }
      const double elapsed = now - track.stepStart;
      const Progress progress = detail::TryStep(step, track.texts[track.index], elapsed, log ? &*log : nullptr, track.state);
      if (progress.state == Progress::State::Failed) return Fail(progress.why);
      if (progress.state == Progress::State::Ends) {
        // An answer's step says where the scenario's own steps stood too.
        ending = progress.why + " (" + (playing ? Own().Numbered() + ", " : "") + track.Numbered() + ")";
        return Finish();
      }
      if (progress.state == Progress::State::Waiting) {
        // Only the scenario's own steps give way to an answer; an answer plays to its end.
        // Never between a tap's finger down and up: that would make the tap a hold.
        if (!playing && !track.state.fingerDown && StartAnswer(now)) continue;
        const double timeout = step.timeout.value_or(scenario.timeout);
        // A hair of slack: frame times add up to the timeout only within rounding.
        if (detail::CanTimeOut(step.action) && elapsed + 1e-9 >= timeout)
          Fail("timed out after " + detail::Seconds(timeout) + ": " + progress.why);
        return;
      }
      if (const auto* camera = std::get_if<MoveCamera>(&step.action)) following = camera->follow ? camera : nullptr;
      if (const auto* turn = std::get_if<TurnPhone>(&step.action)) phoneFollowing = turn->follow ? turn : nullptr;
      if (progress.state == Progress::State::Skips) {
        LogWatch::Say(engine::LogLevel::Info, "[Scenario] " + Capitalised(track.Numbered()) + ": skipped, " + progress.why);
        // A scenario put together in code may hold fewer steps than the skip.
        track.index = std::min(track.index + static_cast<std::size_t>(std::get<SkipUnless>(step.action).steps),
                               track.steps->size() - 1);
      }
      ++track.index;
      track.begun = false;
      if (playing && track.Finished()) EndAnswer();
      if (detail::IsAction(step.action)) break;
    }
    if (!done && !playing && main.Finished()) Finish();
  }

  // The first answer whose widget could be pressed now, and that may play, starts. A widget must have
  // been up at the check before too: a screen being built is pressable for a frame before its own
  // start sets it up, and that is not a screen shown to the player.
  bool StartAnswer(double now) {
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < answers.size(); ++i) {
      AnswerState& state = answers[i];
      if (!ShowsAnswer(state)) {
        state.armed = true;
        state.pressableChecks = 0;
        continue;
      }
      ++state.pressableChecks;
      const bool again = state.answer->againAfter && now - state.lastPlayed + 1e-9 >= *state.answer->againAfter;
      if (!chosen && state.pressableChecks >= 2 && (state.armed || again)) chosen = i;
    }
    if (!chosen) return false;
    AnswerState& state = answers[*chosen];
    state.armed = false;
    state.lastPlayed = now;
    state.track.index = 0;
    state.track.begun = false;
    playing = *chosen;
    LogWatch::Say(engine::LogLevel::Info, "[Scenario] Answer " + std::to_string(*chosen + 1) + ": " +
                                              detail::Quoted(state.answer->when) + " can be pressed");
    return true;
  }

  // Asked every frame a step waits, of every answer: a widget that is not there or not shown is
  // asked again only once the tree changed, which it seldom does from one frame to the next.
  static bool ShowsAnswer(AnswerState& state) {
    const Answer& answer = *state.answer;
    const std::uint64_t tree = engine::GameObject::TreeStamp();
    if (state.hiddenOnTree == tree) return false;
    const auto hidden = [&] {
      const auto shown = ui::UiDriver::IsActive(answer.when);
      return !shown.ok() || !shown.value();
    };
    // What the widget was at the last check it likely still is: that is asked first.
    if (state.hiddenOnTree && hidden()) {
      state.hiddenOnTree = tree;
      return false;
    }
    if (!ui::UiDriver::Pressable(answer.when)) {
      state.hiddenOnTree = hidden() ? std::optional(tree) : std::nullopt;
      return false;
    }
    state.hiddenOnTree.reset();
    if (answer.sprite.empty()) return true;
    const auto sprite = ui::UiDriver::ReadSprite(answer.when);
    return sprite.ok() && sprite.value() == answer.sprite;
  }

  // Back to the scenario's waiting step, which gets its whole time again.
  void EndAnswer() {
    playing.reset();
    Own().stepStart = engine::Time::unscaledTime();
  }

  static std::string Capitalised(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
  }

  // Every step's text with the variables filled in, up front, so that a missing value fails the run
  // before its first step rather than halfway.
  bool FillTexts(Track& track, const Variables& variables) {
    for (track.index = 0; track.index < track.steps->size(); ++track.index) {
      const std::string* text = detail::TemplateOf(track.Current().action);
      auto expanded = Expand(text ? *text : std::string{}, variables);
      if (!expanded.error.empty()) {
        failing = &track;
        Fail(expanded.error);
        return false;
      }
      track.texts.push_back(std::move(expanded.text));
    }
    track.index = 0;
    return true;
  }

  bool FillAllTexts(const Variables& variables) {
    if (!FillTexts(main, variables)) return false;
    for (auto& [index, each] : loops)
      if (!FillTexts(each.body, variables)) return false;
    for (auto& state : answers)
      if (!FillTexts(state.track, variables)) return false;
    return true;
  }

  void Fail(const std::string& why) {
    const Track& track = failing ? *failing : Playing();
    failure = track.Numbered() + " (" + detail::Describe(track.Current(), meanings) + "): " + why;
    LogWatch::Say(engine::LogLevel::Error, "[Scenario] Failed: " + failure);
    Stop();
  }

  void Finish() {
    LogWatch::Say(engine::LogLevel::Info, "[Scenario] Passed " + detail::Quoted(scenario.name) +
                                              (ending.empty() ? "" : ": " + ending));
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
  Track main;
  std::map<std::size_t, Loop> loops;  // by the repeat's index among the scenario's steps
  Loop* loop = nullptr;               // the repeat under way
  std::vector<AnswerState> answers;
  std::optional<std::size_t> playing;  // the answer under way
  const MoveCamera* following = nullptr;  // the camera step whose target the camera keeps looking at
  const TurnPhone* phoneFollowing = nullptr;  // the phone turn whose target the phone keeps turning to
  const Track* failing = nullptr;      // the track whose text could not be filled in
  std::optional<LogWatch> log;
  int hook = -1;
  bool done = false;
  std::string failure;
  std::string ending;  // how a run that played until its time was up stood then
};

Runner::Runner(engine::Engine& engine, Scenario scenario, const Variables& variables, const Meanings& meanings)
    : _impl(std::make_unique<Impl>(engine, std::move(scenario), meanings)) {
  Impl& run = *_impl;
  const auto& steps = run.scenario.steps;
  LogWatch::Say(engine::LogLevel::Info, "[Scenario] Playing " + detail::Quoted(run.scenario.name) + ": " +
                                            std::to_string(steps.size()) + (steps.size() == 1 ? " step" : " steps"));
  if (!run.FillAllTexts(variables)) return;
  if (steps.empty()) {
    run.Finish();
    return;
  }
  bool waitsForLines = AnyWaitForLines(steps);
  for (const auto& answer : run.scenario.answers) waitsForLines = waitsForLines || AnyWaitForLines(answer.steps);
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
  if (run.done) return {};
  const Track& track = run.Playing();
  if (track.Finished() && run.loop)
    return run.loop->Numbered() + " of " + std::to_string(run.main.steps->size()) + " (" +
           detail::Describe(run.main.Current(), run.meanings) + "), after round " + std::to_string(run.loop->played + 1);
  if (track.Finished()) return {};
  const double waited = track.begun ? engine::Time::unscaledTime() - track.stepStart : 0.0;
  // Tenths are enough for a reader; frame times leave long tails.
  return track.Numbered() + " of " + std::to_string(track.steps->size()) + " (" +
         detail::Describe(track.Current(), run.meanings) + "), waiting for " +
         detail::Seconds(std::round(waited * 10) / 10);
}

const std::string& Runner::Name() const { return _impl->scenario.name; }

bool Runner::TimeUp() {
  Impl& run = *_impl;
  if (run.done || !run.loop || run.loop->repeat->times) return false;
  const Loop& loop = *run.loop;
  const int whole = loop.played + (loop.body.Finished() ? 1 : 0);
  if (whole == 0) return false;
  const bool betweenRounds = loop.body.Finished() || (loop.body.index == 0 && !loop.body.begun);
  const std::string rounds = std::to_string(whole) + (whole == 1 ? " whole round" : " whole rounds");
  run.ending = betweenRounds ? "the time was up after round " + std::to_string(whole) + " of " + loop.Numbered()
                             : "the time was up during round " + std::to_string(whole + 1) + " of " + loop.Numbered() +
                                   ", after " + rounds;
  run.Finish();
  return true;
}

const std::string& Runner::Ending() const { return _impl->ending; }

void Runner::Abandon(const std::string& reason) {
  if (_impl->done) return;
  _impl->Fail(reason);
}

}  // namespace scenario
