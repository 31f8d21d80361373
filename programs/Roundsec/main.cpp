/*
 * Hands roundsecCard to the shared command line and returns its status.
 */
#include "command_line.h"
#include "roundsec.h"

int main(int argc, char** argv) { return runCommandLine(roundsecCard, argc, argv); }
