// Standard output on Windows: binary, and written in UTF-8. Windows has no
// locale charset for a program's output as Linux has: a file or a pipe
// takes any bytes, and UTF-8 is what current Windows tools read by default.
#include "standard_output.h"

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdio>

#include "platform.h"

void makeStandardOutputBinary() {
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}

TerminalCharset localeCharset() { return TerminalCharset::utf8; }

// The descriptor written directly, as on Linux: stdio's buffer would cut
// the bytes into pieces of its own size.
int writeStandardOutput(std::string_view bytes) {
    while (!bytes.empty()) {
        const int count = _write(_fileno(stdout), bytes.data(), static_cast<unsigned>(bytes.size()));
        if (count < 0) return errno;
        bytes.remove_prefix(count);
    }
    return 0;
}
