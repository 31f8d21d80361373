// Which PC key a key event of the Windows console is: its character in code
// page 850 with the event's scan code, or for a key without a character a 0
// and the scan code a PC keyboard gives it, as the Linux key decoder does.
// Pure, so the rules are pinned by a table of cases.
#pragma once

#include <optional>

#include "console.h"

struct ConsoleKeyEvent {
    char16_t character = 0;         // UTF-16 unit, 0 for a key without one
    unsigned short virtualKey = 0;  // Windows' VK_ code
    unsigned short scanCode = 0;    // as the event reports it (0 under Wine for non-ASCII)
    unsigned long controlKeys = 0;  // the event's dwControlKeyState
};

// The key, or nothing for an event no key of the model stands for: a
// modifier on its own, a character code page 850 lacks, a key the PC
// keyboard has no scan code for.
std::optional<Key> keyOfEvent(const ConsoleKeyEvent& event);
