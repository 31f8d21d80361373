#include "colum2.h"
#include "platform.h"

int main() { return runOnTerminal(colum2); }
