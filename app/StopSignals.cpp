/*
 * Turns SIGINT and SIGTERM into a stored number that the run polls, instead of dying at once.
 */
#include "StopSignals.h"

#include <csignal>

namespace app {

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;
void OnStopSignal(int signal) { g_stopSignal = signal; }

}  // namespace

void CatchStopSignals() {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
}

int StopSignal() { return g_stopSignal; }

}  // namespace app
