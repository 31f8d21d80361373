#include "joist1.h"
#include "platform.h"

int main() { return runOnTerminal(joist1); }
