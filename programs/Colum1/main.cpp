/*
 * Runs the Colum1 card from the command line; the runner's result becomes the exit status.
 */
#include "colum1.h"
#include "command_line.h"

int main(int argc, char** argv) { return runCommandLine(colum1Card, argc, argv); }
