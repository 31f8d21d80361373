/*
 * Hands the compo1 card and the command line to the shared runner.
 */
#include "command_line.h"
#include "compo1.h"

int main(int argc, char** argv) { return runCommandLine(compo1Card, argc, argv); }
