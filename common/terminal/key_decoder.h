// Turns the bytes a terminal sends into PC keys: a character byte in code
// page 850, or for keys without a character a 0 and the PC scan code.
#pragma once

#include <cstddef>
#include <string_view>

#include "charset.h"
#include "console.h"

struct DecodedKey {
    enum Status {
        complete,    // `key` is ready; `length` bytes are used up
        incomplete,  // the bytes may be the start of a longer key: read more
        dropped,     // `length` bytes form nothing the keyboard model knows
    };
    Status status = incomplete;
    Key key;
    std::size_t length = 0;
};

// Decodes the first key of `bytes`. With `final` set no further bytes will
// join them (the short wait after an Esc has passed), so an incomplete start
// must be settled: a lone Esc becomes the Esc key. Characters beyond ASCII
// arrive in the terminal's charset.
DecodedKey decodeKey(std::string_view bytes, bool final, TerminalCharset charset = TerminalCharset::utf8);
