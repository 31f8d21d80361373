// Where the loader put the program's image (its PE header), for the location
// of a run error.
#include <windows.h>

#include "platform.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

const char* programImageStart() { return reinterpret_cast<const char*>(&__ImageBase); }
