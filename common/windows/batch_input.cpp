// The input of a scripted run on Windows: binary, as on Linux, so a CR LF
// file and a Ctrl+Z byte are read as they are written; _read returns what a
// pipe holds without waiting for more.
#include <fcntl.h>
#include <io.h>

#include <cerrno>

#include "platform.h"

int openInputFile(const std::string& name) {
    if (name == "-") {
        _setmode(0, _O_BINARY);
        return 0;
    }
    const int input = _open(name.c_str(), _O_RDONLY | _O_BINARY);
    return input >= 0 ? input : -errno;
}

long readInputFile(int input, char* into, long size) {
    const int count = _read(input, into, static_cast<unsigned>(size));
    return count >= 0 ? count : -errno;
}
