/*
 * Hands rectsecCard to the shared command line and returns its status.
 */
#include "command_line.h"
#include "rectsec.h"

int main(int argc, char** argv) { return runCommandLine(rectsecCard, argc, argv); }
