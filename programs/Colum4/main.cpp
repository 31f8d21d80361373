#include "colum4.h"
#include "platform.h"

int main() { return runOnTerminal(colum4); }
