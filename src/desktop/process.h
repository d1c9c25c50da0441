// How the game's process begins and ends.
#pragma once

namespace zoo {

// Before the QGuiApplication is made. If there is no display, that then ends the process with one
// plain message rather than a crash.
void prepareProcess();

// After it is made. SIGTERM and SIGINT become an ordinary exit.
void quitOnTermination();

// Gives freed memory back to the system.
void releaseFreeMemory();

} // namespace zoo
