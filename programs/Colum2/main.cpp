/*
 * Starts the pinned column check through its card and returns the runner's status.
 */
#include "colum2.h"
#include "command_line.h"

int main(int argc, char** argv) { return runCommandLine(colum2Card, argc, argv); }
