/*
 * Runs Canti1 from its card; the result of runCommandLine becomes the exit code.
 */
#include "canti1.h"
#include "command_line.h"

int main(int argc, char** argv) { return runCommandLine(canti1Card, argc, argv); }
