// The escape sequences of a VT-style terminal that the screen update sends:
// colours from a PC text attribute, and the shortest cursor motion. Pure
// text, the same for a Linux terminal and a Windows console with VT
// processing.
#pragma once

#include <string>

// "ESC [ 0 … m" for a PC attribute: foreground, background, blink.
std::string selectGraphicRendition(unsigned char attribute);

// The shortest way to move the cursor from (fromColumn, fromRow) to
// (column, row), all 0-based; a negative start means it is unknown.
std::string cursorMotion(int fromColumn, int fromRow, int column, int row);
