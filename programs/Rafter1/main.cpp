/*
 * Hands rafter1Card to the shared command line and returns its status.
 */
#include "command_line.h"
#include "rafter1.h"

int main(int argc, char** argv) { return runCommandLine(rafter1Card, argc, argv); }
