/*
 * Starts the cantilever check; the card names the horizontal force Hf, not H.
 */
#include "colum4.h"
#include "command_line.h"

int main(int argc, char** argv) { return runCommandLine(colum4Card, argc, argv); }
