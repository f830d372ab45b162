#pragma once
// The run time's application-initialisation hook, InitProc: the framework's
// application object runs it when the application initialises. A unit that needs to run then
// saves the current value, puts its own procedure in its place and calls the saved one first.

using TInitProc = void (*)();

// Null when no unit installed anything.
extern TInitProc InitProc;
