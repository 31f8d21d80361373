#include "linux/terminal.h"
#include "rectsec.h"

int main() { return runOnTerminal(rectsec); }
