#pragma once
// SIGINT, SIGTERM and SIGHUP (a terminal closed, a session ending, a service manager stopping the game)
// end the game the way the player's quit does: the frame in progress finishes, the store is flushed and
// the scenes are torn down. A second signal while that runs ends the process at once.
namespace petnook {

void InstallQuitSignals();
// The signal that asked the game to quit, or 0.
int QuitSignal();
// After the orderly end: the process dies of that signal, so whoever started it learns why it ended.
void EndBySignal(int signal);

}  // namespace petnook
