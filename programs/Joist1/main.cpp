/*
 * Hands the joist1 card and the command line to the shared runner.
 */
#include "command_line.h"
#include "joist1.h"

int main(int argc, char** argv) { return runCommandLine(joist1Card, argc, argv); }
