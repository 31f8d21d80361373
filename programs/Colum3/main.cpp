#include "colum3.h"
#include "linux/terminal.h"

int main() { return runOnTerminal(colum3); }
