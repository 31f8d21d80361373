#include "command_line.h"
#include "holzbau.h"
#include "platform.h"

int main(int argc, char** argv) {
    return runCommandLine(
        holzbauCard, [] { holzbau(runProgramBeside); }, argc, argv);
}
