#include "platform.h"
#include "notch1.h"

int main() { return runOnTerminal(notch1); }
