// The input of a scripted run on Linux: a descriptor read as the bytes come,
// so a pipe's cases are computed while it is still being written.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform.h"

int openInputFile(const std::string& name) {
    if (name == "-") return STDIN_FILENO;
    const int input = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    return input >= 0 ? input : -errno;
}

long readInputFile(int input, char* into, long size) {
    for (;;) {
        const ssize_t count = ::read(input, into, size);
        if (count >= 0) return count;
        if (errno != EINTR) return -errno;
    }
}
