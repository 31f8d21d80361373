#include "fuzz_console.h"

#include <cstdio>
#include <cstdlib>

#include "key_decoder.h"
#include "platform.h"

FuzzConsole::FuzzConsole(std::string_view typed) : rest_(typed) { bindConsole(*this, 80, 25); }

Key FuzzConsole::waitForKey(const Screen&) {
    while (!rest_.empty()) {
        DecodedKey decoded = decodeKey(rest_, false);
        // All the bytes there are have come: the wait after an Esc is over.
        if (decoded.status == DecodedKey::incomplete) decoded = decodeKey(rest_, true);
        if (decoded.status == DecodedKey::incomplete || decoded.length == 0 || decoded.length > rest_.size())
            fail("the key decoder settles no key");
        rest_.remove_prefix(decoded.length);
        if (decoded.status == DecodedKey::complete) return decoded.key;
    }
    throw KeysExhausted{};
}

void FuzzConsole::end(const Screen&, int exitCode) { throw ProgramEnded{exitCode}; }

// A run error's location is only shown, never checked here.
const char* programImageStart() { return nullptr; }

// The fuzzers run with the faults masked, as the platform gives a new
// process: a run error leaves no trap to set again.
void rearmFaultTraps() {}

std::string screenBytes() {
    std::string bytes;
    for (const Cell& cell : console().screen.cells) bytes += static_cast<char>(cell.character);
    return bytes;
}

void checkCursor() {
    const Screen& screen = console().screen;
    if (screen.cursorColumn < 0 || screen.cursorColumn >= screen.columns || screen.cursorRow < 0 ||
        screen.cursorRow >= screen.rows)
        fail("the cursor left the screen");
}

void fail(std::string_view what) {
    std::fprintf(stderr, "\n%.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}
