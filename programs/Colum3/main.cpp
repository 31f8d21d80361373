#include "colum3.h"
#include "platform.h"

int main() { return runOnTerminal(colum3); }
