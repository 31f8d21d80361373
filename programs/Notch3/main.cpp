#include "platform.h"
#include "notch3.h"

int main() { return runOnTerminal(notch3); }
