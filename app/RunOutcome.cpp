/*
 * Closes a run: it settles how the run ended, collects what the report needs while the game still
 * stands, shuts the engine down, then asks the backend what it holds and prints. FinishRun drives
 * this and has Outcome turn the stop signal, the backend's reach and the scenario's state into one
 * exit code and a sentence in the shared RunFacts. The order matters: facts read from the live
 * game come before eng.Quit(), the backend's totals after it.
 */
#include "RunOutcome.h"

#include <csignal>
#include <iostream>
#include <nlohmann/json.hpp>

#include "ExitCodes.h"
#include "GameBackend.h"
#include "ScenarioTargets.h"
#include "StopSignals.h"
#include "Scripts/AR/FightLog.h"
#include "Scripts/Core/Data/Local/PersistentData.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "ui/WidgetPaths.h"

namespace app {

namespace {

std::string ActiveSceneName() {
  const auto scene = engine::SceneManager::GetActiveScene();
  return scene ? scene->name() : std::string{};
}

// A missing name, or one that is not a JSON string, gives an empty text, and the summary then
// shows the player ID alone.
std::string PlayerName(const device::DeviceProfile& profile) {
  const auto& app = profile.app.Value();
  const auto it = app.find("name");
  return it != app.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

// The exit code, with the outcome's text in the facts (and on the error stream when it went wrong).
int Outcome(const engine::Engine& eng, const scenario::Runner* runner, const BackendReach* reach, bool backendGone,
            RunFacts& facts) {
  const std::string underway = runner ? runner->Underway() : std::string{};
  // A stop signal is tested first, so Ctrl-C during a failing scenario or a lost backend still
  // returns kStoppedByInterrupt.
  if (const int signal = StopSignal()) {
    const bool interrupt = signal == SIGINT;
    facts.outcome = std::string("stopped by ") + (interrupt ? "Ctrl-C (SIGINT)" : "SIGTERM") + " in " +
                    (facts.scene.empty() ? std::string("no scene") : "scene \"" + facts.scene + "\"") +
                    (underway.empty() ? "" : "; the scenario was at " + underway);
    std::cerr << "orbitsnare: " << facts.outcome << "\n";
    return interrupt ? exit_code::kStoppedByInterrupt : exit_code::kStoppedByTerminate;
  }
  // A backend out of reach is the cause of whatever the run could not do.
  if (const auto verdict = reach ? reach->Verdict() : std::nullopt;
      verdict && (backendGone || (runner && (!runner->Done() || runner->Failed())))) {
    // A verdict alone does not get here: the backend must have been given up, or a scenario must
    // have failed or be unfinished. One that passed despite the verdict still counts as passed.
    facts.outcome = *verdict;
    std::cerr << "orbitsnare: " << facts.outcome << "\n";
    return exit_code::kCannotRun;
  }
  if (runner && runner->Failed()) {
    facts.outcome = "the scenario \"" + runner->Name() + "\" failed at " + runner->Failure();
    std::cerr << "orbitsnare: scenario failed: " << runner->Failure() << "\n";
    return exit_code::kScenarioFailed;
  }
  // Failure was ruled out above, so this scenario was merely cut short; hasQuit() tells the game's
  // own quit from the end of the allotted time.
  if (runner && !runner->Done()) {
    facts.outcome = "the run ended (" + std::string(eng.hasQuit() ? "the game quit" : "its time was up") +
                    ") before the scenario \"" + runner->Name() + "\" finished: it was at " + underway;
    std::cerr << "orbitsnare: " << facts.outcome << "\n";
    return exit_code::kUnfinished;
  }
  // Only a scenario that is done and did not fail, or a run without one, gets this far; both
  // return kPlayed.
  if (runner)
    facts.outcome = "the scenario \"" + runner->Name() + "\" passed" +
                    (runner->Ending().empty() ? "" : ": " + runner->Ending());
  else
    facts.outcome = "no scenario was played";
  return exit_code::kPlayed;
}

std::string Whole(float amount) { return std::to_string(static_cast<long>(amount + 0.5f)); }

// The run's fights as the fight log kept them, one line each.
std::vector<std::string> FightLines() {
  std::vector<std::string> lines;
  for (const auto& fight : game::FightLog::Fights()) {
    const auto plural = [](int n, const char* one, const char* many) {
      return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    lines.push_back(fight.alien + " (tier " + std::to_string(fight.tier) + ") with " +
                    (fight.weapon.empty() ? std::string("no weapon") : fight.weapon) + ": " +
                    (fight.outcome.empty() ? std::string("not over when the run ended") : fight.outcome) + "; " +
                    plural(fight.hitsDealt, "hit", "hits") + " dealt (" + Whole(fight.damageDealt) + " damage), " +
                    plural(fight.hitsTaken, "hit", "hits") + " taken (" + Whole(fight.damageTaken) + " damage), " +
                    plural(fight.throws, "throw", "throws") + ", " + Whole(static_cast<float>(fight.seconds)) + " s");
  }
  return lines;
}

}  // namespace

// Call it once per run: it destroys the tally and the runner. The tally must exist, while the
// runner and the reach may be null.
int FinishRun(engine::Engine& eng, const GameOptions& options, GameSetup& setup) {
  RunFacts& facts = setup.facts;
  scenario::Runner* runner = setup.runner.get();
  // A scenario that repeats its last steps until the time is up has played as asked once it played
  // them whole at least once.
  const bool backendGone = setup.reach && setup.reach->GivenUp(runner ? runner->Underway() : std::string{});
  // Only a run that simply used up its time is told so; a signal, a quit or a lost backend is left
  // for Outcome to report. This must precede Outcome, which reads Done() and Failed().
  if (runner && !runner->Done() && !StopSignal() && !eng.hasQuit() && !backendGone) runner->TimeUp();
  facts.gameSeconds = engine::Time::unscaledTime();
  // Set before Outcome, which puts the scene into its text for a stop signal.
  facts.scene = ActiveSceneName();
  const int code = Outcome(eng, runner, setup.reach.get(), backendGone, facts);
  facts.playerAfter = game::PersistentData().PlayFabPlayerId();
  // Writes only when the player differs from the remembered one. A failed write is reported but
  // leaves the exit code as it is.
  if (facts.playerAfter && facts.playerAfter != facts.playerRemembered)
    if (const std::string error = RememberPlayer(setup.dataDir, *facts.playerAfter); !error.empty())
      std::cerr << "orbitsnare: the phone could not remember its player: " << error << "\n";
  // Both lists are taken now, from the running game, and printed after the shutdown.
  const auto widgets = options.listWidgets ? ui::ActiveWidgetPaths() : std::vector<ui::WidgetPath>{};
  const auto world = options.listWorld ? WorldListing() : std::vector<std::string>{};
  facts.playerName = PlayerName(setup.phone.profile);
  if (options.fights || engine::Log::ConsoleLevel() <= engine::LogLevel::Info) facts.fights = FightLines();
  facts.session = setup.tally->Counts();
  setup.tally.reset();
  // The local runner pointer dangles from here on, so nothing below may use it.
  setup.runner.reset();
  const backend::Client& client = game::BackendConnection::Client();
  // Copied into strings before the quit, because the question to the backend is asked after it.
  const std::string titleId = client.TitleId(), ticket = client.SessionTicket();
  eng.Quit();
  // The game sends what it has not sent yet as it quits: the backend is asked once that arrived.
  if (facts.session.levelAfter) {
    const auto transport = AskingTransport(options.backendUrl, setup.embedded);
    facts.held = AskHeldTotalsAtExit(setup.reach.get(), transport.get(), titleId, ticket);
  } else if (setup.reach) {
    // Without player data there are no totals to ask for, but the last calls still get their time
    // to finish.
    setup.reach->AwaitCalls(ExitWaits{}.lastCalls);
  }
  // LogLevel::Off silences the summary only; lists asked for by option are printed regardless.
  if (engine::Log::ConsoleLevel() != engine::LogLevel::Off) std::cout << Summarise(facts).Text() << std::flush;
  if (options.listWidgets) {
    std::cout << "Widgets on the screen at the end (object paths for scenario steps):\n";
    for (const auto& widget : widgets) {
      std::cout << "  " << widget.path;
      if (!widget.text.empty()) std::cout << "  \"" << widget.text << "\"";
      if (!widget.interactable)
        std::cout << "  (not interactable)";
      else if (!widget.unpressable.empty())
        std::cout << "  (cannot be pressed: " << widget.unpressable << ")";
      std::cout << "\n";
    }
    std::cout << std::flush;
  }
  if (options.listWorld) {
    std::cout << "The world at the end (roles for scenario steps, hubs and spaceships):\n";
    for (const auto& line : world) std::cout << "  " << line << "\n";
    std::cout << std::flush;
  }
  return code;
}

}  // namespace app
