#include "platform.h"
#include "rafter1.h"

int main() { return runOnTerminal(rafter1); }
