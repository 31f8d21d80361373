/*
 * Hands the joist2 card and the command line to the shared runner.
 */
#include "command_line.h"
#include "joist2.h"

int main(int argc, char** argv) { return runCommandLine(joist2Card, argc, argv); }
