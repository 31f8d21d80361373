#include "compo1.h"
#include "platform.h"

int main() { return runOnTerminal(compo1); }
