// Standard output on Windows: binary, and written in UTF-8. Windows has no
// locale charset for a program's output as Linux has: a file or a pipe
// takes any bytes, and UTF-8 is what current Windows tools read by default.
#include "standard_output.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "platform.h"

void makeStandardOutputBinary() {
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}

TerminalCharset localeCharset() { return TerminalCharset::utf8; }
