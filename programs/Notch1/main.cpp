/*
 * Hands the notch1 card and the command line to the shared runner.
 */
#include "command_line.h"
#include "notch1.h"

int main(int argc, char** argv) { return runCommandLine(notch1Card, argc, argv); }
