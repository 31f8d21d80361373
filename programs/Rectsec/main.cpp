#include "platform.h"
#include "rectsec.h"

int main() { return runOnTerminal(rectsec); }
