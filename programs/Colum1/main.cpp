#include "colum1.h"
#include "platform.h"

int main() { return runOnTerminal(colum1); }
