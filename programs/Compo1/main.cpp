#include "compo1.h"
#include "linux/terminal.h"

int main() { return runOnTerminal(compo1); }
