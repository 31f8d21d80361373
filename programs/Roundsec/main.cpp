#include "platform.h"
#include "roundsec.h"

int main() { return runOnTerminal(roundsec); }
