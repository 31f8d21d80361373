/*
 * Queues scripted keys and hands them out in order. A wait on the empty queue throws, which
 * unwinds the running program, and runsUntilItWaits turns that exception into its success.
 */
#include "memory_console.h"

#include <unistd.h>

#include <stdexcept>

MemoryConsole::MemoryConsole(int columns, int rows, unsigned char attribute) {
    bindConsole(*this, columns, rows, attribute);
}

void MemoryConsole::type(std::string_view keys) {
    // Read as unsigned char, so bytes from 0x80 up do not become negative.
    for (unsigned char c : keys) keys_.push_back(Key{c, 0});
}

void MemoryConsole::press(unsigned char scanCode, unsigned char character) {
    keys_.push_back(Key{character, scanCode});
}

// Callers count rows from 1, rowText from 0.
std::string MemoryConsole::row(int y) const { return console().screen.rowText(y - 1); }

Key MemoryConsole::waitForKey(const Screen&) {
    if (keys_.empty()) throw NoKeyLeft();
    Key key = keys_.front();
    keys_.pop_front();
    return key;
}

void MemoryConsole::end(const Screen& screen, int exitCode) {
    std::string dump;
    for (int y = 0; y < screen.rows; ++y) dump += screen.rowText(y) + "\n";
    (void)!::write(2, dump.data(), dump.size());
    _exit(exitCode);
}

::testing::AssertionResult runsUntilItWaits(const std::function<void()>& run) {
    try {
        run();
    } catch (const MemoryConsole::NoKeyLeft&) {
        // NoKeyLeft is itself a std::exception, so its handler must stand before the general one.
        return ::testing::AssertionSuccess();
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure() << "it failed before waiting for a key: " << e.what();
    }
    return ::testing::AssertionFailure() << "it returned without waiting for a key";
}
