// The console model without a terminal: keys come from a script, and the
// screen stays in memory for the test to read.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console.h"

class MemoryConsole final : public ConsoleDevice {
public:
    explicit MemoryConsole(int columns = 80, int rows = 25, unsigned char attribute = 0x07);

    // Each byte becomes the key of that character ("\r" is Enter).
    void type(std::string_view keys);
    // Thrown at a wait for a key when every typed key is used up.
    struct NoKeyLeft : std::runtime_error {
        NoKeyLeft() : std::runtime_error("the program waits for a key the test did not type") {}
    };

    // A key without a character, such as 0x4B for the cursor key left; the
    // character byte is 0, or 0xE0 for the separate cursor block.
    void press(unsigned char scanCode, unsigned char character = 0);

    // A 1-based row as code page 850 bytes, trailing blanks removed.
    std::string row(int y) const;
    int bells = 0;

    void bell() override { ++bells; }
    Key waitForKey(const Screen& screen) override;
    // A failure ends the (test child) process; the screen goes to standard
    // error, where a death test reads it.
    [[noreturn]] void end(const Screen& screen, int exitCode) override;

private:
    std::deque<Key> keys_;
};

// `run` goes on until it waits for a key the test did not type: it neither
// ends nor fails before. What it drew then stands on the screen to be read.
::testing::AssertionResult runsUntilItWaits(const std::function<void()>& run);
