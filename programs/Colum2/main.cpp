#include "command_line.h"
#include "colum2.h"

int main(int argc, char** argv) { return runCommandLine(colum2Card, colum2, argc, argv); }
