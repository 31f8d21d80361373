// Keyboard entry: the line editor and the four entry operations. All of
// them read from one keyboard line and leave it empty when they return.
#pragma once

#include <string>
#include <string_view>

#include "numbers.h"

// Reads lines until one converts; a bad line gets "Fehlerhafte Eingabe!
// Bitte verbessern: " on the row below and is typed again behind it.
void readNumber(Real48& v);
// Reads one number leniently (anything else reads as 0) and drops the rest
// of its line. Empty lines are no answer: it keeps waiting.
void readChoice(Real48& v);
// The first 12 bytes of the next line.
void readFileName(std::string& name);
// Reads one line and drops it.
void waitForEnter();

struct ParsedNumber {
    long double value = 0;
    int code = 0;  // 0, or the 1-based position of the first byte not converted
};
ParsedNumber parseNumber(std::string_view s);
// A line as readNumber reads it: a decimal comma is a point.
ParsedNumber parseTypedNumber(std::string line);
