#include "command_line.h"
#include "colum1.h"

int main(int argc, char** argv) { return runCommandLine(colum1Card, colum1, argc, argv); }
