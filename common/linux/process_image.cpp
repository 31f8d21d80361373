// Where the linker put the program's image (ELF), for the location of a run
// error.
#include "platform.h"

extern "C" char __executable_start[];

const char* programImageStart() { return __executable_start; }
