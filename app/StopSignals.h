#pragma once
// Ctrl-C (SIGINT) and SIGTERM end a run between two frames instead of killing it, so that it still
// saves and tells how it ended.
namespace app {

void CatchStopSignals();
// The signal that asked the run to stop; 0 while none did.
int StopSignal();

}  // namespace app
