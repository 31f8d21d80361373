/*
 * Starts the check with lateral load; the card carries routine, inputs and drawing.
 */
#include "colum3.h"
#include "command_line.h"

int main(int argc, char** argv) { return runCommandLine(colum3Card, argc, argv); }
