/*
 * Hands notch3Card to the shared command line and returns its status.
 */
#include "command_line.h"
#include "notch3.h"

int main(int argc, char** argv) { return runCommandLine(notch3Card, argc, argv); }
