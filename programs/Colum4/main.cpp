#include "colum4.h"
#include "linux/terminal.h"

int main() { return runOnTerminal(colum4); }
