#include "joist2.h"
#include "linux/terminal.h"

int main() { return runOnTerminal(joist2); }
