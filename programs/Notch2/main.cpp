/*
 * Hands notch2Card to the shared command line and returns its status.
 */
#include "command_line.h"
#include "notch2.h"

int main(int argc, char** argv) { return runCommandLine(notch2Card, argc, argv); }
