#include "canti1.h"
#include "platform.h"

int main() { return runOnTerminal(canti1); }
