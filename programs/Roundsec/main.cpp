#include "linux/terminal.h"
#include "roundsec.h"

int main() { return runOnTerminal(roundsec); }
