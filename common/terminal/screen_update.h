// The screen update: which bytes turn what a terminal shows into the
// console's screen. A pure function of what it shows, the new screen, the
// part of the window it shows and its charset, so it is pinned by tables of
// cases; the platform layer only sends the bytes. Like the escapes it sends,
// it serves a Linux terminal and a Windows console with VT processing alike.
#pragma once

#include <string>

#include "charset.h"
#include "console.h"

// What the terminal shows: its cells, where its cursor stands (-1: unknown)
// and the attribute it writes in, as the last update left them. A default
// one is a terminal whose contents are unknown.
struct ShownScreen {
    Screen cells{0, 0, 0};  // empty until the first update
    int column = -1;
    int row = -1;
    int attribute = -1;
};

// What the terminal can show now: a window made smaller than the screen
// shows only its top left part.
struct TerminalView {
    int columns = 80;
    int rows = 25;
    TerminalCharset charset = TerminalCharset::utf8;
};

// Sends what differs from what the terminal shows, from where its cursor
// stands and in the attribute it writes in; or, when shorter, erases the
// screen and sends what is not blank. The first update, and any after the
// terminal lost the screen (`shown` reset), always erases. `shown` follows
// the bytes.
std::string screenUpdate(ShownScreen& shown, const Screen& screen, const TerminalView& view);
