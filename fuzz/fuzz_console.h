// The console the fuzzers run on: the fuzz input is what the terminal sends,
// decoded key by key as the terminal layer does, and an end of the program
// comes back to the fuzzer as an exception instead of ending the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console.h"

// The program waits for a key after the input has run out.
struct KeysExhausted {};
// The program ended through `endProgram` (a run error, or a menu answer that ends it).
struct ProgramEnded {
    int exitCode;
};

class FuzzConsole final : public ConsoleDevice {
public:
    // Binds the console to an 80×25 screen.
    explicit FuzzConsole(std::string_view typed);

    void bell() override {}
    Key waitForKey(const Screen& screen) override;
    [[noreturn]] void end(const Screen& screen, int exitCode) override;

private:
    std::string_view rest_;
};

inline std::string_view asBytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Every cell's byte, row after row, so a line that wrapped reads on.
std::string screenBytes();
// Stops the fuzzer if the cursor is off the screen.
void checkCursor();

// Stops the fuzzer with a message on standard error.
[[noreturn]] void fail(std::string_view what);
