#include "holzbau.h"
#include "platform.h"

int main() { return runOnTerminal([] { holzbau(runProgramBeside); }); }
