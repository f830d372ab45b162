#pragma once
// The process's parameters as the platform gives them (ParamCount and ParamStr): parameter
// 0 is the executable's full path, the others are the arguments as given. The program's own
// view of them, with its double dash, is TCmdLine.

#include "foundation/rtl/String.h"

#include <cstdint>
#include <vector>

// Called by main with its arguments. Before any call, the parameters are read from the
// system (/proc/self/cmdline).
void DefinirParametresProcessus(int argc, char** argv);
// Tests give the list itself, the executable's path first.
void DefinirParametresProcessus(std::vector<String> AParametres);

int32_t ParamCount();
// Empty when ANumero is out of range.
String ParamStr(int32_t ANumero);
// Changes each time the list is given again, so that views of it know to count again.
uint32_t GenerationParametres();
// The executable's full path (/proc/self/exe), whatever parameter 0 says.
String CheminExecutable();
