#include "colum2.h"
#include "linux/terminal.h"

int main() { return runOnTerminal(colum2); }
