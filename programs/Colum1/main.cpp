#include "colum1.h"
#include "linux/terminal.h"

int main() { return runOnTerminal(colum1); }
