#pragma once
// What orbitsnare's exit code says; --help and the README list the same.
namespace app::exit_code {

inline constexpr int kPlayed = 0;          // the scenario finished, or played its open-ended repeat until the time was up (or, without one, the run its time)
inline constexpr int kCannotRun = 1;       // a run-time failure: data folder, stores, backend; the message names the file and the cause
inline constexpr int kBadArguments = 2;    // the command line was wrong; nothing ran
inline constexpr int kScenarioFailed = 3;  // a scenario step failed
inline constexpr int kUnfinished = 4;      // the run ended (time up, or the game quit) before the scenario finished
inline constexpr int kStoppedByInterrupt = 130;  // Ctrl-C (SIGINT)
inline constexpr int kStoppedByTerminate = 143;  // SIGTERM

inline constexpr const char* kHelp =
    "Exit codes:\n"
    "  0    the scenario finished, or repeated its last steps until the time was up (without one: the run ended as\n"
    "       asked)\n"
    "  1    the run could not go on: data folder, local stores or backend (the message names the file and the cause)\n"
    "  2    bad arguments\n"
    "  3    a scenario step failed\n"
    "  4    the run ended before the scenario finished (the message names the step it waited on)\n"
    "  130  stopped by Ctrl-C (SIGINT); 143: stopped by SIGTERM";

}  // namespace app::exit_code
