#include "joist1.h"
#include "linux/terminal.h"

int main() { return runOnTerminal(joist1); }
