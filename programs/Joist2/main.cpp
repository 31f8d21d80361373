#include "joist2.h"
#include "platform.h"

int main() { return runOnTerminal(joist2); }
