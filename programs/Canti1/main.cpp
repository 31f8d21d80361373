#include "canti1.h"
#include "linux/terminal.h"

int main() { return runOnTerminal(canti1); }
