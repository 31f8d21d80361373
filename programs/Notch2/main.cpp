#include "platform.h"
#include "notch2.h"

int main() { return runOnTerminal(notch2); }
